#include "present/picture_stage.h"

#include <cstring>

#include "engine/render_state.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi.h"

namespace vandrel::present {

PictureStage::PictureStage()
    : m_sourceBits(static_cast<std::size_t>(engine::kFrameSide) * engine::kFrameSide) {
    g_pSourceBits = m_sourceBits.data();
}

PictureStage::~PictureStage() {
    g_pSourceBits = nullptr;
    m_dib.Destroy();
}

void PictureStage::Show(const std::vector<BYTE>& dib) {
    m_dib.Destroy();
    // The new palette is made before the old one goes: the surface must never
    // be left pointing at a deleted one.
    auto palette = std::make_unique<CPalId>();
    m_dib.CreateFromPackedDib(dib.data(), dib.size(), palette.get());
    m_palette = std::move(palette);
    // The renderer reads the picture in the surface's own memory order.
    std::memcpy(m_sourceBits.data(), m_dib.GetBits(), m_sourceBits.size());
    m_dib.SelectIntoWinGDC();
}

BYTE PictureStage::NearestIndex(COLORREF colour) const {
    // The palette, not the surface's colour table: on the palette display
    // GDI's table holds palette indices rather than colours.
    return m_palette != nullptr ? static_cast<BYTE>(GetNearestPaletteIndex(*m_palette, colour))
                                : BYTE{0};
}

void PictureStage::PresentTo(CDC& dc, const CRect& where) {
    if (!m_dib.IsCreated()) {
        return;
    }
    dc.SelectPalette(m_palette.get(), FALSE);
    dc.RealizePalette();
    const CPoint origin(0, 0);
    const CPoint at(where.left, where.top);
    const CSize size(where.Width(), where.Height());
    const CSize source = m_dib.GetSize();
    m_dib.StretchBlt(&dc, &at, &size, &origin, &source);
}

}  // namespace vandrel::present
