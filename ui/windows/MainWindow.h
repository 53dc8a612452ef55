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
  Picture* fighterImage(int side) const { return FighterImages[side]; }
  QLabel* valueLabel(int side, int row) const { return ValueLabels[side][row]; }
  QLabel* captionLabel(int side, int row) const { return CaptionLabels[side][row]; }
  Picture* statBar(int side, int row) const { return StatBars[side][row - kFirstBarRow]; }
  int barMaximum(int side, int row) const { return barMaxima_[side][row - kFirstBarRow]; }

  // The display calls.
  void SetTimerOn(bool on) override;
  void SetFighterLeft(int side, int x) override;
  void DrawFighter(int side, int pose) override;
  void OverlayEffect(int side, int cell) override;
  void DrawGrave(int side) override;
  void ProcessMessages() override;
  void SetStatus(const std::string& text) override;
  void RefreshStats() override;
  void SetValueLabel(int side, int row, const std::string& text) override;
  void SetStartCaption(const std::string& text) override;
  int StartTag() const override { return startTag_; }
  void SetStartTag(int tag) override { startTag_ = tag; }
  void ClickStart() override;
  void ShowDigitDialog() override;
  void MessageBox(const std::string& text, const std::string& caption) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void StartClick();
  void ActionTimerTimer();
  void SpeedUDChanging();
  void SpeedChange();
  void FormKeyDown(const QKeyEvent& event);
  void SetInterval(int ms);

  void CreateSide(int side);

  Game game_;
  DigitDialog* digitDialog_ = nullptr;
  // The sheets All and Images, the bar texture Progress and the strip Strip.
  const Pictures& pictures_;

  Label* Status;
  Label* SpeedLabel;
  Picture* Strip;
  QLineEdit* Speed;
  UpDown* SpeedUD;
  QPushButton* Start;
  QTimer* ActionTimer;
  int startTag_ = 0;

  std::array<Picture*, 2> FighterImages{};
  std::array<std::array<Label*, kStatRows>, 2> ValueLabels{};
  std::array<std::array<Label*, kStatRows>, 2> CaptionLabels{};
  std::array<std::array<Picture*, kBarCount>, 2> StatBars{};
  std::array<std::array<int32_t, kBarCount>, 2> barMaxima_{};

  // Set once the window is closed: the display calls do nothing from then on, so
  // that a tick or a dialog still on the stack unwinds at once.
  bool closed_ = false;
  // The close button and the task bar end the program also while a box or the
  // digit dialog is open.
  CloseRequestsThroughModalBoxes closeRequests_{*this};
};

}  // namespace vald
