/*
 * Describes the one emulated display: whether it is true colour or palette-based, the system
 * palette with its static colours, and the screen size. Display::Get creates it on first use from
 * the VANDREL_DISPLAY environment variable. The hooks functions let tests switch the mode or go
 * back to the environment's. Every mode change bumps m_generation. Slot lookups only see the first
 * 256 palette entries.
 */
#include "platform/gdi/display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/gdi/hooks.h"

namespace vandrel::gdi {
namespace {

// A screen size for when the window system has not told us the real one.
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;

// The twenty static colours that 256-colour displays keep, ten at the start
// of the system palette and ten at its end.
constexpr PALETTEENTRY kLowStatic[10] = {
    {0, 0, 0, 0},     {128, 0, 0, 0},   {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
};
constexpr PALETTEENTRY kHighStatic[10] = {
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},
    {0, 255, 0, 0},     {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},
    {0, 255, 255, 0},   {255, 255, 255, 0},
};

// Test displays with more static slots than the standard twenty get grey
// levels for the extra ones, so every static slot has a known colour.
PALETTEENTRY ExtraStatic(int slot) {
    // The grey level is the slot number itself, so slot 12 gets (12, 12, 12).
    const BYTE level = static_cast<BYTE>(slot);
    return {level, level, level, 0};
}

}  // namespace

Display& Display::Get() {
    static Display display;
    return display;
}

Display::Display() {
    ConfigureFromEnvironment();
}

void Display::ConfigureTrueColor() {
    m_palette = false;
    m_lowStatic = 0;
    m_highStatic = 0;
    m_system.clear();
    ++m_generation;
}

void Display::ConfigurePalette(int sizePalette, int numReserved) {
    // Up to 1024 slots are accepted, with any reserved count from zero to the palette size.
    if (sizePalette < 1 || sizePalette > 1024 || numReserved < 0 || numReserved > sizePalette) {
        throw std::invalid_argument("unsupported palette display");
    }
    m_palette = true;
    // Reserved slots are split with the odd one at the high end: 20 gives 10 low and 10 high,
    // while 7 gives 3 low and 4 high.
    m_lowStatic = numReserved / 2;
    m_highStatic = numReserved - m_lowStatic;
    m_system.assign(static_cast<std::size_t>(sizePalette), PALETTEENTRY{0, 0, 0, 0});
    for (int slot = 0; slot < m_lowStatic; ++slot) {
        m_system[static_cast<std::size_t>(slot)] = slot < 10 ? kLowStatic[slot] : ExtraStatic(slot);
    }
    for (int i = 0; i < m_highStatic; ++i) {
        const int slot = sizePalette - m_highStatic + i;
        // standard aligns the high statics to the end of kHighStatic. With 10 high slots on 256,
        // slot 246 takes entry 0 and slot 255 takes entry 9. With 12, slots 244 and 245 are grey,
        // and slots 246 to 255 take entries 0 to 9.
        const int standard = 10 - m_highStatic + i;
        m_system[static_cast<std::size_t>(slot)] =
            standard >= 0 ? kHighStatic[standard] : ExtraStatic(slot);
    }
    ++m_generation;
}

void Display::ConfigureFromEnvironment() {
    const char* mode = std::getenv("VANDREL_DISPLAY");
    if (mode != nullptr && std::strcmp(mode, "palette") == 0) {
        ConfigurePalette(256, 20);
    } else {
        ConfigureTrueColor();
    }
    // The size goes back to the default on every environment configuration, including through
    // ResetDisplay.
    m_width = kDefaultWidth;
    m_height = kDefaultHeight;
}

bool Display::IsStatic(int slot) const {
    // A true-colour display has no static slots. Slots before m_lowStatic, and from
    // EndOfFreeSlots() on, are static.
    return m_palette && (slot < m_lowStatic || slot >= EndOfFreeSlots());
}

int Display::NearestAddressableSlot(Rgb color) const {
    // Only the first 256 slots are searched, the same range that SlotColours exposes.
    const std::size_t addressable = std::min<std::size_t>(m_system.size(), 256);
    return NearestIndex(std::span(m_system.data(), addressable), color);
}

void Display::SlotColours(PixelLookup& colours) const {
    const std::size_t addressable = std::min<std::size_t>(m_system.size(), 256);
    for (std::size_t slot = 0; slot < 256; ++slot) {
        // Lookup entries with no palette slot map to 0. That covers every entry on true colour,
        // where m_system is empty, and the tail of a palette smaller than 256.
        colours[slot] = slot < addressable ? Xrgb(RgbOf(m_system[slot])) : 0;
    }
}

void Display::SetResolution(int width, int height) {
    m_width = width;
    m_height = height;
}

}  // namespace vandrel::gdi

namespace vandrel::hooks {

void SetPaletteDisplay(int sizePalette, int numReserved) {
    gdi::Display::Get().ConfigurePalette(sizePalette, numReserved);
}

void SetTrueColorDisplay() {
    gdi::Display::Get().ConfigureTrueColor();
}

void ResetDisplay() {
    gdi::Display::Get().ConfigureFromEnvironment();
}

}  // namespace vandrel::hooks
