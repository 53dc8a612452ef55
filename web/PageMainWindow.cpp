#include "web/PageMainWindow.h"

#include "frontend/Layout.h"
#include "frontend/StatRows.h"

namespace vald {

PageMainWindow::PageMainWindow(Clock& clock, Language language, MessageLoop& loop)
    : game_(clock, language), loop_(loop), data_(game_, loop) {
  game_.SetDisplay(*this);
  std::string captions[kStatRows];
  for (int row = 0; row < kStatRows; ++row) captions[row] = game_.texts().Ui(row);
  page::ShowMainWindow(captions, game_.texts().Ui(kTextSpeed), game_.texts().Ui(kTextStart));
}

void PlacePageControls() {
  layout::ForEachPlace([](const std::string& id, const layout::Place& place) {
    page::PlaceControl(id, place.left, place.top, place.width, place.height);
  });
}

void PageMainWindow::DrawFighter(int side, int pose) { page::DrawFighter(side, pose, game_.state().Fighters[side].Class); }

void PageMainWindow::RefreshStats() {
  for (int side = 0; side < 2; ++side) {
    const StatRowsShown shown = ShownStatRows(game_.state().Fighters[side], game_.texts());
    for (int row = 0; row < kStatRows; ++row) page::SetValueLabel(side, row, shown.values[row]);
    for (int row = kFirstBarRow; row < kStatRows; ++row) page::SetBarWidth(side, row, shown.barWidths[row]);
  }
}

void PageMainWindow::MessageBox(const std::string& text, const std::string& caption) { loop_.ShowBox(text, caption, false); }

}  // namespace vald
