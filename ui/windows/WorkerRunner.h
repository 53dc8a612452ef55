// Plays one question at a time on a thread of its own (the odds of a battle, a
// league), away from the thread that shows the game, and hands the answer back
// on the thread that asked, between its events: the battle's ticks are never
// held up by it.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "frontend/OddsProgress.h"

namespace vald {

// Play: the question played on every core, watched through the progress;
// nothing when cancelled.
template <typename Question, typename Answer,
          std::optional<Answer> (*Play)(const Question&, unsigned threads, OddsProgress* progress)>
class WorkerRunner : public QObject {
 public:
  using Answered = std::function<void(const Answer& answer)>;

  // answered: called on this object's thread with the answer of the last question
  // asked, unless it was cancelled or another was asked since.
  WorkerRunner(Answered answered, QObject* parent) : QObject(parent), answered_(std::move(answered)) {}
  // Cancels and waits for the threads, which stop between two battles.
  ~WorkerRunner() override {
    Cancel();
    for (Played& played : stopping_) played.thread.join();
  }

  // Cancels the question being played and plays this one on every core.
  void Ask(const Question& question) {
    Cancel();
    job_ = std::make_shared<Job>();
    job_->question = question;
    job_->asked = asked_;
    thread_ = std::thread([this, job = job_] {
      std::optional<Answer> answer = Play(job->question, 0, &job->progress);
      job->finished.store(true);
      if (!answer) return;
      // Queued to this object: the event goes with it, should it be destroyed first.
      QMetaObject::invokeMethod(
          this,
          [this, asked = job->asked, answer = std::move(*answer)] {
            if (asked == asked_) answered_(answer);
          },
          Qt::QueuedConnection);
    });
  }

  // No answer comes for any question asked so far. Returns at once: the
  // question's thread stops between two battles and is joined once it has.
  void Cancel() {
    ++asked_;
    if (job_) job_->progress.Cancel();
    // Not joined here: on a busy machine even one battle a worker may take long
    // enough to hold up the window's next tick.
    if (thread_.joinable()) stopping_.push_back({job_, std::move(thread_)});
    job_.reset();
    JoinStopped();
  }

  // A question is being played and not cancelled.
  bool Running() const { return job_ && !job_->progress.Cancelled() && !job_->finished.load(); }
  // Battles played of the question being played.
  uint64_t Done() const { return job_ ? job_->progress.Done() : 0; }

 private:
  struct Job {
    Question question;
    uint64_t asked = 0;
    OddsProgress progress;
    std::atomic<bool> finished{false};
  };

  struct Played {
    std::shared_ptr<Job> job;
    std::thread thread;
  };

  // Joins the threads of cancelled questions that have stopped.
  void JoinStopped() {
    std::erase_if(stopping_, [](Played& played) {
      if (!played.job->finished.load()) return false;
      played.thread.join();
      return true;
    });
  }

  Answered answered_;
  std::shared_ptr<Job> job_;
  std::thread thread_;
  std::vector<Played> stopping_;
  // Counts the questions: an answer is handed on only for the newest.
  uint64_t asked_ = 0;
};

}  // namespace vald
