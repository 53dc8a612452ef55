/*
 * Turns typed entries, a meeting count and a seed into a league played in the background, then
 * shows its results in two tables. Run gathers the input into asked_ and hands it to the runner; a
 * timer polls the battles done until ShowResult copies asked_ to shown_ and fills the tables.
 * Watching and copying work from shown_, so they follow the league on display even after the
 * inputs have been edited. Clear empties the tables together with the data behind them, and each
 * new run, refusal or result goes through it first.
 */
#include "ui/windows/LeagueWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <charconv>

#include "frontend/LeagueCode.h"
#include "frontend/LeagueEntries.h"
#include "frontend/LeagueStandings.h"
#include "frontend/LeagueTables.h"
#include "ui/platform/WindowFont.h"
#include "ui/platform/WindowNote.h"
#include "ui/windows/KeptLabel.h"

namespace vald {
namespace {

constexpr int kProgressMs = 100;
constexpr int kEntryLines = 7;

// The seed as a whole number written in decimal, nothing else.
std::optional<uint64_t> ReadSeed(const QString& typed) {
  const std::string text = typed.trimmed().toStdString();
  uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // from_chars takes no sign and stops at the first character that is no digit, so "12x" leaves
  // end short of the text and is refused, as is "-1". 18446744073709551615 is the largest seed
  // that passes; one more sets error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

QTableWidget* Table(const QString& name, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(name);
  // Without edit triggers a double click opens no cell editor, which leaves it free for playing a
  // battle.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

}  // namespace

LeagueWindow::LeagueWindow(const Session& session, Watch watch, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      watch_(std::move(watch)),
      runner_([this](const LeagueResult& result) { ShowResult(result); }, this) {
  setObjectName(QStringLiteral("LeagueWindow"));
  setWindowTitle(Text(LeagueWindowText::League));
  setFont(WindowFont());

  auto* column = new QVBoxLayout(this);
  column->addWidget(new QLabel(Text(LeagueWindowText::Entries), this));
  entries_ = new QPlainTextEdit(this);
  entries_->setObjectName(QStringLiteral("LeagueEntries"));
  entries_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Seven lines of text, the frame above and below, and eight pixels more.
  entries_->setFixedHeight(entries_->fontMetrics().lineSpacing() * kEntryLines + 2 * entries_->frameWidth() + 8);
  column->addWidget(entries_);

  auto* settings = new QHBoxLayout;
  auto* addKept = new QPushButton(Text(LeagueWindowText::AddKept), this);
  addKept->setObjectName(QStringLiteral("LeagueAddKept"));
  connect(addKept, &QPushButton::clicked, this, &LeagueWindow::AddKept);
  settings->addWidget(addKept);
  settings->addStretch();
  settings->addWidget(new QLabel(Text(LeagueWindowText::Meetings), this));
  meetings_ = new QSpinBox(this);
  meetings_->setObjectName(QStringLiteral("LeagueMeetings"));
  meetings_->setRange(1, static_cast<int>(kMostMeetings));
  meetings_->setValue(static_cast<int>(kDefaultMeetings));
  settings->addWidget(meetings_);
  settings->addWidget(new QLabel(Text(LeagueWindowText::Seed), this));
  seed_ = new QLineEdit(QStringLiteral("0"), this);
  seed_->setObjectName(QStringLiteral("LeagueSeed"));
  // The largest 64-bit seed has 20 digits, so 21 digit widths show it whole. This limits the box's
  // width, not what can be typed.
  seed_->setMaximumWidth(seed_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 21);
  settings->addWidget(seed_);
  run_ = new QPushButton(Text(LeagueWindowText::Run), this);
  run_->setObjectName(QStringLiteral("LeagueRun"));
  connect(run_, &QPushButton::clicked, this, &LeagueWindow::Run);
  settings->addWidget(run_);
  column->addLayout(settings);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("LeagueProgress"));
  progress_->hide();
  column->addWidget(progress_);
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(kProgressMs);
  connect(progressTimer_, &QTimer::timeout, this, &LeagueWindow::ShowProgress);

  refusal_ = new QLabel(this);
  refusal_->setObjectName(QStringLiteral("LeagueRefusal"));
  refusal_->setWordWrap(true);
  refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
  refusal_->hide();
  column->addWidget(refusal_);

  standings_ = Table(QStringLiteral("LeagueStandings"), this);
  standings_->setSelectionBehavior(QAbstractItemView::SelectRows);
  standings_->verticalHeader()->hide();
  standings_->setColumnCount(static_cast<int>(kStandingColumns));
  // The captions must keep the order of the cells in a StandingRow, which ShowResult copies across
  // by index.
  standings_->setHorizontalHeaderLabels({Text(LeagueWindowText::Rank), Text(LeagueWindowText::Name),
                                         Text(LeagueWindowText::Wins), Text(LeagueWindowText::Losses),
                                         Text(LeagueWindowText::Share), Text(LeagueWindowText::Rating)});
  // Column 1 is the name: it takes the spare width, overriding the fit to contents that Table sets
  // for all columns.
  standings_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  connect(standings_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { WatchStanding(row); });
  column->addWidget(standings_, 1);

  column->addWidget(new QLabel(Text(LeagueWindowText::HeadToHead), this));
  headToHead_ = Table(QStringLiteral("LeagueHeadToHead"), this);
  connect(headToHead_, &QTableWidget::cellDoubleClicked, this, &LeagueWindow::WatchPair);
  column->addWidget(headToHead_, 1);

  auto* last = new QHBoxLayout;
  last->addWidget(new QLabel(Text(LeagueWindowText::Watch), this), 1);
  auto* copy = new QPushButton(Text(LeagueWindowText::CopyCode), this);
  copy->setObjectName(QStringLiteral("LeagueCopyCode"));
  connect(copy, &QPushButton::clicked, this, &LeagueWindow::CopyCode);
  last->addWidget(copy);
  column->addLayout(last);

  note_ = new WindowNote(this);
  // Comes last because Clear touches the timer, the progress bar, the refusal and both tables made
  // above.
  Clear();
}

QString LeagueWindow::Text(LeagueWindowText text) const {
  return QString::fromStdString(LeagueWindowTextOf(session_.language(), text));
}

void LeagueWindow::AddKept() {
  QString lines;
  for (size_t i = 0; i < session_.Kept().Entries().size(); ++i) {
    const std::optional<Champion> champion = session_.KeptChampion(i);
    if (!champion) continue;
    // The name's colons are its own: the reader takes the line's last colon.
    lines += KeptLabel(session_, i, *champion) + QStringLiteral(": ") +
             QString::fromStdString(session_.Kept().Entries()[i].code) + QLatin1Char('\n');
  }
  // Also the case when there are kept entries but none of them could be read as a champion.
  if (lines.isEmpty()) {
    note_->Show(Text(LeagueWindowText::NoneKept));
    return;
  }
  QString text = entries_->toPlainText();
  // Without this line break the first kept champion would run on from an unfinished last line and
  // spoil both entries.
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  entries_->setPlainText(text + lines);
}

// The running league is cancelled first, or its result could still arrive and replace the refusal
// with standings. Clear hides the refusal label, so the text is set and shown only after it.
void LeagueWindow::Refuse(const std::string& why) {
  runner_.Cancel();
  Clear();
  refusal_->setText(QString::fromStdString(why));
  refusal_->show();
}

// Leaves asked_ and the runner alone: ShowResult calls this and then still needs asked_ to label
// the result.
void LeagueWindow::Clear() {
  progressTimer_->stop();
  progress_->hide();
  refusal_->hide();
  shown_.reset();
  fighters_.clear();
  rowEntries_.clear();
  standings_->setRowCount(0);
  headToHead_->setRowCount(0);
  headToHead_->setColumnCount(0);
}

// Entries and seed are both checked before asked_ changes, so a refusal never leaves it half
// replaced.
void LeagueWindow::Run() {
  const ReadLeague read = ReadLeagueEntries(entries_->toPlainText().toStdString(), session_.language());
  if (!read.refusal.empty()) return Refuse(read.refusal);
  const std::optional<uint64_t> seed = ReadSeed(seed_->text());
  if (!seed) return Refuse(LeagueWindowTextOf(session_.language(), LeagueWindowText::SeedRefused));
  Clear();
  asked_ = {read.entries, static_cast<uint32_t>(meetings_->value()), *seed};
  progress_->setRange(0, static_cast<int>(LeagueBattleCount(asked_)));
  progress_->setValue(0);
  // Fills the text's two places with the progress bar's own marks, which it replaces as it
  // advances: %v with the value and %m with the maximum, such as 40 and 120.
  progress_->setFormat(Text(LeagueWindowText::Running).arg(QStringLiteral("%v"), QStringLiteral("%m")));
  progress_->show();
  progressTimer_->start();
  runner_.Ask(asked_);
}

void LeagueWindow::ShowProgress() { progress_->setValue(static_cast<int>(runner_.Done())); }

void LeagueWindow::ShowResult(const LeagueResult& result) {
  Clear();
  shown_ = asked_;
  fighters_ = result.fighters;
  const LeagueStandings standings = Standings(asked_, result.battles);

  // Row to entry, in standings order: if entry 2 leads, rowEntries_[0] is 2 and a double click on
  // the top row plays that entry's first battle.
  for (const Standing& standing : standings.table) rowEntries_.push_back(standing.entry);
  const std::vector<StandingRow> rows = StandingRows(asked_, standings);
  standings_->setRowCount(static_cast<int>(rows.size()));
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t cell = 0; cell < kStandingColumns; ++cell) {
      const Qt::Alignment alignment = cell == 1 ? Qt::AlignLeft : Qt::AlignRight;
      standings_->setItem(static_cast<int>(row), static_cast<int>(cell), Cell(rows[row][cell], alignment));
    }
  }

