/*
 * Answers the page's league view: it plays the battles between the entered fighters in short
 * slices and reports progress, standings and replays. Ask splits a request into lines and passes
 * it to one private method. Run fills question_, fighters_ and battles_ and plays the first slice;
 * each later "step" goes on from played_, and the standings go out once it reaches the number of
 * battles. An empty fighters_ means there is no league, so Step and Watch do nothing.
 */
#include "web/LeaguePanel.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "frontend/CodeRefusals.h"
#include "frontend/JsonString.h"
#include "frontend/LeagueCode.h"
#include "frontend/LeagueStandings.h"
#include "text/LeagueViewTexts.h"

// Each call reaches the view that site/league.js hands the module as "page.league".
EM_JS(void, web_league_texts, (const char* texts), { Module.page.league.showTexts(JSON.parse(UTF8ToString(texts))); });
EM_JS(void, web_league_refused, (const char* text), { Module.page.league.showRefused(UTF8ToString(text)); });
// The counts cross as doubles, JavaScript's own number type, exact for whole numbers up to 2^53.
EM_JS(void, web_league_progress, (double done, double count), { Module.page.league.showProgress(done, count); });
EM_JS(void, web_league_standing, (int entry, int wins, int losses, double share, double rating),
      { Module.page.league.addStanding(entry, wins, losses, share, rating); });
EM_JS(void, web_league_standings, (const char* json), { Module.page.league.showStandings(JSON.parse(UTF8ToString(json))); });
EM_JS(void, web_league_question, (const char* json), { Module.page.league.showQuestion(JSON.parse(UTF8ToString(json))); });
EM_JS(void, web_league_ask_later, (const char* text), { Module.page.league.askLater(UTF8ToString(text)); });

