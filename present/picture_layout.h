// Where the picture goes in a window of a given size: enlarged by the largest
// whole factor that fits, so that every picture pixel is a uniform block as
// at doubled size, and centred. A window smaller than the picture (a
// preview) gets it made smaller to fit, as a square still.
#pragma once

#include "platform/base/geometry.h"

namespace vandrel::present {

CRect PictureRect(const CSize& client, int pictureSide);

}  // namespace vandrel::present
