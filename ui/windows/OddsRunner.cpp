#include "ui/windows/OddsRunner.h"

#include <QMetaObject>

namespace vald {

struct OddsRunner::Job {
  OddsQuestion question;
  uint64_t asked = 0;
  OddsProgress progress;
  std::atomic<bool> finished{false};
};

OddsRunner::OddsRunner(Answered answered, QObject* parent) : QObject(parent), answered_(std::move(answered)) {}

OddsRunner::~OddsRunner() {
  Cancel();
  for (Played& played : stopping_) played.thread.join();
}

void OddsRunner::Ask(const OddsQuestion& question) {
  Cancel();
  job_ = std::make_shared<Job>();
  job_->question = question;
  job_->asked = asked_;
  thread_ = std::thread([this, job = job_] {
    const std::optional<OddsTally> tally = PlayOdds(job->question, 0, &job->progress);
    job->finished.store(true);
    if (!tally) return;
    // Queued to this object: the event goes with it, should it be destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, asked = job->asked, tally = *tally] {
          if (asked == asked_) answered_(tally);
        },
        Qt::QueuedConnection);
  });
}

void OddsRunner::Cancel() {
  ++asked_;
  if (job_) job_->progress.Cancel();
  // Not joined here: on a busy machine even one battle a worker may take long
  // enough to hold up the window's next tick.
  if (thread_.joinable()) stopping_.push_back({job_, std::move(thread_)});
  job_.reset();
  JoinStopped();
}

void OddsRunner::JoinStopped() {
  std::erase_if(stopping_, [](Played& played) {
    if (!played.job->finished.load()) return false;
    played.thread.join();
    return true;
  });
}

bool OddsRunner::Running() const { return job_ && !job_->progress.Cancelled() && !job_->finished.load(); }

uint64_t OddsRunner::Done() const { return job_ ? job_->progress.Done() : 0; }

}  // namespace vald
