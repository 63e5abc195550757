/*
 * Computes the centred square for the picture: a 1920 x 1080 client with side 256 gives factor 4,
 * a 1024 square at (448, 28).
 */
#include "present/picture_layout.h"

#include <algorithm>

namespace vandrel::present {

CRect PictureRect(const CSize& client, int pictureSide) {
    const int room = std::max<int>(0, std::min<int>(client.cx, client.cy));
    const int factor = room / pictureSide;
    const int side = factor >= 1 ? factor * pictureSide : room;
    const int left = (client.cx - side) / 2;
    const int top = (client.cy - side) / 2;
    return CRect(left, top, left + side, top + side);
}

}  // namespace vandrel::present
