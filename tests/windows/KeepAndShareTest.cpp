// Keeping and sharing on the desktop: the winner of each battle is kept in the
// kept file, brought back from the digit dialog's box menu, copied as a code, and
// a shared battle plays again in the window exactly as it was played.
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sstream>

#include "UiTestSupport.h"
#include "frontend/ChampionCode.h"
#include "frontend/ReplayCode.h"
#include "sim/Simulator.h"
#include "ui/platform/KeptChampionsFile.h"
#include "ui/platform/Picture.h"
#include "ui/windows/ChampionKeeping.h"
#include "ui/windows/CommandLine.h"

namespace vald::test {
namespace {

// The action of the main window's context menu, opened at a point of the window, with the text.
void ChooseFromWindowMenu(Windows& w, QPoint at, const QString& text) {
  bool chosen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == text) {
        EXPECT_TRUE(action->isEnabled()) << text.toStdString();
        action->trigger();
        chosen = true;
      }
    }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.main.mapToGlobal(at));
  QApplication::sendEvent(&w.main, &event);
  EXPECT_TRUE(chosen) << text.toStdString();
}

TEST(KeepChampions, EachWinnerIsKeptAsItWonAndComesBackInTheDialog) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("state/valdrim/champions"));
  Windows w;
  ChampionKeeping keeping(path);
  EXPECT_TRUE(keeping.Load().isEmpty());
  w.main.SetChampionKeeping(&keeping);
  w.data.SetChampionKeeping(&keeping);
  BoxAnswerer answerer;
  auto player = std::make_unique<DialogPlayer>(w.data, PlayDigits({"0123456789", "9876543210", "5555555555"}));
  PlayBattles(w, *player, 3);
  player.reset();

  // Three winners, newest first, each as it stood when it won; the file says the same.
  const LoadedChampions loaded = LoadKeptChampions(path, ReadsAsChampion);
  EXPECT_TRUE(loaded.setAsidePath.isEmpty());
  EXPECT_EQ(loaded.champions, keeping.Kept());
  ASSERT_FALSE(keeping.Kept().Entries().empty());
  EXPECT_LE(keeping.Kept().Entries().size(), 3u);  // a winner that wins again is kept once, as it is now
  EXPECT_EQ(keeping.Kept().Entries().front().code, keeping.LastWinnerCode());

  // The next showing: the loser's column's menu brings the newest champion back.
  const int keptSide = w.game().state().Attacker;
  const int open = 1 - keptSide;
  const Champion champion = ReadChampionCode(keeping.Kept().Entries().front().code).champion;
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
  const DigitAnswer answer = w.data.Ask({w.game().state().Digits, keptSide});
  EXPECT_EQ(answer.champions[open], champion.fighter);
  EXPECT_FALSE(answer.champions[keptSide]);
  EXPECT_EQ(answer.digits[open], champion.digits);
  EXPECT_FALSE(w.data.digitEdit(open, 0)->isEnabled());
}

TEST(KeepChampions, ADamagedFileIsSetAsideAndNothingIsKeptWithKeepingOff) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("champions"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("valdrim-champions 1\n17 C1");
  }
  ChampionKeeping keeping(path);
  const QString setAside = keeping.Load();
  EXPECT_FALSE(setAside.isEmpty());
  EXPECT_TRUE(QFile::exists(setAside));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(keeping.Kept().Entries().empty());

  // Keeping off: the winner is remembered for F2, and no file is written.
  ChampionKeeping off{QString()};
  Windows w;
  w.main.SetChampionKeeping(&off);
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits({"0123456789", "9876543210"}));
  PlayBattles(w, player, 1);
  EXPECT_TRUE(off.LastWinnerCode().has_value());
  EXPECT_TRUE(off.Kept().Entries().empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);  // the set-aside file alone

  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&w.main, Qt::Key_F2);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), *off.LastWinnerCode());
}

TEST(ShareBattles, CopiesAFightersCodeAndTheRunsReplay) {
  Windows w;
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits({"0123456789", "9876543210", "5555555555"}));
  PlayBattles(w, player, 2);

  const QPoint onOne = w.main.fighterImage(0)->geometry().center();
  ChooseFromWindowMenu(w, onOne, QStringLiteral("Copy champion code"));
  const ReadChampion one = ReadChampionCode(QGuiApplication::clipboard()->text().toStdString());
  ASSERT_EQ(one.problem, CodeProblem::None);
  EXPECT_EQ(one.champion.fighter, w.fighter(0));

  ChooseFromWindowMenu(w, QPoint(2, 2), QStringLiteral("Share the whole run"));
  const ReadReplay run = ReadReplayCode(QGuiApplication::clipboard()->text().toStdString());
  ASSERT_EQ(run.problem, CodeProblem::None);
  EXPECT_EQ(run.record, w.game().record().WholeRun());
}

// A replay in the window makes the display calls valdrim-sim --replay makes.
TEST(ShareBattles, TheWindowPlaysAReplayAsTheSimulatorDoes) {
  SimOptions options;
  options.battles = 3;
  options.clock = 1000;
  options.clockStep = 777;
  options.output = SimOutput::Quiet;
  options.codes = true;
  options.digits = {"0123456789", "9876543210", "5555555555"};
  std::ostringstream quiet;
  const SimSummary summary = RunSimulation(options, quiet);
  const std::string code = summary.codeLines.front().substr(std::string("replay ").size());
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
  w.main.PlayReplay(ReadReplayCode(code).record, lines.get());
  EXPECT_TRUE(w.main.windowTitle().endsWith(QStringLiteral(" - Replay")));
  RunUntil([&] { return w.main.ReplayOver(); });
  EXPECT_EQ(shown.str(), simulated.str());
  EXPECT_TRUE(w.main.windowTitle().endsWith(QStringLiteral(" - Replay ended")));
  EXPECT_FALSE(w.Control<QTimer>("ActionTimer")->isActive());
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
  EXPECT_TRUE(damaged.refusal.contains(QStringLiteral("damaged")));
}

}  // namespace
}  // namespace vald::test
