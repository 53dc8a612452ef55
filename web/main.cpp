// valdrim-web: the game in a web page. The rules run here, in WebAssembly; the
// page (site/page.js) shows what they draw and queues what the player does.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "frontend/BattleWinners.h"
#include "frontend/ChosenClock.h"
#include "frontend/JsonString.h"
#include "frontend/StartUp.h"
#include "frontend/TraceDisplay.h"
#include "text/ShareTexts.h"
#include "web/ChampionKeeper.h"
#include "web/MessageLoop.h"
#include "web/PageMainWindow.h"
#include "web/ReplayViewer.h"
#include "web/RunSharing.h"
#include "web/SharePage.h"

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

// The share panel's texts, by the names site/share.js reads them by.
std::string SharePanelTexts(Language language) {
  const std::pair<const char*, ShareText> named[] = {
      {"copyChampion", ShareText::CopyChampion}, {"keptCaption", ShareText::KeptCaption},
      {"bringBack", ShareText::BringBack},       {"noneKept", ShareText::NoneKept},
      {"keepWinners", ShareText::KeepWinners},   {"shareBattle", ShareText::ShareBattle},
      {"shareRun", ShareText::ShareRun},         {"replay", ShareText::ReplayCaption},
      {"replayLink", ShareText::ReplayLink},     {"copied", ShareText::Copied},
      {"linkCopied", ShareText::LinkCopied},     {"copyByHand", ShareText::CopyByHand},
      {"replayShowing", ShareText::ReplayShowing}, {"replayEnded", ShareText::ReplayEnded},
      {"championCode", ShareText::ChampionCaption}, {"panelToggle", ShareText::PanelToggle},
  };
  std::string json = "{";
  for (const auto& [name, text] : named) {
    if (json.size() > 1) json += ",";
    json += JsonString(name) + ":" + JsonString(ShareTextOf(language, text));
  }
  return json + "}";
}

// Plays a replay to its end: ticks reach it, the viewer's Start holds it.
[[noreturn]] void PlayReplay(MessageLoop& loop, PageMainWindow& window, RunRecord record, TraceLines* lines) {
  ReplayViewer viewer(window, std::move(record), lines);
  loop.SetHandler([&](const page::Input& input) {
    if (input.kind == page::InputKind::Start && !loop.BoxOpen()) viewer.StartClicked();
    if (input.kind == page::InputKind::Tick) viewer.Tick();
  });
  viewer.Begin();
  loop.Run();
}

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
  page::ShowSharePanel(SharePanelTexts(language));
  ChampionKeeper keeper(game, loop);
  keeper.Load();

  // Recording: every display call as one line, in valdrim-sim's --trace format.
  RecordLines recordLines;
  TraceLines* const lines = page::Recording() ? &recordLines : nullptr;
  if (std::optional<RunRecord> replay = AskedReplay(loop, language)) PlayReplay(loop, window, std::move(*replay), lines);

  std::unique_ptr<TraceDisplay> trace;
  if (lines) trace = std::make_unique<TraceDisplay>(window, *lines);
  BattleWinners winners(trace ? static_cast<Display&>(*trace) : window, game,
                        [&keeper](int side, const Champion& winner) { keeper.Won(side, winner); });
  game.SetDisplay(winners);

  RunSharing sharing(game);
  loop.SetBetweenCalls([&] { sharing.Answer(); });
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
      case page::InputKind::BringBack:
        if (dialogTakesInput) keeper.BringBack(dialog, input.side, input.row);
        break;
      case page::InputKind::ShareBattle:
        sharing.Ask(RunSharing::What::LastBattle);
        break;
      case page::InputKind::ShareRun:
        sharing.Ask(RunSharing::What::WholeRun);
        break;
      case page::InputKind::BoxYes:
      case page::InputKind::BoxNo:
        break;
    }
  });
  loop.Run();
}
