/*
 * Draws the fighter pictures and stat bars, all through CopyRect. The other functions only work
 * out which cell of a sheet to copy and in which mode. A pose or a grave replaces the whole
 * picture, while an effect is combined with what is already there, so it has to follow the pose it
 * belongs to.
 */
#include "frontend/Drawing.h"

#include <algorithm>

#include "frontend/StatRows.h"

namespace vald {
namespace {

constexpr int kCell = kFighterPictureSize;
constexpr int kGraveCell = 8;
// The opposite side, used to swap a pose's left and right edges.
constexpr int kOtherSide[2] = {1, 0};
constexpr int kBarHeight = 12;

}  // namespace

void CopyRect(PixelBuffer dest, const Rect& destRect, ConstPixelBuffer src, const Rect& srcRect, CopyMode mode) {
  // Only left and right may be swapped; a rectangle with its bottom above its top counts as empty
  // and draws nothing.
  const bool mirrored = srcRect.right < srcRect.left;
  const int srcWidth = mirrored ? srcRect.left - srcRect.right : srcRect.right - srcRect.left;
  const int srcHeight = srcRect.bottom - srcRect.top;
  const int destWidth = destRect.right - destRect.left;
  const int destHeight = destRect.bottom - destRect.top;
  if (srcWidth <= 0 || srcHeight <= 0 || destWidth <= 0 || destHeight <= 0) return;

  const bool sameSize = srcWidth == destWidth && srcHeight == destHeight;
  // The quick path below does no test per pixel, so both rectangles must lie wholly within their
  // pictures. min and max cover the swapped edges of a mirrored source.
  const bool inside = destRect.left >= 0 && destRect.top >= 0 && destRect.right <= dest.width &&
                      destRect.bottom <= dest.height && std::min(srcRect.left, srcRect.right) >= 0 &&
                      srcRect.top >= 0 && std::max(srcRect.left, srcRect.right) <= src.width &&
                      srcRect.bottom <= src.height;
  // Both pixels are opaque, so AND leaves the alpha opaque.
  const auto put = [mode](Pixel& out, Pixel in) { out = mode == CopyMode::And ? (out & in) : in; };

  if (sameSize && inside) {
    // Every drawing of a battle: one pixel to one pixel, nothing to clip.
    for (int row = 0; row < destHeight; ++row) {
      Pixel* out = dest.Row(destRect.top + row) + destRect.left;
      const Pixel* in = src.Row(srcRect.top + row);
      if (mirrored) {
        // right is exclusive, so a source from 96 back to 48 starts at column 95 and ends at 48.
        for (int column = 0; column < destWidth; ++column) put(out[column], in[srcRect.left - 1 - column]);
      } else if (mode == CopyMode::Normal) {
        std::copy_n(in + srcRect.left, destWidth, out);
      } else {
        for (int column = 0; column < destWidth; ++column) put(out[column], in[srcRect.left + column]);
      }
    }
    return;
  }

  for (int row = 0; row < destHeight; ++row) {
    const int y = destRect.top + row;
    // Scaled from the unclipped rectangle, so a part outside the picture does not shift the rest.
    // From 24 rows to 48, rows 0 and 1 both show source row 0.
    const int sy = srcRect.top + row * srcHeight / destHeight;
    if (y < 0 || y >= dest.height || sy < 0 || sy >= src.height) continue;
    Pixel* out = dest.Row(y);
    const Pixel* in = src.Row(sy);
    for (int column = 0; column < destWidth; ++column) {
      const int x = destRect.left + column;
      const int step = column * srcWidth / destWidth;
      const int sx = mirrored ? srcRect.left - 1 - step : srcRect.left + step;
      if (x < 0 || x >= dest.width || sx < 0 || sx >= src.width) continue;
      put(out[x], in[sx]);
    }
  }
}

PixelImage NewFighterPicture() { return PixelImage(kCell, kCell, kOpaqueWhite); }

void CopyPose(PixelBuffer picture, ConstPixelBuffer all, int side, int pose, int fighterClass) {
  const int top = kCell * fighterClass;
  // Pose 2 spans columns 96 to 144. Side 0 gets left 96 and right 144; side 1 gets left 144 and
  // right 96, which CopyRect takes as mirrored.
  const Rect source{kCell * (side + pose), top, kCell * (kOtherSide[side] + pose), top + kCell};
  CopyRect(picture, {0, 0, kCell, kCell}, all, source, CopyMode::Normal);
}

// White in the effect cell leaves the picture as it was, and black covers it. Repeated effects add
// up until the next pose or grave.
void AndEffect(PixelBuffer picture, ConstPixelBuffer images, int cell) {
  CopyRect(picture, {0, 0, kCell, kCell}, images, {0, kCell * cell, kCell, kCell * cell + kCell}, CopyMode::And);
}

void CopyGrave(PixelBuffer picture, ConstPixelBuffer images) {
  // Cell 8 starts at row 384, right below the effect cells 0 to 7.
  const int top = kCell * kGraveCell;
  CopyRect(picture, {0, 0, kCell, kCell}, images, {0, top, kCell, top + kCell}, CopyMode::Normal);
}

PixelImage MakeStatBar(ConstPixelBuffer progress) {
  PixelImage bar(kBarPictureWidth, kBarHeight, kOpaqueWhite);
  const Rect whole{0, 0, kBarPictureWidth, kBarHeight};
  // Source and destination are the same size, so a small texture is not stretched: pixels it lacks
  // are skipped and stay white.
  CopyRect(bar.view(), whole, progress, whole, CopyMode::Normal);
  return bar;
}

}  // namespace vald
