// The league window, opened from the main window's menu: the entries typed or
// pasted (and the kept champions added with a button), the meetings and the
// seed, the league played on a thread of its own with a progress bar, then its
// standings and head-to-head. A double click on a standings row or a
// head-to-head cell plays that entry's or that pair's first battle as a replay.
// A refused entry is said with its line and nothing else is shown; closing the
// window or running again stops the league being played, which then shows nothing.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "core/RunRecord.h"
#include "frontend/League.h"
#include "frontend/Session.h"
#include "text/LeagueWindowTexts.h"
#include "ui/windows/LeagueRunner.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace vald {

class WindowNote;

class LeagueWindow : public QWidget {
 public:
  // Plays a battle's record as a replay in a window of its own.
  using Watch = std::function<void(RunRecord record)>;

  // session: the game's, whose kept champions the window adds and whose language it speaks.
  LeagueWindow(const Session& session, Watch watch, QWidget* parent);

  QPlainTextEdit& entries() const { return *entries_; }
  QSpinBox& meetings() const { return *meetings_; }
  QLineEdit& seed() const { return *seed_; }
  QProgressBar& progress() const { return *progress_; }
  // The refused line and why, or an empty text.
  QLabel& refusal() const { return *refusal_; }
  QTableWidget& standings() const { return *standings_; }
  QTableWidget& headToHead() const { return *headToHead_; }
  // The league whose standings show, once one has been played to its end.
  const std::optional<LeagueQuestion>& shown() const { return shown_; }
  bool Running() const { return runner_.Running(); }

  // One line for each kept champion, named by its kept label, after the entries typed.
  void AddKept();
  // Reads the entries, meetings and seed: says what is refused, or plays the
  // league, stopping the one being played.
  void Run();
  // Plays the first battle of the entry on the standings' row, or of the pair of
  // the head-to-head's row and column.
  void WatchStanding(int row);
  void WatchPair(int row, int column);
  // Puts the league shown as a code on the clipboard.
  void CopyCode();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QString Text(LeagueWindowText text) const;
  void Refuse(const std::string& why);
  void Clear();
  void ShowResult(const LeagueResult& result);
  void ShowProgress();

  const Session& session_;
  Watch watch_;
  LeagueRunner runner_;
  LeagueQuestion asked_;
  std::optional<LeagueQuestion> shown_;
  std::vector<FighterEntry> fighters_;
  // The entry on each row of the standings.
  std::vector<size_t> rowEntries_;

  QPlainTextEdit* entries_;
  QSpinBox* meetings_;
  QLineEdit* seed_;
  QPushButton* run_;
  QProgressBar* progress_;
  QTimer* progressTimer_;
  QLabel* refusal_;
  QTableWidget* standings_;
  QTableWidget* headToHead_;
  WindowNote* note_;
};

}  // namespace vald
