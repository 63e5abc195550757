// The picture on show and what presenting it needs: the 8-bit surface, the
// picture's identity palette, and the copy of the picture the renderer reads
// (g_pSourceBits), as the window's view keeps them. Frames reach a window
// through the surface's own copy, WinG's or StretchDIBits', so they take the
// same way to the screen as the window's frames do.
#pragma once

#include <memory>
#include <vector>

#include "palette/pal_id.h"
#include "platform/base/geometry.h"
#include "surface/dibg.h"

class CDC;

namespace vandrel::present {

class PictureStage {
public:
    PictureStage();
    ~PictureStage();
    PictureStage(const PictureStage&) = delete;
    PictureStage& operator=(const PictureStage&) = delete;

    // Shows the picture `dib` (a 256 x 256 packed DIB) from now on. Raises
    // the surface's exceptions when it cannot be made.
    void Show(const std::vector<BYTE>& dib);
    CDibG& Surface() { return m_dib; }
    // The entry of the picture's palette nearest to `colour`.
    BYTE NearestIndex(COLORREF colour) const;
    // Copies the surface to `where` in `dc`, scaled to its size, with the
    // picture's palette realised first.
    void PresentTo(CDC& dc, const CRect& where);

private:
    CDibG m_dib;
    std::unique_ptr<CPalId> m_palette;
    std::vector<BYTE> m_sourceBits;
};

}  // namespace vandrel::present
