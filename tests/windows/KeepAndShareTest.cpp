// Keeping and sharing on the desktop: the winner of each battle is kept in the
// kept file as it wins, brought back from the digit dialog's box menu, copied as
// a code with a note the player sees, and a shared battle plays again, in the
// window or in one of its own, exactly as it was played.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sstream>

#include "UiTestSupport.h"
#include "frontend/ChampionCode.h"
#include "frontend/ReplayCode.h"
#include "sim/Simulator.h"
#include "text/ShareTexts.h"
#include "ui/platform/KeptChampionsFile.h"
#include "ui/platform/Picture.h"
#include "ui/windows/ChampionKeeping.h"
#include "ui/windows/CommandLine.h"
#include "ui/windows/PlaceBeside.h"

namespace vald::test {
namespace {

// The kept file's list as it stands; nothing when there is no whole list.
std::optional<KeptChampions> KeptInFile(const QString& path) {
  const std::optional<std::string> text = ReadKeptText(path);
  if (!text) return std::nullopt;
  return KeptChampions::Parse(*text, ReadsAsChampion);
}

// A three-battle run of the simulator, and its replay code.
std::string SimulatedReplayCode() {
  SimOptions options;
  options.battles = 3;
  options.clock = 1000;
  options.clockStep = 777;
  options.output = SimOutput::Quiet;
  options.codes = true;
  options.digits = {"0123456789", "9876543210", "5555555555"};
  std::ostringstream quiet;
  const SimSummary summary = RunSimulation(options, quiet);
  return summary.codeLines.front().substr(std::string("replay ").size());
}

TEST(KeepChampions, EachWinnerIsKeptAsItWonBeforeAnyBoxAndComesBackInTheDialog) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("state/valdrim/champions"));
  Windows w;
  ChampionKeeping keeping(path);
  w.main.Attach(&keeping);
  // At each battle's first box the winner is in the file already.
  std::vector<size_t> keptAtBoxes;
  BoxAnswerer answerer(QMessageBox::Ok, [&](QMessageBox&) {
    const std::optional<KeptChampions> kept = KeptInFile(path);
    keptAtBoxes.push_back(kept ? kept->Entries().size() : 0);
  });
  auto player = std::make_unique<DialogPlayer>(w.data, PlayDigits({"0123456789", "9876543210", "5555555555"}));
  PlayBattles(w, *player, 3);
  player.reset();
  ASSERT_FALSE(keptAtBoxes.empty());
  EXPECT_GE(keptAtBoxes.front(), 1u);

  // The winners, newest first, each fighter once, as it stands now; the file says the same.
  const std::optional<KeptChampions> inFile = KeptInFile(path);
  ASSERT_TRUE(inFile.has_value());
  EXPECT_EQ(*inFile, w.session().Kept());
  ASSERT_FALSE(w.session().Kept().Entries().empty());
  EXPECT_LE(w.session().Kept().Entries().size(), 3u);
  EXPECT_EQ(w.session().Kept().Entries().front().code, w.session().LastWinnerCode());

  // The next showing: the loser's column's menu brings the newest champion back.
  const int keptSide = w.state().Attacker;
  const int open = 1 - keptSide;
  const Champion champion = ReadChampionCode(w.session().Kept().Entries().front().code).champion;
  DialogPlayer bringer(w.data, [&](DigitDialog& d, int) {
    QLineEdit* box = d.digitEdit(open, 0);
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QMenu* bringBack = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Bring back a kept champion")) bringBack = action->menu();
      }
      ASSERT_NE(bringBack, nullptr);
      ASSERT_FALSE(bringBack->actions().isEmpty());
      EXPECT_TRUE(bringBack->actions().front()->text().startsWith(QStringLiteral("Level ")));
      bringBack->actions().front()->trigger();
      menu->close();
      PressOK(d);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), box->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(box, &event);
  });
  const DigitAnswer answer = w.data.Ask({w.state().Digits, keptSide});
  EXPECT_EQ(answer.champions[open], champion);
  EXPECT_FALSE(answer.champions[keptSide]);
  EXPECT_EQ(answer.digits[open], champion.digits);
  EXPECT_FALSE(w.data.digitEdit(open, 0)->isEnabled());
}

