// Challenges on the desktop: the menu copies a challenge to fight a champion,
// valdrim --challenge takes one up, the friend's champion stands greyed for side
// One in the first digit dialog only, a code that does not read is said once and
// the game plays as always, and once the battle is won it is one step from being
// sent back.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "UiTestSupport.h"
#include "frontend/ChallengeLink.h"
#include "frontend/ChampionCode.h"
#include "frontend/ReplayCode.h"
#include "text/ShareTexts.h"
#include "ui/windows/CommandLine.h"

namespace vald::test {
namespace {

// A Knight of level 3.
constexpr char kChampion[] = "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE";

Champion TheChampion() { return ReadChampionCode(kChampion).champion; }

QString Said(ShareText text) { return QString::fromStdString(ShareTextOf(Language::English, text)); }

struct Column {
  QString digits;
  bool anyOpen = false;
};

Column ColumnOf(DigitDialog& dialog, int side) {
  Column column;
  for (int row = 0; row < DigitEntry::kRows; ++row) {
    column.digits += dialog.digitEdit(side, row)->text();
    column.anyOpen = column.anyOpen || dialog.digitEdit(side, row)->isEnabled();
  }
  return column;
}

QString DigitsOf(const Champion& champion) {
  QString digits;
  for (int32_t digit : champion.digits) digits += QString::number(digit);
  return digits;
}

TEST(ChallengeCommandLine, TakesACodeOrALinkAndNoReplayBeside) {
  const QString program = QStringLiteral("valdrim");
  EXPECT_FALSE(ReadCommandLine({program}).challenge);
  const CommandLine code = ReadCommandLine({program, QStringLiteral("--challenge"), QLatin1String(kChampion)});
  EXPECT_EQ(code.ask, CommandLineAsk::Play);
  EXPECT_EQ(code.challenge, QLatin1String(kChampion));
  const QString link = QString::fromStdString(ChallengeLink("https://example.org/valdrim/", kChampion));
  EXPECT_EQ(ReadCommandLine({program, QStringLiteral("--challenge=") + link}).challenge, link);
  // Read once the window shows, where a damaged code is said in a box.
  EXPECT_EQ(ReadCommandLine({program, QStringLiteral("--challenge"), QStringLiteral("C1-damaged")}).ask,
            CommandLineAsk::Play);
  const CommandLine both = ReadCommandLine({program, QStringLiteral("--challenge"), QLatin1String(kChampion),
                                            QStringLiteral("--replay"),
                                            QStringLiteral("R10M0-10804-CN0BW-FZH00-00000-30000-0002G-QR63")});
  EXPECT_EQ(both.ask, CommandLineAsk::Refused);
  EXPECT_EQ(both.refusal, QStringLiteral("--challenge and --replay do not go together"));
}

TEST(ChallengeCommandLine, TheCopiedCommandCarriesTheCodeAsALinkDoes) {
  const QString command = ChallengeCommand(kChampion);
  EXPECT_EQ(command, QStringLiteral("valdrim --challenge=") + QLatin1String(kChampion));
  EXPECT_EQ(ChallengeCodeIn(command.toStdString()), kChampion);
  // Run at a shell, the command asks for that very challenge.
  QStringList arguments = command.split(QLatin1Char(' '));
  EXPECT_EQ(ReadCommandLine(arguments).challenge, QLatin1String(kChampion));
}

TEST(Challenge, TheFriendsChampionStandsGreyedForSideOneThenIsSentBack) {
  Windows w;
  w.main.show();
  BoxAnswerer answerer;
  ASSERT_TRUE(w.session().Challenge(ChallengeCommand(kChampion).toStdString()));
  std::vector<Column> ones, twos;
  QString noteAtSecond;
  QString shared;
  std::optional<RunRecord> onScreen;
  DialogPlayer player(w.data, [&](DigitDialog& dialog, int showing) {
    ones.push_back(ColumnOf(dialog, 0));
    twos.push_back(ColumnOf(dialog, 1));
    if (showing == 1) {
      TypeInto(dialog, 1, QStringLiteral("9876543210"));
    } else {
      noteAtSecond = NoteShown(w.main);
      // One step from the dialog's menu: this battle's replay code.
      ChooseFromMenu(dialog, QPoint(140, 100), Said(ShareText::ShareBattle));
      shared = QGuiApplication::clipboard()->text();
      onScreen = w.game().record().BattleOnScreen();
      const int loser = dialog.digitEdit(0, 0)->isEnabled() ? 0 : 1;
      TypeInto(dialog, loser, QStringLiteral("5555555555"));
    }
    PressOK(dialog);
  });
  std::optional<TFighter> firstOne;
  TickWatch watch(*w.Control<QTimer>("ActionTimer"), [&](int tick) {
    if (tick == 1) firstOne = w.fighter(0);
    return true;
  });
  PlayBattles(w, player, 1);

  ASSERT_EQ(ones.size(), 2u);
  EXPECT_EQ(ones[0].digits, DigitsOf(TheChampion()));
  EXPECT_FALSE(ones[0].anyOpen);
  EXPECT_TRUE(twos[0].anyOpen);
  ASSERT_TRUE(firstOne.has_value());
  EXPECT_EQ(*firstOne, TheChampion().fighter);
  // Once only: the second dialog is as always, the loser's column open.
  EXPECT_FALSE(w.session().Challenger().has_value());
  EXPECT_NE(ones[1].anyOpen, twos[1].anyOpen);

  EXPECT_EQ(noteAtSecond, Said(ShareText::ChallengeShareBack));
  const ReadReplay read = ReadReplayCode(shared.toStdString());
  ASSERT_EQ(read.problem, CodeProblem::None);
  ASSERT_TRUE(onScreen.has_value());
  EXPECT_EQ(read.record, *onScreen);
  // The next battle has begun: the note is gone.
  EXPECT_NE(NoteShown(w.main), Said(ShareText::ChallengeShareBack));
}

TEST(Challenge, ACodeThatDoesNotReadIsSaidOnceAndTheGamePlaysAsAlways) {
  Windows w;
  w.main.show();
  BoxAnswerer answerer;
  std::string damaged = kChampion;
  damaged[8] = damaged[8] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(w.session().Challenge("valdrim --challenge=" + damaged));
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].caption, Said(ShareText::ChallengeRefused));
  EXPECT_EQ(answerer.boxes()[0].text, Said(ShareText::ChampionDamaged));
  Column one;
  DialogPlayer player(w.data, [&](DigitDialog& dialog, int) {
    one = ColumnOf(dialog, 0);
    PressOK(dialog);
  });
  AskDigits(w);
  EXPECT_TRUE(one.anyOpen);
  EXPECT_EQ(answerer.boxes().size(), 1u);
}

TEST(Challenge, TheMenuCopiesTheLastWinnerAsAChallengeAndSaysSo) {
  Windows w;
  w.main.show();
  BoxAnswerer answerer;
  DialogPlayer player(w.data, PlayDigits({"0123456789", "9876543210"}));
  PlayBattles(w, player, 1);
  ASSERT_TRUE(w.session().LastWinnerCode().has_value());

  ChooseFromMenu(w.main, QPoint(2, 2), Said(ShareText::Challenge));
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(copied, ChallengeCommand(*w.session().LastWinnerCode()));
  EXPECT_EQ(ChallengeCodeIn(copied.toStdString()), w.session().LastWinnerCode());
  EXPECT_EQ(NoteShown(w.main), Said(ShareText::ChallengeCopied) + QLatin1Char('\n') + copied);
}

}  // namespace
}  // namespace vald::test
