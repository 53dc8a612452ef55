#include "web/MessageLoop.h"

namespace vald {

void MessageLoop::Run() {
  for (;;) Handle(page::WaitInput());
}

void MessageLoop::RunUntil(const std::function<bool()>& done) {
  const Deeper deeper(depth_);
  while (!done()) Handle(page::WaitInput());
}

void MessageLoop::ProcessMessages() {
  const Deeper deeper(depth_);
  page::Yield();
  while (const auto input = page::TakeInput()) Handle(*input);
}

bool MessageLoop::ShowBox(const std::string& text, const std::string& caption, bool yesNo) {
  const Deeper deeper(depth_);
  boxAnswers_.push_back(Answer::None);
  page::ShowBox(text, caption, yesNo);
  while (boxAnswers_.back() == Answer::None) Handle(page::WaitInput());
  const bool yes = boxAnswers_.back() == Answer::Yes;
  boxAnswers_.pop_back();
  return yes;
}

void MessageLoop::Handle(const page::Input& input) {
  if (input.kind == page::InputKind::BoxYes || input.kind == page::InputKind::BoxNo) {
    // Only the innermost box is on top to be answered; it may be waiting in an
    // outer loop while a handler runs inside it.
    if (!boxAnswers_.empty() && boxAnswers_.back() == Answer::None) {
      boxAnswers_.back() = input.kind == page::InputKind::BoxYes ? Answer::Yes : Answer::No;
    }
    return;
  }
  if (handler_) handler_(input);
}

}  // namespace vald
