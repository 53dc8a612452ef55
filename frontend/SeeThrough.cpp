/*
 * Draws a picture keyed on its own bottom-left colour, either over existing pixels or over
 * nothing.
 */
#include "frontend/SeeThrough.h"

#include <algorithm>

namespace vald {

// Needs at least one row and one pixel; both functions below return on an empty picture before
// they call it.
Pixel SeeThroughColour(ConstPixelBuffer picture) { return picture.Row(picture.height - 1)[0]; }

void PutWithSeeThrough(ConstPixelBuffer picture, PixelBuffer shown) {
  if (picture.width <= 0 || picture.height <= 0) return;
  // Alpha is masked off here and in the loop, so 0x00112233 and 0xFF112233 count as the same
  // colour.
  const Pixel key = SeeThroughColour(picture) & kColourBits;
  const int width = std::min(picture.width, shown.width);
  const int height = std::min(picture.height, shown.height);
  for (int y = 0; y < height; ++y) {
    const Pixel* in = picture.Row(y);
    Pixel* out = shown.Row(y);
    for (int x = 0; x < width; ++x) {
      const Pixel colour = in[x] & kColourBits;
      out[x] = colour == key ? out[x] : colour | kAlphaBits;
    }
  }
}

bool ReplaceWithSeeThrough(ConstPixelBuffer picture, PixelBuffer shown) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  const Pixel key = SeeThroughColour(picture) & kColourBits;
  const int width = std::min(picture.width, shown.width);
  const int height = std::min(picture.height, shown.height);
  // One pass that writes and compares: this runs for every drawing of a fighter.
  Pixel changed = 0;
  for (int y = 0; y < height; ++y) {
    const Pixel* in = picture.Row(y);
    Pixel* out = shown.Row(y);
    for (int x = 0; x < width; ++x) {
      const Pixel colour = in[x] & kColourBits;
      const Pixel next = colour == key ? 0 : colour | kAlphaBits;
      // XOR is 0 only for equal words, and OR keeps every difference: opaque black over 0 leaves
      // 0xFF000000.
      changed |= out[x] ^ next;
      out[x] = next;
    }
  }
  return changed != 0;
}

}  // namespace vald
