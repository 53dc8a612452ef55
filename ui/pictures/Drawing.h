// The pixel operations behind the fighter pictures: rectangle copies in a normal
// and a bitwise-AND mode, and the three battle drawings. Every image here is
// QImage::Format_RGB32.
#pragma once

#include <QImage>

namespace vald {

enum class CopyMode { Normal, And };

// Right and bottom lie just outside the rectangle.
struct Rect {
  int left, top, right, bottom;
};

// Copies srcRect of src onto destRect of dest, scaling by nearest pixel when the
// two sizes differ. A srcRect whose right is left of its left is copied mirrored
// left to right: the first destination column shows source column left - 1.
// Normal mode replaces the pixel; And mode keeps dest AND src in every bit of
// red, green and blue. Pixels that fall outside either image are left alone.
void CopyRect(QImage& dest, const Rect& destRect, const QImage& src, const Rect& srcRect, CopyMode mode);

// A blank 48 x 48 fighter picture.
QImage NewFighterPicture();

// Replaces the picture with the pose of a class from the fighter sheet; side 1
// is mirrored so that the two sides face each other.
void DrawFighter(QImage& picture, const QImage& all, int side, int pose, int fighterClass);

// ANDs effect cell 0 to 7 of the effect sheet into the picture, never mirrored.
void OverlayEffect(QImage& picture, const QImage& images, int cell);

// Replaces the picture with the grave, the last cell of the effect sheet.
void DrawGrave(QImage& picture, const QImage& images);

// The 150 x 12 copy of the bar texture that every stat bar holds.
QImage MakeStatBar(const QImage& progress);

}  // namespace vald
