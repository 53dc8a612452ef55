// The digit dialog of the page: twenty one-character boxes, OK and Random. It
// stores the confirmed digits in the game's Digits and reads Attacker at every
// showing, as the dialog of the windows does.
#pragma once

#include "core/Game.h"
#include "web/MessageLoop.h"

namespace vald {

class WebData {
 public:
  // Made once, after the language has been chosen.
  WebData(Game& game, MessageLoop& loop);

  // Shows the dialog and returns when it has closed, however it was closed.
  void ShowModal();
  bool IsOpen() const { return open_; }

  void OKClick();
  void RanClick();
  // The close box: closes now, or when the Random fill that is running has ended.
  void Close();

 private:
  void FormShow();

  Game& game_;
  MessageLoop& loop_;
  bool open_ = false;
  int runningFills_ = 0;
  bool closeAsked_ = false;
};

}  // namespace vald
