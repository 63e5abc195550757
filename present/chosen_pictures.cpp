/*
 * Builds the set of pictures a presentation can show. Each built-in picture is copied out of the
 * program's bitmap resources and checked to be a 256 x 256 frame. Then either one of them is
 * marked as the first, or the user's file is loaded, checked the same way and appended as the
 * first. Any failure returns nothing, with the reason in `error`.
 */
#include "present/chosen_pictures.h"

#include <array>

#include "engine/render_state.h"
#include "platform/base/instance.h"
#include "platform/kernel/resources.h"
#include "surface/picture_file.h"
#include "surface/picture_formats.h"

namespace vandrel::present {
namespace {

// In the order of the command line's numbers.
constexpr std::array<const char*, kBuiltInPictures> kResourceNames{"zorble1", "zorble2", "zorble3",
                                                                   "zorble4", "tavik",   "morlo"};

// Copies the named bitmap resource into a new byte vector; a missing resource, or one that cannot
// be loaded or locked, gives nothing.
std::optional<PackedDib> ReadResourcePicture(const char* name) {
    HMODULE module = AfxGetInstanceHandle();
    HRSRC found = FindResourceA(module, name, RT_BITMAP);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const auto* data = static_cast<const BYTE*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (data == nullptr) {
        return std::nullopt;
    }
    return PackedDib(data, data + SizeofResource(module, found));
}

// The renderer reads and writes exactly 256 rows of 256 bytes.
bool IsFramePicture(const PackedDib& dib) {
    const auto read = pictures::ReadPackedDib(dib.data(), dib.size());
    return read && read->header.biWidth == engine::kFrameSide &&
           read->header.biHeight == engine::kFrameSide;
}

}  // namespace

std::optional<PictureSet> ReadChosenPictures(const PictureChoice& choice, std::string* error) {
    PictureSet set;
    for (const char* name : kResourceNames) {
        auto dib = ReadResourcePicture(name);
        // Every built-in picture is required even when the user's own file is chosen, so one
        // damaged resource fails the whole set.
        if (!dib || !IsFramePicture(*dib)) {
            *error = std::string("the built-in picture '") + name + "' is missing or damaged";
            return std::nullopt;
        }
        set.pictures.push_back(std::move(*dib));
    }
    if (choice.builtIn != 0) {
        // builtIn counts from 1, so a choice of 1 gives index 0 and a choice of 6 gives index 5.
        set.first = static_cast<std::size_t>(choice.builtIn - 1);
        return set;
    }
    // In the resources' form already, scaled and reduced to the colours the
    // identity palette leaves free, or refused with its reason.
    auto own = pictures::LoadPictureFile(choice.file, error);
    if (!own) {
        return std::nullopt;
    }
    if (!IsFramePicture(*own)) {
        *error = "'" + choice.file + "' is not a 256 x 256 picture of 256 colours";
        return std::nullopt;
    }
    set.pictures.push_back(std::move(*own));
    // The user's picture follows the six built-in ones, at index 6, and starts the show.
    set.first = set.pictures.size() - 1;
    return set;
}

}  // namespace vandrel::present
