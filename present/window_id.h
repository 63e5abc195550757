// X11 window ids as screensaver hosts write them: in hexadecimal after 0x
// (-window-id 0x1e00007, XSCREENSAVER_WINDOW=0x1e00007) or in decimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vandrel::present {

// Nothing for anything else, for 0, and for a number beyond 32 bits.
std::optional<std::uint32_t> ReadWindowId(std::string_view text);

}  // namespace vandrel::present
