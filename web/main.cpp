// valdrim-web: the game in a web page. The rules run here, in WebAssembly, in
// the session every front end shares; the page (site/) shows what they draw and
// queues what the player does.
#include <memory>
#include <string>

#include "frontend/ChosenClock.h"
#include "frontend/Session.h"
#include "frontend/StartUp.h"
#include "frontend/TraceDisplay.h"
#include "web/LeaguePanel.h"
#include "web/MessageLoop.h"
#include "web/PageMainWindow.h"
#include "web/PageOdds.h"
#include "web/PageShelf.h"
#include "web/SharePage.h"
#include "web/SharePanel.h"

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
  Session session(clock.clock(), language);
  PageMainWindow window(session, loop);
  PageDigitDialog& dialog = window.dialog();
  SharePanel panel(session, loop);
  PageShelf shelf;
  LeaguePanel league(session, loop);
  const PageOdds odds(session);
  // Recording: every display call as one line, in valdrim-sim's --trace format.
  RecordLines recordLines;
  session.Attach(window, &panel, &shelf, page::Recording() ? &recordLines : nullptr);
  // A replay the address asks for, or a challenge; one that does not read is
  // refused, and the game plays as usual.
  if (const std::string code = page::ReplayAsked(); !code.empty()) {
    session.PlayReplay(code);
  } else if (const std::string challenge = page::ChallengeAsked(); !challenge.empty()) {
    session.Challenge(challenge);
  }

  loop.SetHandler([&](const page::Input& input) {
    // Only the topmost of the main window, the dialog and a box takes input; the
    // timer's ticks reach the main window whatever is open, as window timers do.
    const bool windowTakesInput = !dialog.IsOpen() && !loop.BoxOpen();
    const bool dialogTakesInput = dialog.IsOpen() && !loop.BoxOpen();
    switch (input.kind) {
      case page::InputKind::Start:
        if (windowTakesInput) session.StartClick();
        break;
      case page::InputKind::Tick:
        session.ActionTimerTimer();
        break;
      case page::InputKind::Key:
        if (windowTakesInput) session.RestoreKeys(input.key, input.ctrl, input.alt);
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
      case page::InputKind::BringBack:
        if (dialogTakesInput) panel.BringBack(dialog, input.side, input.row);
        break;
      case page::InputKind::ShareBattle:
        panel.Share(ShareWhat::Battle);
        break;
      case page::InputKind::ShareRun:
        panel.Share(ShareWhat::Run);
        break;
      case page::InputKind::League:
        league.Ask(input.text);
        break;
      case page::InputKind::Challenge:
        panel.Challenge(input.row);
        break;
      case page::InputKind::Odds:
        odds.AskOf(dialog);
        break;
      case page::InputKind::BoxYes:
      case page::InputKind::BoxNo:
        break;
    }
  });
  loop.Run();
}
