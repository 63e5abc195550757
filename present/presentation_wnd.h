// The one window of a presentation: nothing but the picture, enlarged by the
// largest whole factor that fits and centred on black. In full screen a key
// (Esc or Q) or a click ends it, as does closing it in any mode.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/base/geometry.h"
#include "present/picture_stage.h"

class CPresentationWnd : public CWnd {
public:
    explicit CPresentationWnd(BOOL bEndOnInput);

    // Makes the window, hidden; it shows once placed.
    BOOL CreatePresentation(LPCSTR lpszCaption);
    vandrel::present::PictureStage& Stage() { return m_stage; }
    // Puts the surface's current frame on the screen at once.
    void ShowFrame();
    // Draws the whole window again: after the picture changed.
    void Redraw();

    static const vandrel::afx::MessageMap* GetThisMessageMap();
    const vandrel::afx::MessageMap* GetMessageMap() const override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonDown(WPARAM wParam, LPARAM lParam);
    void OnDestroy();

private:
    // The black around the picture.
    void FillAround(CDC& dc);

    vandrel::present::PictureStage m_stage;
    CRect m_rcPicture;
    BOOL m_bEndOnInput;
};
