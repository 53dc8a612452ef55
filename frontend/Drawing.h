// The pixel operations behind the fighter pictures, for every front end:
// rectangle copies in a normal and a bitwise-AND mode, and the battle's drawings.
// Every pixel drawn is opaque (alpha 255 in both pictures).
#pragma once

#include "frontend/PixelBuffer.h"

namespace vald {

enum class CopyMode { Normal, And };

// Right and bottom lie just outside the rectangle.
struct Rect {
  int left, top, right, bottom;
};

inline constexpr int kFighterPictureSize = 48;

// Copies srcRect of src onto destRect of dest, scaling by nearest pixel when the
// two sizes differ. A srcRect whose right is left of its left is copied mirrored
// left to right: the first destination column shows source column left - 1.
// Normal mode replaces the pixel; And mode keeps dest AND src in every bit.
// Pixels that fall outside either picture are left alone.
void CopyRect(PixelBuffer dest, const Rect& destRect, ConstPixelBuffer src, const Rect& srcRect, CopyMode mode);

// A blank fighter picture: 48 x 48, white.
PixelImage NewFighterPicture();

// Replaces the picture with the pose of a class from the fighter sheet; side 1
// is mirrored so that the two sides face each other.
void CopyPose(PixelBuffer picture, ConstPixelBuffer all, int side, int pose, int fighterClass);

// ANDs effect cell 0 to 7 of the effect sheet into the picture, never mirrored.
void AndEffect(PixelBuffer picture, ConstPixelBuffer images, int cell);

// Replaces the picture with the grave, the last cell of the effect sheet.
void CopyGrave(PixelBuffer picture, ConstPixelBuffer images);

// The kBarPictureWidth x 12 copy of the bar texture that every stat bar holds, on white
// where the texture is smaller.
PixelImage MakeStatBar(ConstPixelBuffer progress);

}  // namespace vald
