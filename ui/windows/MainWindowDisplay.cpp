// The display calls of the battle rules, carried out on the main window's controls.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "frontend/StatRows.h"
#include "text/ShareTexts.h"
#include "ui/pictures/ImageDrawing.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/Labels.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/Picture.h"
#include "ui/platform/ProcessMessages.h"
#include "ui/platform/WindowNote.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/MainWindow.h"

namespace vald {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void MainWindow::SetFighterLeft(int side, int x) {
  Picture& image = *fighterImages_[side];
  // A move, even to where it is, makes Qt work out the window's cover anew.
  if (image.x() != x) image.move(x, image.y());
}

void MainWindow::ShowFighter(int side, ConstPixelBuffer drawn) { fighterImages_[side]->SetPicture(ToImage(drawn)); }

void MainWindow::DrawFighter(int side, int pose, int fighterClass) {
  ShowFighter(side, fighterPictures_.DrawFighter(side, pose, fighterClass));
}

void MainWindow::OverlayEffect(int side, int cell) { ShowFighter(side, fighterPictures_.OverlayEffect(side, cell)); }

void MainWindow::DrawGrave(int side) { ShowFighter(side, fighterPictures_.DrawGrave(side)); }

void MainWindow::SetStatus(const std::string& text) { SetCaption(statusLabel_, Text(text)); }

void MainWindow::RefreshStats(const TFighter (&fighters)[2]) {
  for (int side = 0; side < 2; ++side) {
    const StatRowsShown shown = ShownStatRows(fighters[side], session_.texts());
    for (int row = 0; row < kStatRows; ++row) SetCaption(valueLabels_[side][row], Text(shown.values[row]));
    for (int row = kFirstBarRow; row < kStatRows; ++row) {
      Picture* bar = statBars_[side][row - kFirstBarRow];
      barMaxima_[side][row - kFirstBarRow] = shown.barMaxima[row];
      // A bar's width is what it shows. Most refreshes change one or two bars;
      // the others are left alone.
      if (bar->width() != shown.barWidths[row]) bar->resize(shown.barWidths[row], bar->height());
    }
  }
}

void MainWindow::SetValueLabel(int side, int row, const std::string& text) {
  SetCaption(valueLabels_[side][row], Text(text));
}

void MainWindow::SetStartCaption(const std::string& text) { startButton_->setText(Text(text)); }

void MainWindow::SetTimerOn(bool on) {
  if (!on) {
    actionTimer_->stop();
  } else if (!actionTimer_->isActive()) {
    // Switching on a running timer leaves its wait alone.
    actionTimer_->start();
  }
}

void MainWindow::ProcessMessages() { vald::ProcessMessages(); }

DigitAnswer MainWindow::AskDigits(const DigitQuestion& question) {
  const DigitAnswer answer = digitDialog_->Ask(question);
  // The next battle begins: a challenge's battle can no longer be sent back by itself.
  if (note_->text().toStdString() == ShareTextOf(session_.language(), ShareText::ChallengeShareBack)) note_->hide();
  return answer;
}

void MainWindow::MessageBox(const std::string& text, const std::string& caption) {
  ShowMessageBox(this, Text(text), Text(caption), BoxButtons::Ok);
}

}  // namespace vald
