#include <cmath>

#include "platform/gdi/window_surface.h"

namespace vandrel::gdi {
namespace {

// The first device pixel whose centre lies after surface coordinate v: the
// coordinate rounded half up, as the window system rounds where a widget
// starts and ends.
int DeviceEdge(int v, double scale, double offset) {
    return static_cast<int>(std::floor(v * scale + offset + 0.5));
}

}  // namespace

RECT DeviceMapping::DeviceArea(const RECT& area) const {
    return RECT{DeviceEdge(area.left, scale, dx), DeviceEdge(area.top, scale, dy),
                DeviceEdge(area.right, scale, dx), DeviceEdge(area.bottom, scale, dy)};
}

}  // namespace vandrel::gdi
