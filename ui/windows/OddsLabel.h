// A label that shows the odds of one question, played on a thread of their own:
// what is being played while it is, then each side's share of wins. A new
// question, or none, replaces the old one at once; no answer to an older
// question ever shows.
#pragma once

#include <QLabel>
#include <optional>

#include "frontend/Odds.h"
#include "text/Language.h"
#include "ui/windows/OddsRunner.h"

namespace vald {

class OddsLabel : public QLabel {
 public:
  OddsLabel(Language language, QWidget* parent);

  // Plays the question and shows its odds once played; none says that the
  // columns do not yet name two fighters.
  void Ask(const std::optional<OddsQuestion>& question);
  // Stops the battles being played; the label says nothing.
  void Cancel();

  // The tally shown, once the last question's battles are all played.
  const std::optional<OddsTally>& Shown() const { return shown_; }
  const OddsRunner& runner() const { return runner_; }

 private:
  void Answered(const OddsTally& tally);

  Language language_;
  OddsRunner runner_;
  std::optional<OddsTally> shown_;
};

}  // namespace vald