// The texts of the bring-back menu of a box of side One, at the next showing.
QStringList BringBackTexts(Windows& w) {
  QStringList texts;
  DialogPlayer looker(w.data, [&](DigitDialog& d, int) {
    QLineEdit* box = d.digitEdit(0, 0);
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) {
        if (action->menu() == nullptr) continue;
        for (QAction* entry : action->menu()->actions()) texts << entry->text();
      }
      menu->close();
      d.close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), box->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(box, &event);
  });
  w.data.Ask({w.state().Digits, kNobody});
  return texts;
}

TEST(KeepChampions, ADamagedFileIsSetAsideAndNothingIsKeptWithKeepingOff) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("champions"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("valdrim-champions 1\n17 C1");
  }
  {
    Windows w;
    ChampionKeeping keeping(path);
    BoxAnswerer answerer;
    w.main.Attach(&keeping);
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].caption, QStringLiteral("Kept champions"));
    const QString setAside = answerer.boxes()[0].text.section(QLatin1Char('\n'), 1);
    EXPECT_TRUE(setAside.startsWith(path + QStringLiteral(".damaged-"))) << setAside.toStdString();
    EXPECT_TRUE(QFile::exists(setAside));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(w.session().Kept().Entries().empty());
    EXPECT_EQ(BringBackTexts(w), QStringList{QStringLiteral("No champion kept yet")});
  }

  // Keeping off (no shelf): the winner is remembered for F2, no file is written,
  // and the menu says keeping is off.
  Windows w;
  BoxAnswerer answerer;
  auto player = std::make_unique<DialogPlayer>(w.data, PlayDigits({"0123456789", "9876543210"}));
  PlayBattles(w, *player, 1);
  player.reset();
  ASSERT_TRUE(w.session().LastWinnerCode().has_value());
  EXPECT_TRUE(w.session().Kept().Entries().empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);  // the set-aside file alone
  EXPECT_EQ(BringBackTexts(w), QStringList{QStringLiteral("Keeping champions is off")});

  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&w.main, Qt::Key_F2);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), *w.session().LastWinnerCode());
  EXPECT_EQ(NoteShown(w.main),
            QStringLiteral("The code was copied.\n") + QString::fromStdString(*w.session().LastWinnerCode()));
}

TEST(ShareBattles, CopiesAFightersCodeAndTheRunsReplayAndSaysSo) {
  Windows w;
  w.main.show();
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits({"0123456789", "9876543210", "5555555555"}));
  PlayBattles(w, player, 2);

  const QPoint onOne = w.main.fighterImage(0)->geometry().center();
  ChooseFromMenu(w.main, onOne, QStringLiteral("Copy champion code"));
  const QString champion = QGuiApplication::clipboard()->text();
  const ReadChampion one = ReadChampionCode(champion.toStdString());
  ASSERT_EQ(one.problem, CodeProblem::None);
  EXPECT_EQ(one.champion.fighter, w.fighter(0));
  EXPECT_EQ(NoteShown(w.main), QStringLiteral("The code was copied.\n") + champion);

  ChooseFromMenu(w.main, QPoint(2, 2), QStringLiteral("Share the whole run"));
  const QString runCode = QGuiApplication::clipboard()->text();
  const ReadReplay run = ReadReplayCode(runCode.toStdString());
  ASSERT_EQ(run.problem, CodeProblem::None);
  EXPECT_EQ(run.record, w.game().record().WholeRun());
  EXPECT_EQ(NoteShown(w.main), QStringLiteral("The code was copied.\n") + runCode);
  // The note goes by itself after a few seconds.
  RunUntil([&] { return NoteShown(w.main).isEmpty(); });
}

