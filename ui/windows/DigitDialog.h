// The digit dialog: the modal dialog in which the players type each side's ten digits.
#pragma once

#include <QDialog>
#include <array>

#include "core/Game.h"
#include "frontend/DigitEntry.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vald {

class ChampionKeeping;

class DigitDialog : public QDialog, private DigitBoxes {
  Q_OBJECT

 public:
  // Made hidden, once, after the language has been chosen: its captions take the
  // game's language, and its Random button draws from the game's generator.
  DigitDialog(Game& game, QWidget* parent);

  // Shows the dialog modally with the question's digits, the kept column greyed,
  // and returns the digits it answers once it has closed, however it was closed.
  DigitAnswer Ask(const DigitQuestion& question);

  QLineEdit* digitEdit(int side, int row) const { return digitEdits_[side][row]; }
  // The champions a box's menu offers to bring back; none offers none.
  void SetChampionKeeping(const ChampionKeeping* keeping) { keeping_ = keeping; }

  // The close box, Alt+F4 and the window menu's Close: nothing is stored.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Pasting into a digit box, by key or by its context menu.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<int32_t> BoxValue(int side, int row) override;
  void SetBoxText(int side, int row, const std::string& text) override;
  void EnableBox(int side, int row, bool on) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  void ProcessMessages() override;
  void Hide() override;

  // A pasted code fills the box and the ones below it; false for anything else,
  // which the box pastes as usual (a greyed box takes nothing).
  bool PasteDigits(QLineEdit& box);
  void ShowBoxMenu(QLineEdit& box, const QPoint& globalPos);
  // The kept champions, each to bring in for the box's side.
  void AddKeptChampions(QMenu& menu, int side);
  // Which side's column the box is in; -1 for none.
  int SideOf(const QLineEdit& box) const;

  Game& game_;
  const ChampionKeeping* keeping_ = nullptr;
  DigitEntry entry_;
  QLabel* sideOneLabel_;
  QLabel* sideTwoLabel_;
  QPushButton* okButton_;
  QPushButton* randomButton_;
  std::array<std::array<QLineEdit*, DigitEntry::kRows>, 2> digitEdits_{};
};

}  // namespace vald
