// The main window of the page: the display calls of the battle rules, carried
// out on the page's controls. It holds the game for the whole run, as the main
// window of the windows does.
#pragma once

#include "core/Display.h"
#include "core/Game.h"
#include "web/MessageLoop.h"
#include "web/PageDigitDialog.h"

namespace vald {

// Places every control of the page's windows by the layout table. Done before
// the first message box, so that the page zooms the boxes as it will the windows.
void PlacePageControls();

class PageMainWindow final : public Display {
 public:
  // The language has been chosen already; the clock reseeds the game's generator.
  PageMainWindow(Clock& clock, Language language, MessageLoop& loop);

  Game& game() { return game_; }
  PageDigitDialog& dialog() { return data_; }

  void SetTimerOn(bool on) override { page::SetTimerOn(on); }
  void SetFighterLeft(int side, int x) override { page::SetFighterLeft(side, x); }
  void DrawFighter(int side, int pose) override;
  void OverlayEffect(int side, int cell) override { page::OverlayEffect(side, cell); }
  void DrawGrave(int side) override { page::DrawGrave(side); }
  void ProcessMessages() override { loop_.ProcessMessages(); }
  void SetStatus(const std::string& text) override { page::SetStatus(text); }
  void RefreshStats() override;
  void SetValueLabel(int side, int row, const std::string& text) override { page::SetValueLabel(side, row, text); }
  void SetStartCaption(const std::string& text) override { page::SetStartCaption(text); }
  int StartTag() const override { return startTag_; }
  void SetStartTag(int tag) override { startTag_ = tag; }
  void ClickStart() override { game_.StartClick(); }
  void ShowDigitDialog() override { data_.ShowModal(); }
  void MessageBox(const std::string& text, const std::string& caption) override;

 private:
  Game game_;
  MessageLoop& loop_;
  PageDigitDialog data_;
  int startTag_ = 0;
};

}  // namespace vald
