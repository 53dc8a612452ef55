// The calls through which the battle rules show what happens and ask for digits.
// The windows carry them out with widgets; the simulator and the tests without a window.
#pragma once

#include <string>

namespace vald {

class Display {
 public:
  virtual ~Display() = default;

  // ActionTimer on or off. While on, the front end calls Game::ActionTimerTimer once per interval.
  virtual void SetTimerOn(bool on) = 0;
  // Left edge of FighterImages[side].
  virtual void SetFighterLeft(int side, int x) = 0;
  // Drawing into FighterImages[side]: pose 0 standing, 1 striking; effect cell 0 to 7.
  virtual void DrawFighter(int side, int pose) = 0;
  virtual void OverlayEffect(int side, int cell) = 0;
  virtual void DrawGrave(int side) = 0;
  // Handle every pending window message, then return. Handlers may call into Game.
  virtual void ProcessMessages() = 0;
  // Texts are UTF-8.
  virtual void SetStatus(const std::string& text) = 0;
  virtual void RefreshStats() = 0;
  virtual void SetValueLabel(int side, int row, const std::string& text) = 0;
  // The Start button: caption, Tag (0 stopped, 1 running) and Click, which runs
  // Game::StartClick at once, as a mouse click would.
  virtual void SetStartCaption(const std::string& text) = 0;
  virtual int StartTag() const = 0;
  virtual void SetStartTag(int tag) = 0;
  virtual void ClickStart() = 0;
  // The modal digit dialog; returns when it has closed. It reads Attacker and stores Digits.
  virtual void ShowDigitDialog() = 0;
  // A modal message box with an OK button and no icon; returns when it is closed.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
};

}  // namespace vald
