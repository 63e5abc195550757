// The two WinG entry points that settle the binding, in a version whose
// answers a test chooses at run time through VANDREL_TEST_WING_SCRIPT:
// "no context" makes WinGCreateDC fail, "no format" makes
// WinGRecommendDIBFormat fail, and a number is the height it recommends.
// The rest of the component is the real one.
#include <cstdlib>
#include <string>

#include "platform/gdi/gdi.h"
#include "wing/wing_api.h"

namespace {

std::string Script() {
    const char* script = std::getenv("VANDREL_TEST_WING_SCRIPT");
    return script != nullptr ? script : "";
}

}  // namespace

HDC WinGCreateDC() {
    return Script() == "no context" ? nullptr : CreateCompatibleDC(nullptr);
}

BOOL WinGRecommendDIBFormat(BITMAPINFO* info) {
    const std::string script = Script();
    if (info == nullptr || script == "no format") {
        return FALSE;
    }
    info->bmiHeader = BITMAPINFOHEADER{};
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = 1;
    info->bmiHeader.biHeight = script.empty() ? -1 : std::atoi(script.c_str());
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 8;
    info->bmiHeader.biCompression = BI_RGB;
    return TRUE;
}