// Plays the code in new windows to its end; returns the fighters as it left them.
std::array<TFighter, 2> FightersAtTheEnd(const std::string& code) {
  Windows w;
  w.main.show();
  TypeSpeed(w, "1");
  BoxAnswerer answerer;
  EXPECT_TRUE(w.session().PlayReplay(code));
  RunUntil([&] { return w.session().Replay() == ReplayState::Ended; });
  return {w.fighter(0), w.fighter(1)};
}

// Paused mid-battle, "this battle" is the one on screen, up to the moment shared.
TEST(ShareBattles, ThisBattleIsTheOneOnScreen) {
  Windows w;
  w.main.show();
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits({"0123456789", "9876543210", "5555555555"}));
  PlayBattles(w, player, 2);
  // The third battle goes on a few actions, then Stop.
  QTimer* timer = w.Control<QTimer>("ActionTimer");
  TickWatch watch(*timer);
  timer->start();
  RunUntil([&] { return watch.ticks() >= 5; });
  QTest::mouseClick(w.Control<QPushButton>("Start"), Qt::LeftButton);
  ASSERT_EQ(w.game().StartTag(), 0);
  const TFighter one = w.fighter(0), two = w.fighter(1);

  ChooseFromMenu(w.main, QPoint(2, 2), QStringLiteral("Share this battle"));
  const std::string code = QGuiApplication::clipboard()->text().toStdString();
  EXPECT_EQ(ReadReplayCode(code).record, w.game().record().BattleOnScreen());
  const std::array<TFighter, 2> replayed = FightersAtTheEnd(code);
  EXPECT_EQ(replayed[0], one);
  EXPECT_EQ(replayed[1], two);
}

// A replay in the window makes the display calls valdrim-sim --replay makes; at
// its end the window says what Start does now, and Start begins a game of the
// player's own.
TEST(ShareBattles, TheWindowPlaysAReplayAsTheSimulatorDoesThenStartPlays) {
  const std::string code = SimulatedReplayCode();
  SimOptions replay;
  replay.output = SimOutput::Trace;
  replay.replay = code;
  std::ostringstream simulated;
  RunSimulation(replay, simulated);

  Windows w;
  BoxAnswerer answerer;
  std::ostringstream shown;
  const auto lines = LinesTo(shown);
  w.main.show();
  TypeSpeed(w, "1");
  w.main.Attach(nullptr, lines.get());
  ASSERT_TRUE(w.session().PlayReplay(code));
  EXPECT_TRUE(w.main.windowTitle().endsWith(QStringLiteral(" - Replay")));
  EXPECT_TRUE(NoteShown(w.main).isEmpty());
  RunUntil([&] { return w.session().Replay() == ReplayState::Ended; });
  EXPECT_EQ(shown.str(), simulated.str());
  EXPECT_TRUE(w.main.windowTitle().endsWith(QStringLiteral(" - Replay ended")));
  EXPECT_FALSE(w.Control<QTimer>("ActionTimer")->isActive());
  const QString next = QStringLiteral("Replay ended. Start begins a game of your own.");
  EXPECT_EQ(NoteShown(w.main), next);
  EXPECT_EQ(w.Control<QPushButton>("Start")->toolTip(), next);

  DialogPlayer player(w.data, PlayDigits({"1111111111", "2222222222"}));
  QTest::mouseClick(w.Control<QPushButton>("Start"), Qt::LeftButton);
  EXPECT_EQ(player.showings(), 1);
  EXPECT_EQ(w.session().Replay(), ReplayState::None);
  EXPECT_FALSE(w.main.windowTitle().contains(QStringLiteral("Replay")));
  EXPECT_TRUE(NoteShown(w.main).isEmpty());
  EXPECT_TRUE(w.Control<QPushButton>("Start")->toolTip().isEmpty());
  EXPECT_EQ(w.game().StartTag(), 1);
  EXPECT_EQ(w.state().Digits[0][0], 1);
  EXPECT_EQ(w.state().Digits[1][9], 2);
}

