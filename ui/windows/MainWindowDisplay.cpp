// The display calls of the battle rules, carried out on the main window's controls.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "frontend/StatRows.h"
#include "ui/pictures/ImageDrawing.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/Labels.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/Picture.h"
#include "ui/platform/ProcessMessages.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/MainWindow.h"

namespace vald {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A fighter picture gets its 48 x 48 surface at its first drawing.
QImage& Surface(Picture& image) {
  if (image.picture().isNull()) image.picture() = NewFighterImage();
  return image.picture();
}

}  // namespace

void MainWindow::SetTimerOn(bool on) {
  if (closed_) return;
  if (!on) {
    ActionTimer->stop();
  } else if (!ActionTimer->isActive()) {
    // Switching on a running timer leaves its wait alone.
    ActionTimer->start();
  }
}

void MainWindow::SetFighterLeft(int side, int x) {
  if (closed_) return;
  // A move, even to where it is, makes Qt work out the window's cover anew.
  if (FighterImages[side]->x() != x) FighterImages[side]->move(x, FighterImages[side]->y());
}

void MainWindow::DrawFighter(int side, int pose) {
  if (closed_) return;
  Picture& image = *FighterImages[side];
  vald::DrawFighter(Surface(image), pictures_.All, side, pose, game_.state().Fighters[side].Class);
  image.PictureChanged();
}

void MainWindow::OverlayEffect(int side, int cell) {
  if (closed_) return;
  Picture& image = *FighterImages[side];
  vald::OverlayEffect(Surface(image), pictures_.Images, cell);
  image.PictureChanged();
}

void MainWindow::DrawGrave(int side) {
  if (closed_) return;
  Picture& image = *FighterImages[side];
  vald::DrawGrave(Surface(image), pictures_.Images);
  image.PictureChanged();
}

void MainWindow::ProcessMessages() {
  if (closed_) return;
  vald::ProcessMessages();
}

void MainWindow::SetStatus(const std::string& text) {
  if (closed_) return;
  SetCaption(Status, Text(text));
}

void MainWindow::RefreshStats() {
  if (closed_) return;
  for (int side = 0; side < 2; ++side) {
    const StatRowsShown shown = ShownStatRows(game_.state().Fighters[side], game_.texts());
    for (int row = 0; row < kStatRows; ++row) SetCaption(ValueLabels[side][row], Text(shown.values[row]));
    for (int row = kFirstBarRow; row < kStatRows; ++row) {
      Picture* bar = StatBars[side][row - kFirstBarRow];
      barMaxima_[side][row - kFirstBarRow] = shown.barMaxima[row];
      // A bar's width is what it shows. Most refreshes change one or two bars;
      // the others are left alone.
      if (bar->width() != shown.barWidths[row]) bar->resize(shown.barWidths[row], bar->height());
    }
  }
}

void MainWindow::SetValueLabel(int side, int row, const std::string& text) {
  if (closed_) return;
  SetCaption(ValueLabels[side][row], Text(text));
}

void MainWindow::SetStartCaption(const std::string& text) {
  if (closed_) return;
  Start->setText(Text(text));
}

void MainWindow::ClickStart() {
  if (closed_) return;
  Start->click();
}

void MainWindow::ShowDigitDialog() {
  if (closed_) return;
  digitDialog_->exec();
}

void MainWindow::MessageBox(const std::string& text, const std::string& caption) {
  if (closed_) return;
  ShowMessageBox(this, Text(text), Text(caption), BoxButtons::Ok);
}

}  // namespace vald
