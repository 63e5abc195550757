/*
 * Realises a palette for a PaletteBracket's lifetime: the constructor selects and realises it in
 * the desktop's device context and in the shared WinG context, and the destructor restores the
 * desktop's earlier palette and releases that context.
 */
#include "surface/palette_bracket.h"

#include "palette/pal_id.h"
#include "platform/gdi/gdi.h"
#include "surface/dibg.h"

namespace vandrel::surface {

void RealizeInWinGContext(HPALETTE palette) {
    const HPALETTE previous = SelectPalette(CDibG::s_hWinGDC, palette, FALSE);
    RealizePalette(CDibG::s_hWinGDC);
    if (previous != nullptr) {
        SelectPalette(CDibG::s_hWinGDC, previous, FALSE);
    }
}

PaletteBracket::PaletteBracket(CPalId* pal) : m_hDesktopDC(GetDC(GetDesktopWindow())) {
    // Without a palette there is nothing to realise; the work refuses it
    // itself where it needs one.
    if (!CDibG::s_bWinG || m_hDesktopDC == nullptr || pal == nullptr) {
        return;
    }
    const HPALETTE palette = *pal;
    m_hPrevious = SelectPalette(m_hDesktopDC, palette, FALSE);
    RealizePalette(m_hDesktopDC);
    RealizeInWinGContext(palette);
}

PaletteBracket::~PaletteBracket() {
    // The desktop context is taken even when nothing is realised, so it is released whenever it
    // was obtained.
    if (m_hDesktopDC == nullptr) {
        return;
    }
    if (m_hPrevious != nullptr) {
        SelectPalette(m_hDesktopDC, m_hPrevious, FALSE);
    }
    ReleaseDC(GetDesktopWindow(), m_hDesktopDC);
}

}  // namespace vandrel::surface
