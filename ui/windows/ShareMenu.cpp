// The main window's context menu: a fighter's champion code, the battle's replay
// code, and a replay code to play in a window of its own.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QToolTip>

#include "core/FighterLimits.h"
#include "frontend/ChampionCode.h"
#include "frontend/CodeRefusals.h"
#include "frontend/ReplayCode.h"
#include "text/ShareTexts.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/Picture.h"
#include "ui/windows/ChampionKeeping.h"
#include "ui/windows/MainWindow.h"

namespace vald {
std::optional<std::string> MainWindow::ChampionCodeOf(int side) const {
  const BattleState& s = game_.state();
  if (!RulesCanProduce(s.Fighters[side], s.Digits[side])) return std::nullopt;
  return ChampionCode({s.Fighters[side], s.Digits[side]});
}

void MainWindow::CopyCode(const std::string& code, QPoint where) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(code));
  // Said beside the pointer, without a box: the battle goes on meanwhile.
  QToolTip::showText(where,
                     QString::fromStdString(ShareTextOf(game_.language(), ShareText::Copied)) + QLatin1Char('\n') +
                         QString::fromStdString(code),
                     this);
}

void MainWindow::PlayReplayFromClipboard() {
  const std::string text = QGuiApplication::clipboard()->text().trimmed().toStdString();
  const ReadReplay read = ReadReplayCode(text);
  const Language language = game_.language();
  if (read.problem != CodeProblem::None) {
    ShowMessageBox(this, QString::fromStdString(ReplayRefusal(language, read.problem)),
                   QString::fromStdString(ShareTextOf(language, ShareText::ReplayCaption)), BoxButtons::Ok);
    return;
  }
  // A window of its own, so that this game plays on. The code has been read: it
  // holds only the code's own characters, and it goes as one argument, no shell.
  QProcess::startDetached(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--replay"), QString::fromStdString(ReplayCode(read.record))});
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  const Language language = game_.language();
  const auto text = [language](ShareText t) { return QString::fromStdString(ShareTextOf(language, t)); };
  QMenu menu(this);

  // On a fighter, its own code; elsewhere, the code of the last winner kept.
  std::optional<std::string> champion;
  for (int side = 0; side < 2; ++side) {
    if (fighterImages_[side]->geometry().contains(event->pos())) champion = ChampionCodeOf(side);
  }
  const bool onFighter = fighterImages_[0]->geometry().contains(event->pos()) ||
                         fighterImages_[1]->geometry().contains(event->pos());
  if (!onFighter && keeping_) champion = keeping_->LastWinnerCode();
  QAction* copy = menu.addAction(text(ShareText::CopyChampion));
  copy->setShortcut(QKeySequence(Qt::Key_F2));
  copy->setEnabled(champion.has_value() && !replay_);
  const QPoint where = event->globalPos();
  connect(copy, &QAction::triggered, this, [this, champion, where] { CopyCode(*champion, where); });

  menu.addSeparator();
  const bool canShare = !replay_ && game_.record().BattleBegun();
  QAction* battle = menu.addAction(text(ShareText::ShareBattle));
  battle->setEnabled(canShare);
  connect(battle, &QAction::triggered, this, [this, where] { CopyCode(ReplayCode(game_.record().LastBattle()), where); });
  QAction* run = menu.addAction(text(ShareText::ShareRun));
  run->setEnabled(canShare);
  connect(run, &QAction::triggered, this, [this, where] { CopyCode(ReplayCode(game_.record().WholeRun()), where); });
  menu.addSeparator();
  QAction* play = menu.addAction(text(ShareText::PlayReplay));
  connect(play, &QAction::triggered, this, &MainWindow::PlayReplayFromClipboard);
  menu.exec(event->globalPos());
}

}  // namespace vald
