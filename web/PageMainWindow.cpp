#include "web/PageMainWindow.h"

#include "frontend/Drawing.h"
#include "frontend/SeeThrough.h"
#include "frontend/StatRows.h"

namespace vald {

PageMainWindow::PageMainWindow(Clock& clock, Language language, MessageLoop& loop)
    : game_(clock, language),
      loop_(loop),
      data_(game_, loop),
      all_(page::LoadSheet(page::Sheet::All)),
      images_(page::LoadSheet(page::Sheet::Images)) {
  game_.SetDisplay(*this);
  const PixelImage strip = page::LoadSheet(page::Sheet::Strip);
  PixelImage shownStrip(strip.width(), strip.height(), 0);
  PutWithSeeThrough(strip.view(), shownStrip.view());
  page::ShowStrip(shownStrip);
  std::string captions[kStatRows];
  for (int row = 0; row < kStatRows; ++row) captions[row] = game_.texts().Ui(row);
  page::ShowMainWindow(captions, game_.texts().Ui(kTextSpeed), game_.texts().Ui(kTextStart));
}

void PageMainWindow::SetFighterLeft(int side, int x) {
  if (fighterLeft_[side] == x) return;
  fighterLeft_[side] = x;
  page::SetFighterLeft(side, x);
}

PixelBuffer PageMainWindow::Surface(int side) {
  if (fighters_[side].width() == 0) fighters_[side] = NewFighterPicture();
  return fighters_[side].view();
}

void PageMainWindow::PictureChanged(int side) {
  PixelImage& shown = shown_[side];
  const bool first = shown.width() == 0;
  if (first) shown = PixelImage(kFighterPictureSize, kFighterPictureSize, 0);
  // A fighter drawn standing again after a miss shows what it showed.
  if (!ReplaceWithSeeThrough(fighters_[side].view(), shown.view()) && !first) return;
  page::ShowFighter(side, shown);
}

void PageMainWindow::DrawFighter(int side, int pose) {
  vald::DrawFighter(Surface(side), all_.view(), side, pose, game_.state().Fighters[side].Class);
  PictureChanged(side);
}

void PageMainWindow::OverlayEffect(int side, int cell) {
  vald::OverlayEffect(Surface(side), images_.view(), cell);
  PictureChanged(side);
}

void PageMainWindow::DrawGrave(int side) {
  vald::DrawGrave(Surface(side), images_.view());
  PictureChanged(side);
}

void PageMainWindow::SetStatus(const std::string& text) {
  if (status_ == text) return;
  status_ = text;
  page::SetStatus(text);
}

void PageMainWindow::SetValueLabel(int side, int row, const std::string& text) {
  if (values_[side][row] == text) return;
  values_[side][row] = text;
  page::SetValueLabel(side, row, text);
}

void PageMainWindow::SetBarWidth(int side, int row, int width) {
  if (barWidths_[side][row] == width) return;
  barWidths_[side][row] = width;
  page::SetBarWidth(side, row, width);
}

void PageMainWindow::RefreshStats() {
  for (int side = 0; side < 2; ++side) {
    const StatRowsShown shown = ShownStatRows(game_.state().Fighters[side], game_.texts());
    for (int row = 0; row < kStatRows; ++row) SetValueLabel(side, row, shown.values[row]);
    for (int row = kFirstBarRow; row < kStatRows; ++row) SetBarWidth(side, row, shown.barWidths[row]);
  }
}

void PageMainWindow::MessageBox(const std::string& text, const std::string& caption) { loop_.ShowBox(text, caption, false); }

}  // namespace vald
