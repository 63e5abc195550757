/*
 * Walks a JPEG's marker segments from its start-of-image marker to its first scan header, keeping
 * the latest frame header's size, progressiveness and the sampling factors of each component. At
 * that scan header it decides whether libjpeg must buffer every coefficient and, if so, sizes the
 * buffer with BufferBytes. A scan before any frame header, a truncated segment, an end-of-image
 * marker or any other malformed header yields nothing. LargestJpegCoefficientBufferBytes runs the
 * same sizing for four components at full resolution.
 */
#include "platform/image/jpeg_coefficients.h"

#include <algorithm>
#include <vector>

namespace vandrel::image {
namespace {

constexpr std::int64_t kBlockBytes = 64 * 2;  // an 8 x 8 block of 16-bit coefficients
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

struct Component {
    int horizontal;  // sampling factors, 1 to 4
    int vertical;
};

struct Frame {
    bool progressive = false;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<Component> components;
};

bool IsStartOfFrame(std::uint8_t marker) {
    // C0-CF, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsProgressive(std::uint8_t marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

// The payload starts after the two length bytes: precision at 0, height at 1-2, width at 3-4, the
// component count at 5, then three bytes for each component, its sampling byte second. Factors
// outside 1 to 4 fail, which also keeps BufferBytes from dividing by zero.
std::optional<Frame> ReadFrame(std::uint8_t marker, std::string_view payload) {
    if (payload.size() < 6) {
        return std::nullopt;
    }
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(payload[i]); };
    Frame frame;
    frame.progressive = IsProgressive(marker);
    frame.height = byte(1) << 8 | byte(2);
    frame.width = byte(3) << 8 | byte(4);
    const std::size_t count = byte(5);
    if (count == 0 || payload.size() < 6 + 3 * count) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t sampling = byte(6 + 3 * i + 1);
        const Component component{sampling >> 4, sampling & 0x0F};
        if (component.horizontal < 1 || component.horizontal > 4 || component.vertical < 1 ||
            component.vertical > 4) {
            return std::nullopt;
        }
        frame.components.push_back(component);
    }
    return frame;
}

// As libjpeg lays it out: each component's blocks, rounded up to whole
// units of its sampling factors.
std::int64_t BufferBytes(const Frame& frame) {
    int widest = 1;
    int tallest = 1;
    for (const Component& c : frame.components) {
        widest = std::max(widest, c.horizontal);
        tallest = std::max(tallest, c.vertical);
    }
    // For example, 100 pixels at factor 2 of largest 2 give 100 samples and 13 blocks, rounded up
    // to 14. At factor 1 they give 50 samples and 7 blocks.
    auto blocks = [](std::int64_t pixels, int factor, int largest) {
        const std::int64_t samples = (pixels * factor + largest - 1) / largest;
        const std::int64_t count = (samples + 7) / 8;
        return (count + factor - 1) / factor * factor;
    };
    std::int64_t bytes = 0;
    for (const Component& c : frame.components) {
        bytes += blocks(frame.width, c.horizontal, widest) *
                 blocks(frame.height, c.vertical, tallest) * kBlockBytes;
    }
    return bytes;
}

}  // namespace

std::optional<std::int64_t> JpegCoefficientBufferBytes(std::string_view start) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(start[i]); };
    if (start.size() < 2 || byte(0) != 0xFF || byte(1) != kStartOfImage) {
        return std::nullopt;
    }
    std::optional<Frame> frame;
    std::size_t at = 2;
    while (at < start.size()) {
        if (byte(at) != 0xFF) {
            return std::nullopt;
        }
        // After the fill bytes, `at` points at the marker's own byte.
        while (at < start.size() && byte(at) == 0xFF) {
            ++at;  // fill bytes may come before any marker
        }
        if (at + 3 > start.size()) {
            return std::nullopt;
        }
        const std::uint8_t marker = byte(at);
        const std::size_t length = static_cast<std::size_t>(byte(at + 1) << 8 | byte(at + 2));
        // A segment's length counts its two length bytes but not the marker, so it ends at `at + 1
        // + length`. An end-of-image marker here means no scan came before it.
        if (marker == kEndOfImage || length < 2 || at + 1 + length > start.size()) {
            return std::nullopt;
        }
        const std::string_view payload = start.substr(at + 3, length - 2);
        if (IsStartOfFrame(marker)) {
            frame = ReadFrame(marker, payload);
            if (!frame) {
                return std::nullopt;
            }
        } else if (marker == kStartOfScan) {
            if (!frame || payload.empty()) {
                return std::nullopt;
            }
            // libjpeg buffers the whole picture when it is progressive or
            // its first scan leaves out some of the components.
            const std::size_t inScan = static_cast<std::uint8_t>(payload[0]);
            // The scan header's first byte is its component count; a first scan with fewer than
            // the frame's components means more scans follow for the rest.
            const bool whole = frame->progressive || inScan < frame->components.size();
            return whole ? BufferBytes(*frame) : 0;
        }
        at += 1 + length;
    }
    return std::nullopt;
}

std::int64_t LargestJpegCoefficientBufferBytes(std::int64_t width, std::int64_t height) {
    Frame frame;
    frame.width = width;
    frame.height = height;
    // Four components with 1 x 1 sampling are all at full resolution, the most blocks any frame of
    // this size can claim.
    frame.components.assign(4, Component{1, 1});
    return BufferBytes(frame);
}

}  // namespace vandrel::image
