// The digit dialog of the page: twenty one-character boxes, OK and Random. It
// answers the rules' question with the digits it kept, as the dialog of the
// windows does, through the same DigitEntry.
#pragma once

#include "frontend/Session.h"
#include "frontend/DigitEntry.h"
#include "web/MessageLoop.h"

namespace vald {

class PageDigitDialog : private DigitBoxes {
 public:
  // Made once, after the language has been chosen: its captions take the
  // session's language, and its Random button has the rules draw each digit.
  PageDigitDialog(Session& session, MessageLoop& loop);

  // Shows the dialog with the question's digits, the kept column greyed, and
  // returns the digits it answers once it has closed, however it was closed.
  DigitAnswer Ask(const DigitQuestion& question);
  bool IsOpen() const { return open_; }

  void Confirm() { entry_.Confirm(); }
  void FillAtRandom() { entry_.FillAtRandom(); }
  // The close box: closes now, or when the Random fill that is running has ended.
  void Close() { entry_.Close(); }
  // Every paste into a box comes here, the browser's own kept from it: a code fills
  // the column, one digit is pasted as the browser would paste it over the box's
  // selected digit, as a tapped or tabbed-into box has it, and any other text is
  // said to be neither.
  void Paste(int side, int row, const std::string& text);
  // A kept champion comes in for side, as a pasted code brings one; a greyed column keeps its fighter.
  void BringChampion(int side, const Champion& champion) { entry_.BringChampion(side, champion); }
  // The columns as they stand, for the odds of the battle the dialog is about to start.
  DigitEntry& entry() { return entry_; }

 private:
  std::optional<int32_t> BoxValue(int side, int row) override;
  void SetBoxText(int side, int row, const std::string& text) override;
  void EnableBox(int side, int row, bool on) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  void ProcessMessages() override;
  void Hide() override;

  const Session& session_;
  MessageLoop& loop_;
  DigitEntry entry_;
  bool open_ = false;
};

}  // namespace vald
