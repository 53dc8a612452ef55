// The main window of the page: the display calls of the battle rules, carried
// out on the page's controls, for the session that holds the game. The fighter
// pictures are drawn here, in the
// program's memory; the page is handed each finished picture. A control is
// touched only when what it shows changes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Display.h"
#include "frontend/FighterPictures.h"
#include "frontend/PixelBuffer.h"
#include "frontend/Session.h"
#include "frontend/StatRows.h"
#include "web/MessageLoop.h"
#include "web/PageDigitDialog.h"

namespace vald {

class PageMainWindow final : public Display {
 public:
  // The session's language has been chosen already.
  PageMainWindow(Session& session, MessageLoop& loop);

  PageDigitDialog& dialog() { return dialog_; }

  void SetFighterLeft(int side, int x) override;
  void DrawFighter(int side, int pose, int fighterClass) override;
  void OverlayEffect(int side, int cell) override;
  void DrawGrave(int side) override;
  void SetStatus(const std::string& text) override;
  void RefreshStats(const TFighter (&fighters)[2]) override;
  void SetValueLabel(int side, int row, const std::string& text) override;
  void SetStartCaption(const std::string& text) override { page::SetStartCaption(text); }
  void SetTimerOn(bool on) override { page::SetTimerOn(on); }
  void ProcessMessages() override { loop_.ProcessMessages(); }
  DigitAnswer AskDigits(const DigitQuestion& question) override { return dialog_.Ask(question); }
  void MessageBox(const std::string& text, const std::string& caption) override;

 private:
  // Hands the page the picture as drawn, if it differs from what the page shows.
  void ShowFighter(int side, ConstPixelBuffer drawn);
  void SetBarWidth(int side, int row, int width);

  const Session& session_;
  MessageLoop& loop_;
  PageDigitDialog dialog_;

  PixelImage all_;
  PixelImage images_;
  FighterPictures fighterPictures_;
  std::array<PixelImage, 2> shown_;  // as the page shows it; empty before the first drawing

  // What the page's controls show; the page starts with empty texts and no bars.
  std::array<std::optional<int>, 2> fighterLeft_;
  std::string status_;
  std::array<std::array<std::string, kStatRows>, 2> values_{};
  std::array<std::array<int, kStatRows>, 2> barWidths_{};
};

}  // namespace vald
