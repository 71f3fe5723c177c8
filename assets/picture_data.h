#pragma once

#include <QtGlobal>

namespace crayonix::pictures {

/// A picture the build wrote into the program from its PNG file (picture_data.cpp, made by
/// crayonix-picturedata): the PNG's pixels as 32-bit RGB, premultiplied where it has alpha.
struct PictureData {
    const char* name; // "main/00", "small/more": the PNG's path under png/, without ".png"
    int width;
    int height;
    int format; // QImage::Format: RGB32 or ARGB32_Premultiplied
    int bytesPerLine;
    const char* bits;
};

/// The picture of that name, or null if the build wrote none.
const PictureData* findPictureData(const char* name);

} // namespace crayonix::pictures