// "Play a replay code" opens a window of its own in this process, in this
// window's language, beside it; the game here plays on, and that window closes alone.
TEST(ShareBattles, AReplayCodePlaysInAWindowOfItsOwn) {
  const std::string code = SimulatedReplayCode();
  Windows w(Language::Chinese);
  w.main.show();
  BoxAnswerer answerer;
  QGuiApplication::clipboard()->setText(QString::fromStdString("  " + code + "\n"));
  ChooseFromMenu(w.main, QPoint(2, 2), QString::fromStdString(ShareTextOf(Language::Chinese, ShareText::PlayReplay)));
  ASSERT_EQ(w.main.replayWindows().size(), 1u);
  MainWindow& replay = *w.main.replayWindows().front();
  EXPECT_TRUE(replay.isVisible());
  EXPECT_EQ(replay.session().language(), Language::Chinese);
  EXPECT_EQ(replay.session().Replay(), ReplayState::Playing);
  EXPECT_TRUE(replay.windowTitle().endsWith(QString::fromUtf8(" - 重播")));
  // Beside this window, or where this one's title bar still shows (PlaceBesideTest).
  const QRect here = w.main.frameGeometry(), there = replay.frameGeometry();
  EXPECT_EQ(there.topLeft(), PlaceBeside(here, there.size(), w.main.screen()->availableGeometry(),
                                         here.height() - w.main.height()));
  EXPECT_TRUE(!there.intersects(here) || there.top() > here.top());
  EXPECT_TRUE(answerer.boxes().empty());  // no language prompt, no help
  EXPECT_EQ(w.session().Replay(), ReplayState::None);

  replay.findChild<QLineEdit*>(QStringLiteral("Speed"))->setText(QStringLiteral("1"));
  RunUntil([&] { return replay.session().Replay() == ReplayState::Ended; });
  EXPECT_TRUE(replay.windowTitle().endsWith(QString::fromUtf8(" - 重播結束")));
  replay.close();
  EXPECT_FALSE(replay.isVisible());
  EXPECT_TRUE(w.main.isVisible());
  // The program did not end: a new loop runs until it is told to end.
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  RunUntil([&] { return ran; });
  EXPECT_TRUE(ran);
}

TEST(ShareBattles, ACodeThatDoesNotReadOpensNoWindowAndSaysWhy) {
  Windows w;
  w.main.show();
  BoxAnswerer answerer;
  std::string code = SimulatedReplayCode();
  code[7] = code[7] == '7' ? '8' : '7';
  QGuiApplication::clipboard()->setText(QString::fromStdString(code));
  ChooseFromMenu(w.main, QPoint(2, 2), QStringLiteral("Play a replay code"));
  EXPECT_TRUE(w.main.replayWindows().empty());
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].caption, QStringLiteral("Replay"));
  EXPECT_TRUE(answerer.boxes()[0].text.contains(QStringLiteral("damaged")));
}

TEST(ShareBattles, TheCommandLineTakesAReplayAndKeepingOff) {
  const QString program = QStringLiteral("valdrim");
  const CommandLine none = ReadCommandLine({program});
  EXPECT_TRUE(none.keep);
  EXPECT_FALSE(none.replay);
  EXPECT_FALSE(ReadCommandLine({program, QStringLiteral("--no-keep")}).keep);
  const CommandLine replay =
      ReadCommandLine({program, QStringLiteral("--replay"), QStringLiteral("R10M0-10804-CN0BW-FZH00-00000-30000-0002G-QR63")});
  EXPECT_EQ(replay.ask, CommandLineAsk::Play);
  EXPECT_TRUE(replay.replay);
  const CommandLine damaged =
      ReadCommandLine({program, QStringLiteral("--replay"), QStringLiteral("R10M0-10804-CN0BW-FZH00-00000-30000-0002G-QR64")});
  EXPECT_EQ(damaged.ask, CommandLineAsk::Refused);
  EXPECT_EQ(damaged.refusal, QStringLiteral("--replay: the code is damaged or no replay code"));
}

}  // namespace
}  // namespace vald::test
