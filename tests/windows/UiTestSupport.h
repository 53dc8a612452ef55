// What the window tests share: the two windows of one run on a scripted clock, a
// player who answers the digit dialog, one who answers message boxes, one who plays
// the whole program, the moments of a battle and a display that lets a test act at
// them.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/Display.h"
#include "core/Random.h"
#include "../GameTestAccess.h"
#include "frontend/TraceDisplay.h"
#include "ui/windows/DigitDialog.h"
#include "ui/windows/MainWindow.h"

namespace vald::test {

// The main window and its digit dialog, made as the program makes them.
struct Windows {
  explicit Windows(Language language = Language::English, uint32_t clockStart = 0, uint32_t clockStep = 0);

  Session& session() { return main.session(); }
  // The session's game, which a test may set up as no player can.
  Game& game() { return SessionTestAccess::GameOf(main.session()); }
  BattleState& state() { return StateOf(game()); }
  TFighter& fighter(int side) { return state().Fighters[side]; }

  // A declared control by its name; fails the test when it is missing.
  template <typename T>
  T* Control(const char* name) {
    return Find<T>(main, name);
  }
  template <typename T>
  T* DialogControl(const char* name) {
    return Find<T>(data, name);
  }

  SteppingClock clock;
  MainWindow main;
  DigitDialog& data;

 private:
  template <typename T>
  static T* Find(QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
  }
};

// Types ten digits (or any characters) into side's column, box by box, as a player would.
void TypeInto(DigitDialog& dialog, int side, const QString& characters);
// Clicks OK with the mouse.
void PressOK(DigitDialog& dialog);

// Acts at every showing of the dialog, once it runs its modal loop; counts the showings.
class DialogPlayer : public QObject {
 public:
  using Turn = std::function<void(DigitDialog& dialog, int showing)>;
  DialogPlayer(DigitDialog& dialog, Turn turn);
  int showings() const { return showings_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DigitDialog& dialog_;
  Turn turn_;
  int showings_ = 0;
};

// The digits of the simulator's DIGITS list at each showing: first DIGITS 1 and 2,
// then the next one for the loser's column. Returns the player's turn.
DialogPlayer::Turn PlayDigits(std::vector<std::string> digits);

// Sees every tick of a timer before its owner does. before (optional) gets the
// tick's number, from 1; when it returns false the tick is swallowed.
class TickWatch : public QObject {
 public:
  using Before = std::function<bool(int tick)>;
  explicit TickWatch(QTimer& timer, Before before = {});
  int ticks() const { return ticks_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer& timer_;
  Before before_;
  int ticks_ = 0;
};

// Sets the speed as a player would, by typing into the Speed box.
void TypeSpeed(Windows& windows, const char* ms);

// Plays battles in the shown windows at speed 1 from a click on Start, the player
// answering the dialog, and stops before the first tick after the dialog that
// follows the last of them, as valdrim-sim --battles does.
void PlayBattles(Windows& windows, const DialogPlayer& player, int battles);

struct ShownBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  Qt::WindowModality modality;
};

// Answers every message box with a click on `answer`, or on its first button
// when it has no such button, and records it; `before` may act first (and then
// the box is answered only if still open).
class BoxAnswerer {
 public:
  explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok,
                       std::function<void(QMessageBox&)> before = {});
  ~BoxAnswerer();
  const std::vector<ShownBox>& boxes() const { return boxes_; }

 private:
  std::vector<ShownBox> boxes_;
};

// Chooses the action with the text from the widget's context menu, opened at a
// point of the widget; fails the test when there is no such action or it is greyed.
void ChooseFromMenu(QWidget& widget, QPoint at, const QString& text);

// The note over the window, when it shows.
QString NoteShown(MainWindow& window);

// Runs the event loop until stop() is true, checked after every event; fails
// the test if that takes more than a minute (a hang, not a timing check).
void RunUntil(const std::function<bool()>& stop);

// Runs the event loop until a tick of timer that fell due by now has fired, had
// the timer been running: a precise single shot of two intervals, started now,
// fires after every timeout due before it.
void WaitPastADueTick(const QTimer& timer);

// The moments of a battle at which the user can act: inside a tick (which
// processes messages before the action, at its end and after the grave) and
// while one of its boxes or the digit dialog is open.
enum class Moment {
  BetweenTicks,
  BeforeTheAction,
  DuringTheAction,
  AtTheGrave,
  WinnerBox,
  LevelUpBox,
  DigitDialog,
  ErrorBoxOfTheDialog,
  RandomFill,
};

const char* Name(Moment moment);
void PrintTo(Moment moment, std::ostream* out);

// Lets a test act at chosen display calls of the rules, as the user would act at
// that moment of a tick: for as long as it lives it takes the session's trace
// lines, and sees each call as its line, once as the call is made (a question's
// line, with its answer, as it returns) and once when it has returned.
class CallHooks final : public TraceLines {
 public:
  enum class When { Made, Returned };
  using Hook = std::function<void(const std::string& line, When when)>;

  CallHooks(Windows& windows, Hook hook);
  ~CallHooks() override;

  void Line(const std::string& line) override { hook_(line, When::Made); }
  void Returned(const std::string& line) override { hook_(line, When::Returned); }

 private:
  Windows& windows_;
  Hook hook_;
};

// The call a trace line stands for: its first word, as "process" or "grave".
std::string CallOf(const std::string& line);

// Asks the digit question as a click on Start does, with the game's last digits
// and the last battle's winner, and keeps the answer in the game as Start does.
DigitTable AskDigits(Windows& windows);

// Plays the program's windows as they appear, for the start-up and exit tests:
// acts on the main window once it shows, and answers the digit dialog with OK.
class ProgramPlayer : public QObject {
 public:
  explicit ProgramPlayer(std::function<void(MainWindow&)> onMain);
  QString startCaption;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(MainWindow&)> onMain_;
};

}  // namespace vald::test
