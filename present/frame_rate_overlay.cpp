/*
 * Counts shown frames into a rate over whole seconds and writes that rate as text into the frame's
 * own pixels, in a 5 x 7 font stored as strings. The meter's text is what the drawing function
 * receives.
 */
#include "present/frame_rate_overlay.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/render_state.h"

namespace vandrel::present {
namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kMargin = 2;

struct Glyph {
    char character;
    std::array<std::string_view, kGlyphHeight> rows;
};

// Drawn as text: '#' is ink.
constexpr Glyph kFont[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
};

// Searches the font in order; a character it lacks gives null, and the drawing leaves that cell as
// paper.
const Glyph* GlyphOf(char character) {
    for (const Glyph& glyph : kFont) {
        if (glyph.character == character) {
            return &glyph;
        }
    }
    return nullptr;
}

}  // namespace

void FrameRateMeter::Count(Clock::time_point now) {
    // The first frame starts the count; every later one ends one interval.
    if (m_since == Clock::time_point{}) {
        m_since = now;
        return;
    }
    ++m_frames;
    const std::chrono::duration<double> elapsed = now - m_since;
    if (elapsed.count() >= 1.0) {
        // For example, 60 frames counted over 1.002 seconds give a rate of about 59.9; the count
        // then restarts from this frame.
        m_rate = m_frames / elapsed.count();
        m_frames = 0;
        m_since = now;
    }
}

std::string FrameRateMeter::Text() const {
    if (m_rate < 0.0) {
        return "FPS: -";
    }
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.1f", m_rate);
    return text;
}

void DrawCornerText(const std::string& text, BYTE ink, BYTE paper, engine::RowAccessor rows) {
    // One column of paper before each character and after the last, one row
    // above and below.
    const int width = std::min<int>(engine::kFrameSide - 2 * kMargin,
                                    static_cast<int>(text.size()) * (kGlyphWidth + 1) + 1);
    // The box is nine rows tall and ends kMargin rows before row kFrameSide: with a side of 256 it
    // covers rows 245 to 253.
    const int top = engine::kFrameSide - kMargin - (kGlyphHeight + 2);
    for (int y = 0; y < kGlyphHeight + 2; ++y) {
        BYTE* row = rows(top + y) + kMargin;
        for (int x = 0; x < width; ++x) {
            // Column 0 is the leading paper column; after it each character owns six columns, the
            // sixth being its gap. For example, x = 8 is cell 1, column 1.
            const int cell = (x - 1) / (kGlyphWidth + 1);
            const int column = (x - 1) % (kGlyphWidth + 1);
            const Glyph* glyph = x >= 1 && column < kGlyphWidth ? GlyphOf(text[cell]) : nullptr;
            // Rows 0 and 8 of the box stay paper; the glyph's seven rows fill rows 1 to 7.
            const bool lit = glyph != nullptr && y >= 1 && y <= kGlyphHeight &&
                             glyph->rows[static_cast<std::size_t>(y - 1)][column] == '#';
            row[x] = lit ? ink : paper;
        }
    }
}

}  // namespace vandrel::present
