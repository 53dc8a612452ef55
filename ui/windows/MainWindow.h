// The main window. It holds the game for the whole run, shows the two
// fighters, their stats, the status line, the Start button and the speed control,
// and carries out the display calls of the battle rules.
#pragma once

#include <QWidget>
#include <array>

#include "core/Display.h"
#include "core/Game.h"
#include "ui/platform/CloseRequests.h"
#include "ui/platform/Labels.h"
#include "frontend/FighterPictures.h"
#include "frontend/StatRows.h"
#include "text/Title.h"

class QLineEdit;
class QPushButton;
class QTimer;

namespace vald {

class Picture;
struct Pictures;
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

 private:
  void startOrStop();
  void runTick();
  void applySpeed();
  void passRestoreKey(const QKeyEvent& event);

  void CreateSide(int side);
  // Shows the fighter picture as the last display call drew it.
  void ShowFighter(int side, ConstPixelBuffer drawn);

  Game game_;
  DigitDialog* digitDialog_ = nullptr;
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
