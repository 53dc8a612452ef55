/*
 * Plays a recorded run on the main window, standing between the replay player and the window as
 * the display. The rules' timer and caption calls are remembered here, and Show works out from
 * them and from the paused and ended flags what the window gets. Begin and Tick look for the end
 * after the player has moved on; from then on ticks and clicks do nothing.
 */
#include "web/ReplayViewer.h"

#include "frontend/CodeRefusals.h"
#include "frontend/ReplayCode.h"
#include "text/ShareTexts.h"
#include "web/SharePage.h"

namespace vald {

std::optional<RunRecord> AskedReplay(MessageLoop& loop, Language language) {
  const std::string code = page::ReplayAsked();
  if (code.empty()) return std::nullopt;
  ReadReplay read = ReadReplayCode(code);
  if (read.problem == CodeProblem::None) return std::move(read.record);
  loop.ShowBox(ReplayRefusal(language, read.problem), ShareTextOf(language, ShareText::ReplayCaption), /*yesNo=*/false);
  return std::nullopt;
}

ReplayViewer::ReplayViewer(PageMainWindow& window, RunRecord record, TraceLines* lines)
    : ForwardingDisplay(&window), window_(window), player_(window.game(), std::move(record), *this, lines) {}

void ReplayViewer::Begin() {
  page::ShowReplay(false);
  player_.Begin();
  EndIfOver();
}

void ReplayViewer::StartClicked() {
  if (ended_) return;
  paused_ = !paused_;
  Show();
}

void ReplayViewer::Tick() {
  if (ended_) return;
  player_.Tick();
  EndIfOver();
}

void ReplayViewer::SetTimerOn(bool on) {
  rulesTimerOn_ = on;
  Show();
}

void ReplayViewer::SetStartCaption(const std::string& text) {
  rulesCaption_ = text;
  Show();
}

void ReplayViewer::Show() {
  const bool held = paused_ || ended_;
  // The rules' own setting is kept apart from the pause, so resuming brings back a timer they had
  // on and does not start one they had off.
  window_.SetTimerOn(rulesTimerOn_ && !held);
  // Held, Start is what a click does next; else the rules' own caption, once they have set one.
  if (held) {
    window_.SetStartCaption(window_.game().texts().Ui(kTextStart));
  } else if (!rulesCaption_.empty()) {
    window_.SetStartCaption(rulesCaption_);
  }
}

void ReplayViewer::EndIfOver() {
  if (ended_ || !player_.Over()) return;
  // Set before Show, which stops the timer because of it.
  ended_ = true;
  Show();
  page::ShowReplay(true);
}

}  // namespace vald
