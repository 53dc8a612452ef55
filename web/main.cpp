// valdrim-web: the game in a web page. The rules run here, in WebAssembly; the
// page (site/page.js) shows what they draw and queues what the player does.
#include <memory>
#include <string>

#include "frontend/ChosenClock.h"
#include "frontend/StartUp.h"
#include "frontend/TraceDisplay.h"
#include "web/MessageLoop.h"
#include "web/PageMainWindow.h"

namespace vald {
namespace {

// The start-up's boxes on the page; its texts take the chosen language.
class PageStartUpBoxes final : public StartUpBoxes {
 public:
  explicit PageStartUpBoxes(MessageLoop& loop) : loop_(loop) {}

  bool AskYesNo(const std::string& text, const std::string& caption) override {
    return loop_.ShowBox(text, caption, /*yesNo=*/true);
  }
  void ShowOk(const std::string& text, const std::string& caption) override {
    loop_.ShowBox(text, caption, /*yesNo=*/false);
  }
  void LanguageChosen(Language language) override {
    page::SetLanguage(language == Language::Chinese ? "zh-Hant" : "en");
  }

 private:
  MessageLoop& loop_;
};

// Hands the page each recorded line.
class RecordLines final : public TraceLines {
 public:
  void Line(const std::string& line) override { page::RecordLine(line); }
};

}  // namespace
}  // namespace vald

int main() {
  using namespace vald;
  MessageLoop loop;
  PageStartUpBoxes startUpBoxes(loop);
  const Language language = ChooseLanguage(startUpBoxes);

  // The page's address may script the clock, as valdrim-sim --clock does.
  ChosenClock clock(page::ScriptedClock(), page::ScriptedClockStep());
  PageMainWindow window(clock.clock(), language, loop);
  Game& game = window.game();
  PageDigitDialog& dialog = window.dialog();

  // Recording: every display call as one line, in valdrim-sim's --trace format.
  RecordLines recordLines;
  std::unique_ptr<TraceDisplay> trace;
  if (page::Recording()) {
    trace = std::make_unique<TraceDisplay>(window, recordLines);
    game.SetDisplay(*trace);
  }

  loop.SetHandler([&](const page::Input& input) {
    // Only the topmost of the main window, the dialog and a box takes input; the
    // timer's ticks reach the main window whatever is open, as window timers do.
    const bool windowTakesInput = !dialog.IsOpen() && !loop.BoxOpen();
    const bool dialogTakesInput = dialog.IsOpen() && !loop.BoxOpen();
    switch (input.kind) {
      case page::InputKind::Start:
        if (windowTakesInput) game.StartClick();
        break;
      case page::InputKind::Tick:
        game.ActionTimerTimer();
        break;
      case page::InputKind::Key:
        if (windowTakesInput) game.RestoreKeys(input.key, input.ctrl, input.alt);
        break;
      case page::InputKind::DialogOK:
        if (dialogTakesInput) dialog.Confirm();
        break;
      case page::InputKind::DialogRandom:
        if (dialogTakesInput) dialog.FillAtRandom();
        break;
      case page::InputKind::DialogClose:
        if (dialogTakesInput) dialog.Close();
        break;
      case page::InputKind::DialogPaste:
        if (dialogTakesInput) dialog.Paste(input.side, input.row, input.text);
        break;
      case page::InputKind::BoxYes:
      case page::InputKind::BoxNo:
        break;
    }
  });
  loop.Run();
}
