// The main window. It holds the game for the whole run, shows the two
// fighters, their stats, the status line, the Start button and the speed control,
// and carries out the display calls of the battle rules.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "core/Display.h"
#include "core/Game.h"
#include "ui/platform/CloseRequests.h"
#include "ui/platform/Labels.h"
#include "frontend/BattleWinners.h"
#include "frontend/FighterPictures.h"
#include "frontend/ReplayPlayer.h"
#include "frontend/StatRows.h"
#include "text/Title.h"

class QLineEdit;
class QPushButton;
class QTimer;

namespace vald {

class Picture;
struct Pictures;
class ChampionKeeping;
class DigitDialog;
class UpDown;


class MainWindow : public QWidget, public Display {
  Q_OBJECT

 public:
  // The language has been chosen already; the clock reseeds the game's generator.
  MainWindow(Clock& clock, Language language);

  Game& game() { return game_; }
  // The digit dialog is made after this window, as its captions need the language;
  // it is given here before Start can be pressed.
  void SetDigitDialog(DigitDialog& dialog) { digitDialog_ = &dialog; }
  // Where the winner of each battle is kept; none keeps nothing.
  void SetChampionKeeping(ChampionKeeping* keeping) { keeping_ = keeping; }
  // The window plays the record again instead of a game of the player's: Start
  // pauses and resumes it, and the title says that it is a replay. lines: where
  // to write its display calls, as the trace writer does (none for none).
  void PlayReplay(const RunRecord& record, TraceLines* lines = nullptr);
  bool ReplayOver() const { return replay_ && replay_->Over(); }

  // Run-time controls, for side 0 (One) and 1 (Two).
  Picture* fighterImage(int side) const { return fighterImages_[side]; }
  QLabel* valueLabel(int side, int row) const { return valueLabels_[side][row]; }
  QLabel* captionLabel(int side, int row) const { return captionLabels_[side][row]; }
  Picture* statBar(int side, int row) const { return statBars_[side][row - kFirstBarRow]; }
  int barMaximum(int side, int row) const { return barMaxima_[side][row - kFirstBarRow]; }

  // The display calls (MainWindowDisplay.cpp).
  void SetFighterLeft(int side, int x) override;
  void DrawFighter(int side, int pose, int fighterClass) override;
  void OverlayEffect(int side, int cell) override;
  void DrawGrave(int side) override;
  void SetStatus(const std::string& text) override;
  void RefreshStats(const TFighter (&fighters)[2]) override;
  void SetValueLabel(int side, int row, const std::string& text) override;
  void SetStartCaption(const std::string& text) override;
  void SetTimerOn(bool on) override;
  void ProcessMessages() override;
  DigitAnswer AskDigits(const DigitQuestion& question) override;
  void MessageBox(const std::string& text, const std::string& caption) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Copying a champion's code, sharing the battle, playing a replay code (ShareMenu.cpp).
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void startOrStop();
  void runTick();
  void applySpeed();
  void passRestoreKey(const QKeyEvent& event);

  void CreateSide(int side);
  // The code of the side's fighter as it stands, when the rules could have made it.
  std::optional<std::string> ChampionCodeOf(int side) const;
  // Puts the code on the clipboard and says so at where, showing it.
  void CopyCode(const std::string& code, QPoint where);
  void PlayReplayFromClipboard();
  void ShowReplayState();
  // Shows the fighter picture as the last display call drew it.
  void ShowFighter(int side, ConstPixelBuffer drawn);

  Game game_;
  DigitDialog* digitDialog_ = nullptr;
  ChampionKeeping* keeping_ = nullptr;
  // Between the rules and the window: keeps each winner before the dialog asks for the next digits.
  BattleWinners winners_;
  std::unique_ptr<ReplayPlayer> replay_;
  // The sheets All and Images, the bar texture Progress and the strip Strip.
  const Pictures& pictures_;
  FighterPictures fighterPictures_;
  // Answers the rules once the window has closed, while a tick still on the stack unwinds.
  ClosedDisplay closedDisplay_;

  Label* statusLabel_;
  Label* speedLabel_;
  Picture* strip_;
  QLineEdit* speedBox_;
  UpDown* speedArrows_;
  QPushButton* startButton_;
  QTimer* actionTimer_;

  std::array<Picture*, 2> fighterImages_{};
  std::array<std::array<Label*, kStatRows>, 2> valueLabels_{};
  std::array<std::array<Label*, kStatRows>, 2> captionLabels_{};
  std::array<std::array<Picture*, kBarCount>, 2> statBars_{};
  std::array<std::array<int32_t, kBarCount>, 2> barMaxima_{};

  // The close button and the task bar end the program also while a box or the
  // digit dialog is open.
  CloseRequestsThroughModalBoxes closeRequests_{*this};
};

}  // namespace vald
