// Pictures as plain memory, for drawing without a toolkit. A pixel is one 32-bit
// word with its alpha in the top eight bits and the colour in the low 24; the
// drawing never asks which byte is red, so Qt's 0xAARRGGBB and a canvas's RGBA
// bytes (read as little-endian words) are drawn by the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vald {

using Pixel = uint32_t;

inline constexpr Pixel kAlphaBits = 0xFF000000;
inline constexpr Pixel kColourBits = 0x00FFFFFF;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;

// A view of someone else's pixels: rows of `width` pixels, `stride` pixels apart.
template <typename P>
struct BasicPixelBuffer {
  P* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  P* Row(int y) const { return pixels + y * stride; }

  // Any view can be read through a read-only one.
  template <typename Q, typename = std::enable_if_t<std::is_const_v<P> && std::is_same_v<const Q, P>>>
  BasicPixelBuffer(const BasicPixelBuffer<Q>& other)
      : pixels(other.pixels), width(other.width), height(other.height), stride(other.stride) {}
  BasicPixelBuffer(P* p, int w, int h, std::ptrdiff_t s) : pixels(p), width(w), height(h), stride(s) {}
  BasicPixelBuffer() = default;
};

using PixelBuffer = BasicPixelBuffer<Pixel>;
using ConstPixelBuffer = BasicPixelBuffer<const Pixel>;

// The pixels of an image object that hands out its rows the way QImage does
// (bits(), constBits(), width(), height(), bytesPerLine()) in a 32-bit format with
// alpha on top, not copied. The view of a writable image takes bits() first: that
// detaches a shared QImage, and bytesPerLine() is then that of its own copy.
template <typename Image>
PixelBuffer PixelsOf(Image& image) {
  Pixel* bits = reinterpret_cast<Pixel*>(image.bits());
  return {bits, image.width(), image.height(), image.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(Pixel))};
}

template <typename Image>
ConstPixelBuffer PixelsOf(const Image& image) {
  return {reinterpret_cast<const Pixel*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(Pixel))};
}

// A picture that owns its pixels, rows packed without gaps.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Pixel fill)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Pixel at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  PixelBuffer view() { return {pixels_.data(), width_, height_, width_}; }
  ConstPixelBuffer view() const { return {pixels_.data(), width_, height_, width_}; }

  bool operator==(const PixelImage&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace vald
