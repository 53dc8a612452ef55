/*
 * Holds one request at most, a later one replacing an earlier, until Answer clears it and hands
 * the page a replay code, or a note when nothing has begun.
 */
#include "web/RunSharing.h"

#include "frontend/ReplayCode.h"
#include "text/ShareTexts.h"
#include "web/SharePage.h"

namespace vald {

void RunSharing::Answer() {
  const What asked = asked_;
  asked_ = What::Nothing;
  if (asked == What::Nothing) return;
  const RunRecorder& record = game_.record();
  const bool something = asked == What::WholeRun ? record.RunBegun() : record.BattleBegun();
  if (!something) {
    page::ShowShareNote(ShareTextOf(game_.language(), ShareText::NothingToShare));
  } else {
    page::ShowShared(ReplayCode(asked == What::WholeRun ? record.WholeRun() : record.LastBattle()));
  }
}

}  // namespace vald