namespace vald {
namespace {

// A slice of the league: short enough never to hold up the page's next tick.
constexpr double kSliceMs = 8;

// Pairs each name with the LeagueViewText value at the same position: "open" gets the text of
// value 0, "title" that of value 1. The two lists must keep the same order.
std::string TextsJson(Language language) {
  static constexpr const char* kNames[] = {"open", "title", "entries", "addKept", "noneKept", "meetings", "seed",
                                           "run", "close", "rank", "name", "wins", "losses", "share",
                                           "rating", "headToHead", "watchHint", "link", "badNumbers"};
  // Stops the build when only one of the lists grows; it compares counts, not order.
  static_assert(std::size(kNames) == static_cast<size_t>(LeagueViewText::Count));
  std::string json = "{";
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (i > 0) json += ",";
    json += JsonString(kNames[i]) + ":" + JsonString(LeagueViewTextOf(language, static_cast<LeagueViewText>(i)));
  }
  return json + "}";
}

// Takes the text only if all of it is one number that fits the type. "12x" ends too early, " 5"
// does not start with a digit, and for an unsigned type "-1" is refused too.
template <typename Number>
std::optional<Number> ReadNumber(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

std::string NamesJson(const LeagueQuestion& question) {
  std::string json = "[";
  for (const LeagueEntry& entry : question.entries) {
    // A size of 1 is the bracket alone, so the first name gets no comma.
    if (json.size() > 1) json += ",";
    json += JsonString(ShownName(entry));
  }
  return json + "]";
}

// The standings row by row, share and rating as numbers for the page to write;
// then the names, the head-to-head table and the league's code.
void ShowStandings(const LeagueQuestion& question, const LeagueStandings& standings) {
  // These rows go out in the table's order, while the names sent after them keep the order of
  // question.entries.
  for (size_t place = 0; place < standings.table.size(); ++place) {
    const Standing& s = standings.table[place];
    web_league_standing(static_cast<int>(s.entry), static_cast<int>(s.wins), static_cast<int>(s.losses), s.share,
                        s.rating);
  }
  std::string table = "[";
  // Rows {0, 2} and {1, 0} become "[[0,2],[1,0]"; the outer closing bracket is added in the call
  // below.
  for (const std::vector<uint32_t>& row : standings.headToHead) {
    if (table.size() > 1) table += ",";
    std::string cells;
    for (const uint32_t wins : row) cells += (cells.empty() ? "" : ",") + std::to_string(wins);
    table += "[" + cells + "]";
  }
  web_league_standings(("{\"code\":" + JsonString(LeagueCode(question)) + ",\"names\":" + NamesJson(question) +
                        ",\"headToHead\":" + table + "]}")
                           .c_str());
}

}  // namespace

LeaguePanel::LeaguePanel(Session& session, const MessageLoop& loop) : session_(session), loop_(loop) {
  web_league_texts(TextsJson(session.language()).c_str());
}

void LeaguePanel::Ask(const std::string& text) {
  // The first lines say what, and with what; the rest (run's entries) goes whole.
  size_t at = 0;
  // Takes the next line and moves past its break. "watch\n3\n-1" gives "watch", "3" and "-1". Both
  // ends are held to the text's size, so a missing line reads as empty and substr never starts
  // beyond the end.
  auto line = [&] {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string taken = text.substr(at, end - at);
    at = std::min(end + 1, text.size());
    return taken;
  };
  const std::string what = line();
  const std::string first = line();
  if (what == "run") {
    const std::string seed = line();
    Run(first, seed, text.substr(at));
  } else if (what == "step") {
    Step();
  } else if (what == "watch") {
    const std::string other = line();
    if (loop_.Nested()) {
      // The rules are in the middle of a call: the replay takes the game over once they return.
      web_league_ask_later(text.c_str());
      return;
    }
    // No entry has the index -2, so an entry that does not read finds no battle.
    Watch(ReadNumber<int>(first).value_or(-2), ReadNumber<int>(other).value_or(-2));
  } else if (what == "read") {
    Read(first);
  } else if (what == "kept") {
    Kept();
  }
}

void LeaguePanel::Run(const std::string& meetings, const std::string& seed, const std::string& entries) {
  // Cleared first, so that after a refusal there is no league left to step or watch.
  fighters_.clear();
  const std::optional<uint32_t> meetingsRead = ReadNumber<uint32_t>(meetings);
  const std::optional<uint64_t> seedRead = ReadNumber<uint64_t>(seed);
  if (!meetingsRead || *meetingsRead < 1 || *meetingsRead > kMostMeetings || !seedRead) {
    web_league_refused(LeagueViewTextOf(session_.language(), LeagueViewText::BadNumbers).c_str());
    return;
  }
  ReadLeague read = ReadLeagueEntries(entries, session_.language());
  if (!read.refusal.empty()) {
    web_league_refused(read.refusal.c_str());
    return;
  }
  question_ = LeagueQuestion{std::move(read.entries), *meetingsRead, *seedRead};
  fighters_ = LeagueFighters(question_);
  // One slot for each battle from the start, so that played_ is both the count of battles done and
  // the index of the next.
  battles_.assign(static_cast<size_t>(LeagueBattleCount(question_)), BattleOutcome{});
  played_ = 0;
  arena_.emplace();
  Step();
}

void LeaguePanel::Step() {
  // Also keeps arena_ from being used before Run makes it or after the last battle has released
  // it.
  if (fighters_.empty() || played_ == battles_.size()) return;
  const double until = emscripten_get_now() + kSliceMs;
  // At least one battle is played even if the time is already up, so every step makes progress;
  // the clock is read only between battles, so a long one can overrun the slice.
  do {
    battles_[played_] = PlayLeagueBattle(question_, fighters_, *arena_, played_);
    ++played_;
  } while (played_ < battles_.size() && emscripten_get_now() < until);
  web_league_progress(static_cast<double>(played_), static_cast<double>(battles_.size()));
  if (played_ == battles_.size()) {
    arena_.reset();
    ShowStandings(question_, Standings(question_, battles_));
  }
}

// Scans in playing order and stops at the first win. If entry 2 lost battle 4 to entry 5 and won
// battle 9 against it, battle 9 is shown; without that win, battle 4.
void LeaguePanel::Watch(int entry, int other) {
  if (fighters_.empty() || played_ != battles_.size()) return;
  // The first battle the entry won against the other (or anyone), else its first against them.
  std::optional<uint64_t> chosen;
  for (size_t battle = 0; battle < battles_.size(); ++battle) {
    const LeagueBattle at = LeagueBattleAt(question_, battle);
    for (int side = 0; side < 2; ++side) {
      const bool ours = static_cast<int>(at.entries[side]) == entry;
      const bool theirs = other < 0 || static_cast<int>(at.entries[1 - side]) == other;
      if (!ours || !theirs) continue;
      // The winner is a side, 0 or 1, not an entry's index.
      if (battles_[battle].winner == side) {
        session_.PlayReplay(LeagueBattleRecord(question_, fighters_, battle));
        return;
      }
      if (!chosen) chosen = battle;
    }
  }
  if (chosen) session_.PlayReplay(LeagueBattleRecord(question_, fighters_, *chosen));
}

// Only hands the page the league that the code describes. question_ and battles_ stay as they are,
// so the last league played can still be watched.
void LeaguePanel::Read(const std::string& code) {
  const ReadLeagueLink read = ReadLeagueCode(code);
  if (read.problem != CodeProblem::None) {
    web_league_refused(ChampionRefusal(session_.language(), read.problem).c_str());
    return;
  }
  std::string lines;
  for (const LeagueEntry& entry : read.question.entries) lines += LeagueEntryLine(entry) + "\n";
  // The seed goes as a string: it has 64 bits, and a JavaScript number would round many values
  // above 2^53.
  web_league_question(("{\"entries\":" + JsonString(lines) + ",\"meetings\":" + std::to_string(read.question.meetings) +
                       ",\"seed\":" + JsonString(std::to_string(read.question.seed)) + "}")
                          .c_str());
}

void LeaguePanel::Kept() {
  std::string lines;
  for (const KeptChampion& entry : session_.Kept().Entries()) lines += entry.code + "\n";
  web_league_question(("{\"kept\":" + JsonString(lines) + "}").c_str());
}

}  // namespace vald
