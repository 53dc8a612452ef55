// A pixel-exact drawing surface over one area of a sheet: every shape is filled
// by testing pixel centres, so no edge is ever blended with the background.
#pragma once

#include <QImage>
#include <QPoint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace vald::art {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Three tones of one material, lit from the upper left.
struct Ramp {
  QRgb light, mid, dark;
};

// One letter of a pixel map and the colour it stands for.
struct Ink {
  char letter;
  QRgb colour;
};

// Points placed along a straight stroke from (x0, y0) to (x1, y1): `along` it
// from the start, `across` it to its right as drawn (y runs down), each rounded
// to the nearest pixel. A blade or a lance is drawn in these terms whatever its
// angle.
class Stroke {
 public:
  Stroke(int x0, int y0, int x1, int y1);
  double Length() const { return length_; }
  QPoint At(double along, double across) const;

 private:
  int x0_, y0_;
  double length_, ux_, uy_;
};

class Canvas {
 public:
  // Draws into the width x height area of image whose top-left pixel is
  // (left, top); coordinates are relative to that corner and nothing outside
  // the area is ever touched.
  Canvas(QImage& image, int left, int top, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  QRgb At(int x, int y) const;

  void Fill(QRgb colour);
  void Dot(int x, int y, QRgb colour);
  // Inclusive of both corners.
  void Box(int left, int top, int right, int bottom, QRgb colour);
  // Inclusive of both ends; a pen wider than 1 stamps a square at every step.
  void Line(int x0, int y0, int x1, int y1, QRgb colour, int pen = 1);
  void Line(QPoint from, QPoint to, QRgb colour, int pen = 1) { Line(from.x(), from.y(), to.x(), to.y(), colour, pen); }
  // Filled, inside the inclusive bounding box.
  void Ellipse(int left, int top, int right, int bottom, QRgb colour);
  // An ellipse shaded in three tones by how far each pixel faces the light.
  void ShadedEllipse(int left, int top, int right, int bottom, const Ramp& ramp);
  // An egg, narrower at the top, shaded like ShadedEllipse.
  void ShadedEgg(int left, int top, int right, int bottom, const Ramp& ramp);
  // A one-pixel arc of a circle around (cx, cy), from angle a0 to a1 in
  // degrees clockwise from straight right.
  void Arc(double cx, double cy, double radius, double a0, double a1, QRgb colour);
  // Filled; corners lie on pixel corners, so (0,0) (2,0) (2,2) (0,2) fills 2 x 2 pixels.
  void Polygon(std::initializer_list<QPoint> corners, QRgb colour);
  void Polygon(std::span<const QPoint> corners, QRgb colour);
  // A star of the given number of points around (cx, cy), its first point
  // turned by angle degrees clockwise from straight up.
  void Star(double cx, double cy, double outer, double inner, int points, double angle, QRgb colour);
  // Paints a pixel map whose rows are strings; letters without an ink are skipped.
  void Stamp(int left, int top, std::initializer_list<std::string_view> rows, std::initializer_list<Ink> inks);
  // Every white pixel that touches a drawn pixel side by side becomes ink,
  // giving the figure a one-pixel silhouette.
  void Outline(QRgb ink);

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  QRgb* Pixel(int x, int y);
  template <typename Shape>
  void ShadeShape(int left, int top, int right, int bottom, const Ramp& ramp, Shape widthAt);

  QImage& image_;
  int left_, top_, width_, height_;
};

// A repeatable pseudo-random number from 0 to 255 for a position and a seed,
// used for specks, smoke and mottling.
int Noise(int x, int y, int seed);

}  // namespace vald::art
