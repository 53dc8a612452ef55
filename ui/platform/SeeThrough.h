// The see-through rule (frontend/SeeThrough.h) on QImages, for the picture control.
#pragma once

#include <QImage>

namespace vald {

// The colour of the bottom-left pixel: every pixel of this colour shows what lies
// behind the picture.
QRgb SeeThroughColour(const QImage& picture);

// The image as shown on screen: an opaque premultiplied ARGB32 copy in which
// every pixel of the see-through colour is fully transparent.
QImage WithSeeThrough(const QImage& picture);

// What WithSeeThrough(picture) drawn over `backdrop` at its top-left corner shows,
// one pixel to one pixel, clipped to the backdrop: a premultiplied ARGB32 image of
// the backdrop's size, to be painted with a single copy.
QImage WithSeeThroughOver(const QImage& picture, const QImage& backdrop);

}  // namespace vald
