// A display that passes every call on to another: the base of the displays that
// stand between the rules and a front end to watch or steer the calls.
#pragma once

#include "Display.h"

namespace vald {

// A derived class overrides just the calls it wants to see and reaches the wrapped display through
// inner() to pass them on; a call it leaves alone goes straight through with its arguments and
// result unchanged.
class ForwardingDisplay : public Display {
 public:
  // Without an argument the pointer stays null, and every forwarder below dereferences it
  // unchecked, so SetInner has to run before the first display call.
  explicit ForwardingDisplay(Display* inner = nullptr) : inner_(inner) {}

  void SetInner(Display& inner) { inner_ = &inner; }

  void SetFighterLeft(int side, int x) override { inner_->SetFighterLeft(side, x); }
  void DrawFighter(int side, int pose, int fighterClass) override { inner_->DrawFighter(side, pose, fighterClass); }
  void OverlayEffect(int side, int cell) override { inner_->OverlayEffect(side, cell); }
  void DrawGrave(int side) override { inner_->DrawGrave(side); }
  void SetStatus(const std::string& text) override { inner_->SetStatus(text); }
  void RefreshStats(const TFighter (&fighters)[2]) override { inner_->RefreshStats(fighters); }
  void SetValueLabel(int side, int row, const std::string& text) override { inner_->SetValueLabel(side, row, text); }
  void SetStartCaption(const std::string& text) override { inner_->SetStartCaption(text); }
  void SetTimerOn(bool on) override { inner_->SetTimerOn(on); }
  void NoteTick() override { inner_->NoteTick(); }
  void NoteStartClick() override { inner_->NoteStartClick(); }
  void NoteStartTag(int tag) override { inner_->NoteStartTag(tag); }
  void ProcessMessages() override { inner_->ProcessMessages(); }
  DigitAnswer AskDigits(const DigitQuestion& question) override { return inner_->AskDigits(question); }
  void MessageBox(const std::string& text, const std::string& caption) override { inner_->MessageBox(text, caption); }

 protected:
  Display& inner() { return *inner_; }

 private:
  // Not owned: nothing here deletes it, so the display must live as long as calls can arrive, or
  // be replaced through SetInner first.
  Display* inner_;
};

}  // namespace vald
