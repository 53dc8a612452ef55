/*
 * Builds one large image for looking over the pictures by eye. Each sprite is composed at natural
 * size by the drawing helpers, then Show lays it over grey and enlarges it into a tile of a fixed
 * grid. Fighters fill rows 0 to 3, effects rows 4 to 6, and the bars stand below.
 */
#include "ui/pictures/contact/ContactSheet.h"

#include <QPainter>

#include "frontend/SeeThrough.h"
#include "ui/pictures/ImageDrawing.h"

namespace vald {
namespace {

constexpr int kScale = 4;
constexpr int kCell = 48;
constexpr int kGap = 8;
constexpr int kClasses = 12;
constexpr int kEffects = 8;
constexpr int kTile = kCell * kScale;
// Room for 12 and 11 picture rows at 4 times with one gap between: 23 * 4 + 8 = 100.
constexpr int kBarRowHeight = (12 + 11) * kScale + kGap;
// The grey of a window, behind every see-through pixel.
constexpr QRgb kBackdrop = qRgb(212, 208, 200);
constexpr QRgb kFrame = qRgb(52, 56, 68);

// Tiles are 192 wide and 200 apart, so column 1 starts at 208. Given the number of columns, this
// is also the sheet's width with a gap at both edges: 2408 for twelve.
int TileLeft(int column) { return kGap + column * (kTile + kGap); }
int RowTop(int row) { return kGap + row * (kTile + kGap); }

// Shows a picture over the window's grey as the window would, enlarged without smoothing.
void Show(QPainter& painter, int left, int top, const QImage& picture) {
  QImage shown(picture.size(), QImage::Format_RGB32);
  shown.fill(kBackdrop);
  PutWithSeeThrough(PixelsOf(picture.convertToFormat(QImage::Format_RGB32)), PixelsOf(shown));
  // The area follows the picture's own size, not the tile's, so the bars can pass through here
  // too.
  const QRect area(left, top, picture.width() * kScale, picture.height() * kScale);
  painter.drawImage(area, shown.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void ShowFighters(QPainter& painter, const Pictures& pictures, int firstRow) {
  for (int side = 0; side < 2; ++side) {
    for (int pose = 0; pose < 2; ++pose) {
      for (int fighterClass = 0; fighterClass < kClasses; ++fighterClass) {
        QImage picture = NewFighterImage();
        CopyPose(picture, pictures.All, side, pose, fighterClass);
        // Each side takes two rows, standing above striking: side 1, pose 0 lands in row 2.
        Show(painter, TileLeft(fighterClass), RowTop(firstRow + 2 * side + pose), picture);
      }
    }
  }
}

// Side 2 stands for no fighter: the effects on an empty picture.
void ShowEffects(QPainter& painter, const Pictures& pictures, int side, int row) {
  for (int cell = 0; cell < kEffects; ++cell) {
    QImage picture = NewFighterImage();
    if (side < 2) CopyPose(picture, pictures.All, side, 0, 0);
    AndEffect(picture, pictures.Images, cell);
    Show(painter, TileLeft(cell), RowTop(row), picture);
  }
}

}  // namespace

QImage MakeContactSheet(const Pictures& pictures) {
  const int width = TileLeft(kClasses);
  const int height = RowTop(7) + kBarRowHeight;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(kFrame);
  QPainter painter(&sheet);
  ShowFighters(painter, pictures, 0);
  ShowEffects(painter, pictures, 2, 4);
  QImage grave = NewFighterImage();
  CopyGrave(grave, pictures.Images);
  // Column 8 is the first one free after effect cells 0 to 7.
  Show(painter, TileLeft(kEffects), RowTop(4), grave);
  ShowEffects(painter, pictures, 0, 5);
  ShowEffects(painter, pictures, 1, 6);
  Show(painter, kGap, RowTop(7), MakeStatBarImage(pictures.Progress));
  // Starts below the 12 enlarged rows kept for the stat bar and a gap: 1408 + 48 + 8 = 1464.
  Show(painter, kGap, RowTop(7) + 12 * kScale + kGap, pictures.Strip);
  return sheet;
}

}  // namespace vald
