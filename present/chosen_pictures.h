// The pictures a presentation can show, each as a packed DIB in memory in the
// form of the picture resources: the six built-in ones, copied from the
// resources, and a picture of the user's own when one was chosen. A picture
// in memory is all the stage needs, wherever it came from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/win_types.h"
#include "present/present_options.h"

namespace vandrel::present {

using PackedDib = std::vector<BYTE>;

struct PictureSet {
    std::vector<PackedDib> pictures;
    // Which of them was chosen to start with.
    std::size_t first = 0;
};

// Nothing, with `error` saying why in a clause that names the picture, when
// a picture cannot be had (a file that LoadPictureFile refuses) or is not
// 256 x 256 with 256 colours.
std::optional<PictureSet> ReadChosenPictures(const PictureChoice& choice, std::string* error);

}  // namespace vandrel::present
