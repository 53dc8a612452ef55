// A replay on the page: the run of a replay code played on the main window at
// the viewer's speed. The viewer's Start pauses and resumes the page's timer
// and never reaches the game; the viewer's keys are not the game's either.
#pragma once

#include <optional>
#include <string>

#include "core/ForwardingDisplay.h"
#include "core/RunRecord.h"
#include "frontend/ReplayPlayer.h"
#include "web/MessageLoop.h"
#include "web/PageMainWindow.h"

namespace vald {

// The replay the page's address asks for, read; a code that does not read is
// refused with one message, and nothing is played.
std::optional<RunRecord> AskedReplay(MessageLoop& loop, Language language);

class ReplayViewer final : private ForwardingDisplay {
 public:
  // lines: where the replay's display calls are recorded, if anywhere.
  ReplayViewer(PageMainWindow& window, RunRecord record, TraceLines* lines);

  void Begin();
  void StartClicked();
  void Tick();

 private:
  // The rules' timer and Start caption, as the viewer's pause lets them show.
  void SetTimerOn(bool on) override;
  void SetStartCaption(const std::string& text) override;
  void Show();
  void EndIfOver();

  PageMainWindow& window_;
  ReplayPlayer player_;
  bool rulesTimerOn_ = false;
  std::string rulesCaption_;
  bool paused_ = false;
  bool ended_ = false;
};

}  // namespace vald
