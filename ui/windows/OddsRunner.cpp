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

OddsRunner::~OddsRunner() { Cancel(); }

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
  // The workers look between battles: this waits for one battle at most.
  if (thread_.joinable()) thread_.join();
}

bool OddsRunner::Running() const { return job_ && !job_->progress.Cancelled() && !job_->finished.load(); }

uint64_t OddsRunner::Done() const { return job_ ? job_->progress.Done() : 0; }

}  // namespace vald
