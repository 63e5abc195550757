#include <cmath>

#include "platform/gdi/window_surface.h"

namespace vandrel::gdi {
namespace {

// The first device pixel whose centre lies at or after surface coordinate v.
int DeviceEdge(int v, double scale, int offset) {
    return offset + static_cast<int>(std::ceil(v * scale - 0.5));
}

}  // namespace

RECT DeviceMapping::DeviceArea(const RECT& area) const {
    return RECT{DeviceEdge(area.left, scale, dx), DeviceEdge(area.top, scale, dy),
                DeviceEdge(area.right, scale, dx), DeviceEdge(area.bottom, scale, dy)};
}

}  // namespace vandrel::gdi
