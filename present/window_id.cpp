#include "present/window_id.h"

#include <charconv>

namespace vandrel::present {

std::optional<std::uint32_t> ReadWindowId(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t id = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id, base);
    // from_chars takes no sign or spaces, and says when the number is too
    // large for 32 bits.
    if (text.empty() || error != std::errc() || stop != end || id == 0) {
        return std::nullopt;
    }
    return id;
}

}  // namespace vandrel::present
