/*
 * A borderless popup window that shows the stage's picture in a rectangle recomputed on each
 * resize and fills the rest with black. When it is asked to end on input, Esc, Q or any mouse
 * button posts a close. Frames go straight to a client DC, while Redraw and painting also refill
 * the black around the picture. Destroying the window ends the message loop.
 */
#include "present/presentation_wnd.h"

#include "engine/render_state.h"
#include "platform/afx/dc.h"
#include "platform/afx/paint_dc.h"
#include "platform/user/message_api.h"
#include "present/picture_layout.h"

using vandrel::afx::MessageMap;
using vandrel::afx::MessageMapEntry;
namespace afx = vandrel::afx;

const MessageMap* CPresentationWnd::GetThisMessageMap() {
    using W = CPresentationWnd;
    static const MessageMapEntry entries[] = {
        afx::OnMessage<WM_SIZE, &W::OnSize>(),
        afx::OnMessage<WM_PAINT, &W::OnPaint>(),
        afx::OnMessage<WM_KEYDOWN, &W::OnKeyDown>(),
        afx::OnMessage<WM_LBUTTONDOWN, &W::OnButtonDown>(),
        afx::OnMessage<WM_RBUTTONDOWN, &W::OnButtonDown>(),
        afx::OnMessage<WM_MBUTTONDOWN, &W::OnButtonDown>(),
        afx::OnMessage<WM_DESTROY, &W::OnDestroy>(),
    };
    // CWnd's map is given as this map's base.
    static const MessageMap map{CWnd::GetThisMessageMap(), entries};
    return &map;
}

const MessageMap* CPresentationWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

CPresentationWnd::CPresentationWnd(BOOL bEndOnInput) : m_bEndOnInput(bEndOnInput) {}

BOOL CPresentationWnd::CreatePresentation(LPCSTR lpszCaption) {
    // The first size is one frame's; OnSize recomputes the picture's place whenever the size
    // changes.
    const CRect rect(0, 0, vandrel::engine::kFrameSide, vandrel::engine::kFrameSide);
    return CreateEx(0, lpszCaption, WS_POPUP, rect, nullptr, 0, nullptr, nullptr);
}

void CPresentationWnd::ShowFrame() {
    // A client DC draws at once, outside painting, and leaves the unchanged black bands alone.
    CClientDC dc(this);
    m_stage.PresentTo(dc, m_rcPicture);
}

void CPresentationWnd::Redraw() {
    CClientDC dc(this);
    FillAround(dc);
    m_stage.PresentTo(dc, m_rcPicture);
}

void CPresentationWnd::OnSize(UINT /*nType*/, int cx, int cy) {
    m_rcPicture = vandrel::present::PictureRect(CSize(cx, cy), vandrel::engine::kFrameSide);
    // FALSE leaves the background unerased, since OnPaint covers every pixel with the bands and
    // the picture.
    Invalidate(FALSE);
}

void CPresentationWnd::OnPaint() {
    CPaintDC dc(this);
    FillAround(dc);
    m_stage.PresentTo(dc, m_rcPicture);
}

void CPresentationWnd::FillAround(CDC& dc) {
    CRect client;
    GetClientRect(&client);
    CBrush black(RGB(0, 0, 0));
    // Four bands, so that no pixel of the picture is ever black in between.
    const CRect bands[] = {
        {client.left, client.top, client.right, m_rcPicture.top},
        {client.left, m_rcPicture.bottom, client.right, client.bottom},
        {client.left, m_rcPicture.top, m_rcPicture.left, m_rcPicture.bottom},
        {m_rcPicture.right, m_rcPicture.top, client.right, m_rcPicture.bottom},
    };
    for (const CRect& band : bands) {
        if (!band.IsRectEmpty()) {
            dc.FillRect(&band, &black);
        }
    }
}

LRESULT CPresentationWnd::OnKeyDown(WPARAM wParam, LPARAM /*lParam*/) {
    // 'Q' is the virtual key code of the Q key, whichever case it would type.
    if (m_bEndOnInput && (wParam == VK_ESCAPE || wParam == 'Q')) {
        PostMessage(WM_CLOSE);
    }
    return 0;
}

LRESULT CPresentationWnd::OnButtonDown(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (m_bEndOnInput) {
        PostMessage(WM_CLOSE);
    }
    return 0;
}

void CPresentationWnd::OnDestroy() {
    // Ends the message loop: RunLoop returns the quit message's code, 0.
    PostQuitMessage(0);
}
