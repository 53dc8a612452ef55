// A display that passes every call on to the window and lets a test act just
// before or just after chosen calls: what the user does at that moment of a tick.
#pragma once

#include <functional>
#include <string>

#include "core/Display.h"

namespace vald::test {

class HookDisplay final : public Display {
 public:
  enum class When { Before, After };
  // call: the display call's name, as "ProcessMessages" or "DrawGrave".
  using Hook = std::function<void(const std::string& call, When when)>;

  HookDisplay(Display& inner, Hook hook) : inner_(inner), hook_(std::move(hook)) {}

  void SetTimerOn(bool on) override { Around("SetTimerOn", [&] { inner_.SetTimerOn(on); }); }
  void SetFighterLeft(int side, int x) override { Around("SetFighterLeft", [&] { inner_.SetFighterLeft(side, x); }); }
  void DrawFighter(int side, int pose) override { Around("DrawFighter", [&] { inner_.DrawFighter(side, pose); }); }
  void OverlayEffect(int side, int cell) override { Around("OverlayEffect", [&] { inner_.OverlayEffect(side, cell); }); }
  void DrawGrave(int side) override { Around("DrawGrave", [&] { inner_.DrawGrave(side); }); }
  void ProcessMessages() override { Around("ProcessMessages", [&] { inner_.ProcessMessages(); }); }
  void SetStatus(const std::string& text) override { Around("SetStatus", [&] { inner_.SetStatus(text); }); }
  void RefreshStats() override { Around("RefreshStats", [&] { inner_.RefreshStats(); }); }
  void SetValueLabel(int side, int row, const std::string& text) override {
    Around("SetValueLabel", [&] { inner_.SetValueLabel(side, row, text); });
  }
  void SetStartCaption(const std::string& text) override { Around("SetStartCaption", [&] { inner_.SetStartCaption(text); }); }
  int StartTag() const override { return inner_.StartTag(); }
  void SetStartTag(int tag) override { Around("SetStartTag", [&] { inner_.SetStartTag(tag); }); }
  void ClickStart() override { Around("ClickStart", [&] { inner_.ClickStart(); }); }
  void ShowDigitDialog() override { Around("ShowDigitDialog", [&] { inner_.ShowDigitDialog(); }); }
  void MessageBox(const std::string& text, const std::string& caption) override {
    Around("MessageBox", [&] { inner_.MessageBox(text, caption); });
  }

 private:
  template <typename Call>
  void Around(const char* name, Call call) {
    hook_(name, When::Before);
    call();
    hook_(name, When::After);
  }

  Display& inner_;
  Hook hook_;
};

}  // namespace vald::test
