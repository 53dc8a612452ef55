// The see-through rule of a picture: one colour of it shows what lies behind it.
#pragma once

#include "frontend/PixelBuffer.h"

namespace vald {

// The colour of the bottom-left pixel, alpha included: every pixel of this colour
// shows what lies behind the picture.
Pixel SeeThroughColour(ConstPixelBuffer picture);

// Puts the picture over what `shown` holds, one pixel to one pixel from the
// top-left corner, clipped to both: a pixel of the see-through colour keeps the
// pixel behind it, every other becomes its own colour, opaque. Premultiplied
// alpha and straight alpha agree on both results.
void PutWithSeeThrough(ConstPixelBuffer picture, PixelBuffer shown);

// The picture over nothing, into `shown` of the same size: a see-through pixel
// becomes fully transparent (0), every other its own colour, opaque. Returns
// whether any pixel of `shown` changed, so that a picture drawn again as it was
// need not be shown again.
bool ReplaceWithSeeThrough(ConstPixelBuffer picture, PixelBuffer shown);

}  // namespace vald