  // Rows and columns here stay in the order the entries were given, so their indexes are entry
  // indexes and WatchPair needs no map.
  const int n = static_cast<int>(asked_.entries.size());
  headToHead_->setRowCount(n);
  headToHead_->setColumnCount(n);
  QStringList numbers;
  QStringList named;
  for (int entry = 0; entry < n; ++entry) {
    numbers << QString::number(entry + 1);
    // The name goes in last, so a "%1" typed within a name stays as it is.
    named << QStringLiteral("%1 %2").arg(entry + 1).arg(QString::fromStdString(ShownName(asked_.entries[entry])));
    for (int other = 0; other < n; ++other) {
      headToHead_->setItem(entry, other, Cell(HeadToHeadCell(standings, entry, other), Qt::AlignHCenter));
    }
  }
  headToHead_->setHorizontalHeaderLabels(numbers);
  headToHead_->setVerticalHeaderLabels(named);
}

void LeagueWindow::WatchStanding(int row) {
  // The negative check comes before the cast, which would turn -1 into a huge index.
  if (!shown_ || row < 0 || static_cast<size_t>(row) >= rowEntries_.size()) return;
  watch_(LeagueBattleRecord(*shown_, fighters_, FirstBattleOf(*shown_, rowEntries_[row])));
}

void LeagueWindow::WatchPair(int row, int column) {
  // The diagonal pairs an entry with itself, so there is no battle to play.
  if (!shown_ || row == column || row < 0 || column < 0 || row >= headToHead_->rowCount() ||
      column >= headToHead_->columnCount()) {
    return;
  }
  watch_(LeagueBattleRecord(*shown_, fighters_, FirstBattleBetween(*shown_, row, column)));
}

void LeagueWindow::CopyCode() {
  if (!shown_) {
    note_->Show(Text(LeagueWindowText::NothingToCopy));
    return;
  }
  const QString code = QString::fromStdString(LeagueCode(*shown_));
  QGuiApplication::clipboard()->setText(code);
  note_->Show(Text(LeagueWindowText::Copied) + QLatin1Char('\n') + code);
}

// Clear is not called, so standings already on display stay, with shown_, for when the window
// opens again. A league stopped midway leaves empty tables, since Run cleared them at its start.
void LeagueWindow::hideEvent(QHideEvent* event) {
  runner_.Cancel();
  progressTimer_->stop();
  progress_->hide();
  QWidget::hideEvent(event);
}

}  // namespace vald
