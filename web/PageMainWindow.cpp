/*
 * Carries the battle's display calls to the page while remembering what the controls show, so that
 * a label, bar, position or picture that has not changed costs no call into JavaScript. The
 * constructor loads the sheets, sends the strip and then shows the window with its captions.
 * Fighter drawings all pass through ShowFighter, and RefreshStats passes through SetValueLabel and
 * SetBarWidth, so both paths share the same remembered state.
 */
#include "web/PageMainWindow.h"

#include "frontend/Drawing.h"
#include "frontend/SeeThrough.h"
#include "frontend/StatRows.h"

namespace vald {

// The picture maker is given views of the two sheets, so all_ and images_ must stay declared
// before it, as members are built in declaration order. Each LoadSheet may suspend the program.
PageMainWindow::PageMainWindow(Session& session, MessageLoop& loop)
    : session_(session),
      loop_(loop),
      dialog_(session, loop),
      all_(page::LoadSheet(page::Sheet::All)),
      images_(page::LoadSheet(page::Sheet::Images)),
      fighterPictures_(all_.view(), images_.view()) {
  // Both strip images may end with the constructor, since the page copies the picture it is shown.
  const PixelImage strip = page::LoadSheet(page::Sheet::Strip);
  PixelImage shownStrip(strip.width(), strip.height(), 0);
  PutWithSeeThrough(strip.view(), shownStrip.view());
  page::ShowStrip(shownStrip);
  std::string captions[kStatRows];
  for (int row = 0; row < kStatRows; ++row) captions[row] = session_.texts().Ui(row);
  page::ShowMainWindow(captions, session_.texts().Ui(kTextSpeed), session_.texts().Ui(kTextStart));
}

void PageMainWindow::SetFighterLeft(int side, int x) {
  // The remembered position is empty at first, so the first call reaches the page even when x is
  // 0.
  if (fighterLeft_[side] == x) return;
  fighterLeft_[side] = x;
  page::SetFighterLeft(side, x);
}

void PageMainWindow::ShowFighter(int side, ConstPixelBuffer drawn) {
  PixelImage& shown = shown_[side];
  // A width of 0 marks a side that has not been drawn yet.
  const bool first = shown.width() == 0;
  if (first) shown = PixelImage(kFighterPictureSize, kFighterPictureSize, 0);
  // A fighter drawn standing again after a miss shows what it showed.
  if (!ReplaceWithSeeThrough(drawn, shown.view()) && !first) return;
  page::ShowFighter(side, shown);
}

void PageMainWindow::DrawFighter(int side, int pose, int fighterClass) {
  ShowFighter(side, fighterPictures_.DrawFighter(side, pose, fighterClass));
}

void PageMainWindow::OverlayEffect(int side, int cell) { ShowFighter(side, fighterPictures_.OverlayEffect(side, cell)); }

void PageMainWindow::DrawGrave(int side) { ShowFighter(side, fighterPictures_.DrawGrave(side)); }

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
  // Widths start at 0, as the page's bars do, so a first width of 0 is rightly not sent.
  if (barWidths_[side][row] == width) return;
  barWidths_[side][row] = width;
  page::SetBarWidth(side, row, width);
}

void PageMainWindow::RefreshStats(const TFighter (&fighters)[2]) {
  for (int side = 0; side < 2; ++side) {
    const StatRowsShown shown = ShownStatRows(fighters[side], session_.texts());
    for (int row = 0; row < kStatRows; ++row) SetValueLabel(side, row, shown.values[row]);
    // Rows before kFirstBarRow have a label but no bar.
    for (int row = kFirstBarRow; row < kStatRows; ++row) SetBarWidth(side, row, shown.barWidths[row]);
  }
}

void PageMainWindow::MessageBox(const std::string& text, const std::string& caption) { loop_.ShowBox(text, caption, false); }

}  // namespace vald
