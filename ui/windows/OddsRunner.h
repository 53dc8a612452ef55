// Plays the odds of one question at a time on a thread of its own, away from
// the thread that shows the battle, and hands the tally back on the thread that
// asked, between its events: the battle's ticks are never held up by it.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "frontend/Odds.h"

namespace vald {

class OddsRunner : public QObject {
 public:
  using Answered = std::function<void(const OddsTally& tally)>;

  // answered: called on this object's thread with the tally of the last question
  // asked, unless it was cancelled or another was asked since.
  OddsRunner(Answered answered, QObject* parent);
  // Cancels and waits for the threads, which stop between two battles.
  ~OddsRunner() override;

  // Cancels the question being played and plays this one on every core.
  void Ask(const OddsQuestion& question);
  // No answer comes for any question asked so far. Returns at once: the
  // question's thread stops between two battles and is joined once it has.
  void Cancel();
  // A question is being played and not cancelled.
  bool Running() const;
  // Battles played of the question being played.
  uint64_t Done() const;

 private:
  struct Job;

  struct Played {
    std::shared_ptr<Job> job;
    std::thread thread;
  };
  // Joins the threads of cancelled questions that have stopped.
  void JoinStopped();

  Answered answered_;
  std::shared_ptr<Job> job_;
  std::thread thread_;
  std::vector<Played> stopping_;
  // Counts the questions: an answer is handed on only for the newest.
  uint64_t asked_ = 0;
};

}  // namespace vald
