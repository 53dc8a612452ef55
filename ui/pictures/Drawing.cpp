/*
 * Composes fighter pictures and stat bars by copying 48 x 48 cells or a bar texture out of larger
 * sheets. The drawing functions only work out rectangles; CopyRect does the pixel work, with a
 * fast path for unscaled copies inside both images and a slower one that scales and clips.
 * DrawFighter and DrawGrave replace the whole picture, so OverlayEffect has to come after
 * DrawFighter for both to show.
 */
#include "ui/pictures/Drawing.h"

#include <algorithm>
#include <type_traits>

namespace vald {
namespace {

constexpr int kCell = 48;
constexpr int kGraveCell = 8;
// Swapping the left and right edges for side 1 is what makes CopyRect mirror the cell.
constexpr int kOtherSide[2] = {1, 0};
constexpr int kBarWidth = 150;
constexpr int kBarHeight = 12;

// Row addresses from one access to the pixels: every scanLine() call checks for sharing.
template <typename Byte>
class Rows {
 public:
  using Pixel = std::conditional_t<std::is_const_v<Byte>, const QRgb, QRgb>;
  Rows(Byte* bits, qsizetype stride) : bits_(bits), stride_(stride) {}
  // The stride counts bytes and may include padding, so the row offset is added before the cast to
  // pixels.
  Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(bits_ + y * stride_); }

 private:
  Byte* bits_;
  qsizetype stride_;
};

}  // namespace

void CopyRect(QImage& dest, const Rect& destRect, const QImage& src, const Rect& srcRect, CopyMode mode) {
  if (dest.format() != QImage::Format_RGB32) dest = dest.convertToFormat(QImage::Format_RGB32);
  // An image already in RGB32 is shared, not copied.
  const QImage source = src.convertToFormat(QImage::Format_RGB32);
  // Only left and right may be swapped; a bottom above the top gives a negative height and draws
  // nothing.
  const bool mirrored = srcRect.right < srcRect.left;
  const int srcWidth = mirrored ? srcRect.left - srcRect.right : srcRect.right - srcRect.left;
  const int srcHeight = srcRect.bottom - srcRect.top;
  const int destWidth = destRect.right - destRect.left;
  const int destHeight = destRect.bottom - destRect.top;
  // This also keeps the divisions by destWidth and destHeight below from dividing by zero.
  if (srcWidth <= 0 || srcHeight <= 0 || destWidth <= 0 || destHeight <= 0) return;

  const int destImageWidth = dest.width();
  const int destImageHeight = dest.height();
  const int srcImageWidth = source.width();
  const int srcImageHeight = source.height();
  const bool sameSize = srcWidth == destWidth && srcHeight == destHeight;
  // The min and max cover mirrored rectangles, whose left may equal the image width because
  // reading starts at left - 1.
  const bool inside = destRect.left >= 0 && destRect.top >= 0 && destRect.right <= destImageWidth &&
                      destRect.bottom <= destImageHeight && std::min(srcRect.left, srcRect.right) >= 0 &&
                      srcRect.top >= 0 && std::max(srcRect.left, srcRect.right) <= srcImageWidth &&
                      srcRect.bottom <= srcImageHeight;
  // Both pixels carry an opaque alpha byte in RGB32, so AND leaves it opaque.
  const auto put = [mode](QRgb& out, QRgb in) { out = mode == CopyMode::And ? (out & in) : in; };
  // bits() detaches dest from any image sharing its pixels, source included, so copying within one
  // image reads the pixels as they were before.
  const Rows destRows(dest.bits(), dest.bytesPerLine());
  const Rows sourceRows(source.constBits(), source.bytesPerLine());

  if (sameSize && inside) {
    // Every drawing of a battle: one pixel to one pixel, nothing to clip.
    for (int row = 0; row < destHeight; ++row) {
      QRgb* out = destRows[destRect.top + row] + destRect.left;
      const QRgb* in = sourceRows[srcRect.top + row];
      if (mirrored) {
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
    // Multiplying first keeps the fraction: from 48 rows to 96, rows 0 and 1 read source row 0 and
    // row 95 reads row 47.
    const int sy = srcRect.top + row * srcHeight / destHeight;
    if (y < 0 || y >= destImageHeight || sy < 0 || sy >= srcImageHeight) continue;
    QRgb* out = destRows[y];
    const QRgb* in = sourceRows[sy];
    for (int column = 0; column < destWidth; ++column) {
      const int x = destRect.left + column;
      const int step = column * srcWidth / destWidth;
      const int sx = mirrored ? srcRect.left - 1 - step : srcRect.left + step;
      // Outside pixels are skipped one by one, so clipping does not alter the scale of the rest.
      if (x < 0 || x >= destImageWidth || sx < 0 || sx >= srcImageWidth) continue;
      put(out[x], in[sx]);
    }
  }
}

QImage NewFighterPicture() {
  QImage picture(kCell, kCell, QImage::Format_RGB32);
  // A new QImage's pixels are uninitialized until filled.
  picture.fill(Qt::white);
  return picture;
}

void DrawFighter(QImage& picture, const QImage& all, int side, int pose, int fighterClass) {
  const int top = kCell * fighterClass;
  // Side 1, pose 2 gives left 144 and right 96: column 0 shows source column 143 and column 47
  // shows 96, the same cell side 0 reads forwards.
  const Rect source{kCell * (side + pose), top, kCell * (kOtherSide[side] + pose), top + kCell};
  CopyRect(picture, {0, 0, kCell, kCell}, all, source, CopyMode::Normal);
}

void OverlayEffect(QImage& picture, const QImage& images, int cell) {
  // White in the effect cell leaves the picture's pixel unchanged and black turns it black.
  CopyRect(picture, {0, 0, kCell, kCell}, images, {0, kCell * cell, kCell, kCell * cell + kCell}, CopyMode::And);
}

void DrawGrave(QImage& picture, const QImage& images) {
  const int top = kCell * kGraveCell;
  CopyRect(picture, {0, 0, kCell, kCell}, images, {0, top, kCell, top + kCell}, CopyMode::Normal);
}

QImage MakeStatBar(const QImage& progress) {
  QImage bar(kBarWidth, kBarHeight, QImage::Format_RGB32);
  bar.fill(Qt::white);
  // Where the texture is smaller than 150 x 12, the white fill stays.
  CopyRect(bar, {0, 0, kBarWidth, kBarHeight}, progress, {0, 0, kBarWidth, kBarHeight}, CopyMode::Normal);
  return bar;
}

}  // namespace vald
