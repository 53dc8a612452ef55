// Plays the odds of one question at a time on a thread of its own, away from
// the thread that shows the battle, and hands the tally back on the thread that
// asked, between its events: the battle's ticks are never held up by it.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <thread>

#include "frontend/Odds.h"

namespace vald {

class OddsRunner : public QObject {
 public:
  using Answered = std::function<void(const OddsTally& tally)>;

  // answered: called on this object's thread with the tally of the last question
  // asked, unless it was cancelled or another was asked since.
  OddsRunner(Answered answered, QObject* parent);
  // Cancels and waits for the thread, which stops between two battles.
  ~OddsRunner() override;

  // Cancels the question being played and plays this one on every core.
  void Ask(const OddsQuestion& question);
  // No answer comes for any question asked so far.
  void Cancel();
  // A question is being played and not cancelled.
  bool Running() const;
  // Battles played of the question being played.
  uint64_t Done() const;

 private:
  struct Job;

  Answered answered_;
  std::shared_ptr<Job> job_;
  std::thread thread_;
  // Counts the questions: an answer is handed on only for the newest.
  uint64_t asked_ = 0;
};

}  // namespace vald
