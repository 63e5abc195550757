#include "platform/image/gif_first_image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vandrel::image {
namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;

// The signature and version ("GIF89a"), then the screen's width and height.
constexpr std::uint64_t kBytesBeforeScreenFlags = 6 + 4;
// The screen's background colour index and pixel aspect ratio.
constexpr std::uint64_t kBytesAfterScreenFlags = 2;
// The image's left, top, width and height, before its flags.
constexpr std::uint64_t kBytesBeforeImageFlags = 8;
// An extension's label, ahead of its sub-blocks.
constexpr std::uint64_t kExtensionLabelBytes = 1;
// The LZW minimum code size, ahead of the image's data sub-blocks.
constexpr std::uint64_t kCodeSizeBytes = 1;

// Most of a GIF's walk is one length byte per 255 bytes of data, so the
// file is read in windows rather than a call for each byte.
constexpr std::size_t kWindowBytes = std::size_t{64} << 10;

// Walks the file forward: bytes are read, runs of them stepped over.
class Cursor {
public:
    explicit Cursor(const RegularFile& file) : m_file(file) {}

    // The byte at the cursor, then past it; nothing past the file's end,
    // or where the file cannot be read, which leaves it as incomplete.
    std::optional<std::uint8_t> Next() {
        if (m_position >= m_file.Size()) {
            return std::nullopt;
        }
        if (m_position < m_windowStart || m_position - m_windowStart >= m_window.size()) {
            m_window = m_file.BytesAt(m_position, kWindowBytes);
            m_windowStart = m_position;
            if (m_window.empty()) {
                return std::nullopt;
            }
        }
        return static_cast<std::uint8_t>(
            m_window[static_cast<std::size_t>(m_position++ - m_windowStart)]);
    }

    void Skip(std::uint64_t count) { m_position += count; }

    // A colour table follows a screen or image whose flags' top bit is set,
    // of 2^(size + 1) colours, three bytes each.
    void SkipColourTable(std::uint8_t flags) {
        if ((flags & 0x80) != 0) {
            Skip(std::uint64_t{3} << ((flags & 0x07) + 1));
        }
    }

    // Sub-blocks, each a length byte and that many bytes, up to an empty
    // one; false when the file ends first.
    bool SkipSubBlocks() {
        for (;;) {
            const std::optional<std::uint8_t> length = Next();
            if (!length) {
                return false;
            }
            if (*length == 0) {
                return true;
            }
            Skip(*length);
        }
    }

private:
    const RegularFile& m_file;
    std::uint64_t m_position = 0;
    std::uint64_t m_windowStart = 0;
    std::string m_window;
};

}  // namespace

bool GifEndsInsideFirstImage(const RegularFile& file) {
    Cursor at(file);
    at.Skip(kBytesBeforeScreenFlags);
    const std::optional<std::uint8_t> screenFlags = at.Next();
    if (!screenFlags) {
        return true;
    }
    at.Skip(kBytesAfterScreenFlags);
    at.SkipColourTable(*screenFlags);
    for (;;) {
        const std::optional<std::uint8_t> block = at.Next();
        if (!block) {
            return true;
        }
        if (*block == kExtensionIntroducer) {
            at.Skip(kExtensionLabelBytes);
            if (!at.SkipSubBlocks()) {
                return true;
            }
        } else if (*block == kImageSeparator) {
            at.Skip(kBytesBeforeImageFlags);
            const std::optional<std::uint8_t> imageFlags = at.Next();
            if (!imageFlags) {
                return true;
            }
            at.SkipColourTable(*imageFlags);
            at.Skip(kCodeSizeBytes);
            return !at.SkipSubBlocks();
        } else {
            return false;
        }
    }
}

}  // namespace vandrel::image
