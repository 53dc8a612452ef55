// The main window's context menu: a fighter's champion code or a challenge to
// fight it, the battle's or the run's replay code, the odds of the battle being fought, and a replay code to
// play in a window of its own.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

#include "frontend/CodeRefusals.h"
#include "frontend/OddsAsked.h"
#include "frontend/ReplayCode.h"
#include "text/OddsTexts.h"
#include "text/ShareTexts.h"
#include "ui/platform/Picture.h"
#include "ui/platform/WindowNote.h"
#include "ui/windows/CommandLine.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/OddsWindow.h"
#include "ui/windows/PlaceBeside.h"
#include "ui/windows/ReplayWindow.h"

namespace vald {

void MainWindow::CopyCode(const std::string& code, const std::string& said) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(code));
  // Said over the window, without a box: the battle goes on meanwhile.
  note_->Show(QString::fromStdString(said) + QLatin1Char('\n') + QString::fromStdString(code));
}

void MainWindow::CopyChallenge(const std::string& championCode) {
  CopyCode(ChallengeCommand(championCode).toStdString(), ShareTextOf(session_.language(), ShareText::ChallengeCopied));
}

void MainWindow::Share(ShareWhat what) {
  const ShareAnswer answer = session_.Share(what);
  if (answer.code) {
    CopyCode(*answer.code, answer.said);
  } else {
    note_->Show(QString::fromStdString(answer.said));
  }
}

std::vector<MainWindow*> MainWindow::replayWindows() const {
  std::vector<MainWindow*> windows;
  for (const auto& replay : replayWindows_) windows.push_back(&replay->window);
  return windows;
}

void MainWindow::PlayReplayFromClipboard() {
  const std::string text = QGuiApplication::clipboard()->text().trimmed().toStdString();
  ReadReplay read = ReadReplayCode(text);
  if (read.problem != CodeProblem::None) {
    ShowMessage(ReplayRefusal(session_.language(), read.problem),
                ShareTextOf(session_.language(), ShareText::ReplayCaption));
    return;
  }
  // A window of its own, so that this game plays on; a new one each time, as a
  // tick of an earlier replay may still be on the stack.
  auto& replay = *replayWindows_.emplace_back(std::make_unique<ReplayWindow>(session_.language()));
  MainWindow& window = replay.window;
  window.speedBox_->setText(speedBox_->text());
  window.move(PlaceBeside(frameGeometry(), window.frameGeometry().size(), screen()->availableGeometry(),
                          frameGeometry().height() - height()));
  window.show();
  window.session_.PlayReplay(std::move(read.record));
}

bool MainWindow::ShowBattleOdds() {
  const std::optional<OddsQuestion> question = BattleOdds(session_);
  if (!question) return false;
  if (oddsWindow_ == nullptr) {
    oddsWindow_ = new OddsWindow(session_.language(), this);
    oddsWindow_->adjustSize();
    oddsWindow_->move(PlaceBeside(frameGeometry(), oddsWindow_->frameGeometry().size(), screen()->availableGeometry(),
                                  frameGeometry().height() - height()));
  }
  oddsWindow_->show();
  oddsWindow_->Ask(*question);
  return true;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  const Language language = session_.language();
  const auto text = [language](ShareText t) { return QString::fromStdString(ShareTextOf(language, t)); };
  QMenu menu(this);

  // On a fighter, its own code; elsewhere, the code of the last winner.
  std::optional<std::string> champion = session_.LastWinnerCode();
  for (int side = 0; side < 2; ++side) {
    if (fighterImages_[side]->geometry().contains(event->pos())) champion = session_.ChampionCodeOf(side);
  }
  QAction* copy = menu.addAction(text(ShareText::CopyChampion));
  copy->setShortcut(QKeySequence(Qt::Key_F2));
  copy->setEnabled(champion.has_value() && session_.Replay() == ReplayState::None);
  connect(copy, &QAction::triggered, this,
          [this, champion, language] { CopyCode(*champion, ShareTextOf(language, ShareText::Copied)); });
  QAction* challenge = menu.addAction(text(ShareText::Challenge));
  challenge->setEnabled(copy->isEnabled());
  connect(challenge, &QAction::triggered, this, [this, champion] { CopyChallenge(*champion); });

  menu.addSeparator();
  QAction* battle = menu.addAction(text(ShareText::ShareBattle));
  battle->setEnabled(session_.CanShare(ShareWhat::Battle));
  connect(battle, &QAction::triggered, this, [this] { Share(ShareWhat::Battle); });
  QAction* run = menu.addAction(text(ShareText::ShareRun));
  run->setEnabled(session_.CanShare(ShareWhat::Run));
  connect(run, &QAction::triggered, this, [this] { Share(ShareWhat::Run); });
  menu.addSeparator();
  QAction* odds = menu.addAction(QString::fromStdString(OddsTextOf(language, OddsText::Odds)));
  odds->setEnabled(BattleOdds(session_).has_value());
  connect(odds, &QAction::triggered, this, &MainWindow::ShowBattleOdds);
  QAction* play = menu.addAction(text(ShareText::PlayReplay));
  connect(play, &QAction::triggered, this, &MainWindow::PlayReplayFromClipboard);
  menu.exec(event->globalPos());
}

}  // namespace vald
