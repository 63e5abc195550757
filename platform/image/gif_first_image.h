// Whether a GIF file holds the whole of its first image. Qt's GIF reader
// hands back a picture from a file that ends inside its first image, the
// rows it never got left black, and reports nothing; so the blocks up to
// the end of that image's data are walked here, without decoding, to see
// that the file holds them all.
#pragma once

#include "platform/image/regular_file.h"

namespace vandrel::image {

// True when the file ends before the first image's data does: before its
// empty closing sub-block, or earlier, in the header, a colour table or an
// extension ahead of it. What is not GIF at all (a block of no kind GIF
// has, a trailer before any image) is false, left for the decoder to judge.
// Each step moves on at least one byte, so the walk ends within as many
// steps as the file has bytes, and it reads the file a window at a time.
bool GifEndsInsideFirstImage(const RegularFile& file);

}  // namespace vandrel::image
