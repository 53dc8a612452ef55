// The digit dialog: the modal dialog in which the players type each side's ten digits.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "frontend/DigitEntry.h"
#include "frontend/Session.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vald {

class OddsLabel;

class DigitDialog : public QDialog, private DigitBoxes {
  Q_OBJECT

 public:
  // Made hidden, once, with the main window: its captions take the session's
  // language, its Random button rolls through the session, and a box's menu
  // offers the session's kept champions.
  DigitDialog(Session& session, QWidget* parent);

  // Shows the dialog modally with the question's digits, the kept column greyed,
  // and returns the digits it answers once it has closed, however it was closed.
  DigitAnswer Ask(const DigitQuestion& question);

  QLineEdit* digitEdit(int side, int row) const { return digitEdits_[side][row]; }

  // The odds of the battle the dialog is about to start, for its columns as they
  // stand, in a line below them: on once the player asks, for this showing and
  // the later ones, until asked off. Played on a thread of their own, played
  // anew when a column changes, stopped when the dialog closes.
  void ShowOdds(bool on);
  bool OddsShown() const { return oddsOn_; }
  OddsLabel& odds() const { return *odds_; }

  // Where the dialog's menu sends a share of the battle, offered while a
  // challenge's battle has been fought and no other has begun.
  void OfferShare(std::function<void()> shareBattle) { shareBattle_ = std::move(shareBattle); }

  // The close box, Alt+F4 and the window menu's Close: nothing is stored.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Beside the boxes: the odds, on or off.
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Typing and pasting into a digit box, by key or by its context menu.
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
  // A character typed into the box replaces its own, whatever is selected; after a
  // digit the focus moves on to the next open box. False for a key that types nothing.
  bool TypeInto(QLineEdit& box, const QKeyEvent& key);
  // Which side's column the box is in; -1 for none.
  int SideOf(const QLineEdit& box) const;
  // The odds on or off, and the challenge's battle to send back once fought.
  void AddDialogItems(QMenu& menu);
  // A column may have changed: the odds shown are stopped at once and asked
  // anew once the change is whole (a champion brought in sets ten boxes).
  void ColumnsChanged();
  void AskOdds();

  Session& session_;
  DigitEntry entry_;
  QLabel* sideOneLabel_;
  QLabel* sideTwoLabel_;
  QPushButton* okButton_;
  QPushButton* randomButton_;
  std::array<std::array<QLineEdit*, DigitEntry::kRows>, 2> digitEdits_{};
  OddsLabel* odds_;
  QTimer* oddsAgain_;
  bool oddsOn_ = false;
  std::function<void()> shareBattle_;
};

}  // namespace vald
