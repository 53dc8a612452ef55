// The main window. It holds the session of one player's game (or a replay) for
// the whole run, shows the two fighters, their stats, the status line, the Start
// button and the speed control, carries out the display calls of the battle
// rules, and passes every input of the player to the session.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Display.h"
#include "frontend/FighterPictures.h"
#include "frontend/Session.h"
#include "frontend/StatRows.h"
#include "ui/platform/CloseRequests.h"
#include "ui/platform/Labels.h"

class QLineEdit;
class QPushButton;
class QTimer;

namespace vald {

class Picture;
struct Pictures;
class DigitDialog;
class OddsWindow;
class UpDown;
class WindowNote;

class MainWindow : public QWidget, public Display, private SessionScreen {
  Q_OBJECT

 public:
  // What closing the window does: the game's window ends the program; a replay's
  // own window only goes.
  enum class Closing { EndsProgram, ClosesWindow };

  // The language has been chosen already; the clock reseeds the game's generator.
  // The window is the session's display from the start, keeping nothing until a
  // shelf is attached.
  MainWindow(Clock& clock, Language language, Closing closing = Closing::EndsProgram);
  ~MainWindow() override;

  Session& session() { return session_; }
  const Session& session() const { return session_; }
  // Made with the window, hidden, with its captions in the window's language.
  DigitDialog& digitDialog() { return *digitDialog_; }
  // Where the winners are kept (none keeps nothing), and where every display call
  // is written as a trace line (none for none). Reads the kept champions, saying
  // so when their text was set aside: call it once the window shows.
  void Attach(ChampionShelf* shelf, TraceLines* lines = nullptr);

  // Run-time controls, for side 0 (One) and 1 (Two).
  Picture* fighterImage(int side) const { return fighterImages_[side]; }
  QLabel* valueLabel(int side, int row) const { return valueLabels_[side][row]; }
  QLabel* captionLabel(int side, int row) const { return captionLabels_[side][row]; }
  Picture* statBar(int side, int row) const { return statBars_[side][row - kFirstBarRow]; }
  int barMaximum(int side, int row) const { return barMaxima_[side][row - kFirstBarRow]; }
  // The replay windows opened from this one's menu, oldest first.
  std::vector<MainWindow*> replayWindows() const;
  // The odds of the battle being fought, as the fighters stand now, in a window
  // beside this one; false, and nothing opens, until both fighters are built.
  bool ShowBattleOdds();
  // Made when the odds are first asked for.
  OddsWindow* oddsWindow() const { return oddsWindow_; }
  // Puts a challenge to fight the champion on the clipboard (the command that
  // takes it up) and shows the player what was copied.
  void CopyChallenge(const std::string& championCode);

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
  struct ReplayWindow;

  // What the window shows beyond the display calls.
  void ReplayChanged() override;
  // Once a challenge's battle is won: how to send it back, until the next battle begins.
  void WinnerChanged() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;

  void applySpeed();
  void passRestoreKey(const QKeyEvent& event);

  void CreateSide(int side);
  // Puts the code on the clipboard and shows the player what was copied.
  void CopyCode(const std::string& code, const std::string& said);
  void Share(ShareWhat what);
  // Plays the replay code on the clipboard in a window of its own, beside this one.
  void PlayReplayFromClipboard();
  // Shows the fighter picture as the last display call drew it.
  void ShowFighter(int side, ConstPixelBuffer drawn);

  Session session_;
  const Closing closing_;
  // The sheets All and Images, the bar texture Progress and the strip Strip.
  const Pictures& pictures_;
  FighterPictures fighterPictures_;

  Label* statusLabel_;
  Label* speedLabel_;
  Picture* strip_;
  QLineEdit* speedBox_;
  UpDown* speedArrows_;
  QPushButton* startButton_;
  QTimer* actionTimer_;
  WindowNote* note_;
  DigitDialog* digitDialog_;
  OddsWindow* oddsWindow_ = nullptr;

  std::array<Picture*, 2> fighterImages_{};
  std::array<std::array<Label*, kStatRows>, 2> valueLabels_{};
  std::array<std::array<Label*, kStatRows>, 2> captionLabels_{};
  std::array<std::array<Picture*, kBarCount>, 2> statBars_{};
  std::array<std::array<int32_t, kBarCount>, 2> barMaxima_{};

  std::vector<std::unique_ptr<ReplayWindow>> replayWindows_;

  // The close button and the task bar end the program also while a box or the
  // digit dialog is open.
  CloseRequestsThroughModalBoxes closeRequests_{*this};
};

}  // namespace vald
