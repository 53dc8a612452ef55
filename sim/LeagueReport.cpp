/*
 * Reads a league's entries into a question to play, and prints the league once played.
 * ReadLeagueOf takes the whole input into one string before ReadLeagueEntries parses it, and adds
 * the meetings and the seed from the options. WriteLeague works out the standings once and hands
 * them to one of three writers, so text, JSON and CSV show the same league. Indices count from 0
 * inside and from 1 in print; for the battle list, LineOf makes that shift for the three writers
 * alike.
 */
#include "LeagueReport.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "frontend/FixedText.h"
#include "frontend/JsonString.h"
#include "frontend/LeagueStandings.h"
#include "frontend/ReplayCode.h"

namespace vald {
namespace {

// Text as wide as the column or wider comes back whole, so a long number pushes its line to the
// right rather than losing digits. The test also keeps the unsigned width - text.size() from
// wrapping round. Right("42", 4) puts two spaces before the 42.
std::string Right(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Right(uint64_t number, size_t width) { return Right(std::to_string(number), width); }

std::string Rating(double rating) { return Fixed(rating, 0); }

// A field of comma-separated values: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    // A quote inside the field is doubled, so that a reader can tell it from the closing one: a"b
    // becomes "a""b".
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

// A battle as the reports number it: battles and entries from 1.
struct BattleLine {
  uint64_t battle;
  std::array<size_t, 2> entries;  // from 1
  size_t winner;                  // from 1
  uint32_t actions;
  std::string replay;
};

// battle counts from 0 and must be below result.battles.size(). outcome.winner is a side, 0 or 1,
// not an entry, so it goes through at.entries: with entries {4, 2} and winner 1, the line reads
// entries 5 and 3, won by entry 3.
BattleLine LineOf(const LeagueQuestion& question, const LeagueResult& result, uint64_t battle) {
  const LeagueBattle at = LeagueBattleAt(question, battle);
  const BattleOutcome& outcome = result.battles[battle];
  return {battle + 1,
          {at.entries[0] + 1, at.entries[1] + 1},
          at.entries[outcome.winner] + 1,
          outcome.actions,
          ReplayCode(LeagueBattleRecord(question, result.fighters, battle))};
}

void WriteText(const SimOptions& options, const LeagueQuestion& q, const LeagueResult& result,
               const LeagueStandings& standings, std::ostream& out) {
  const size_t n = q.entries.size();
  out << "League: " << n << " entries, " << q.meetings << " meetings a pair, " << result.battles.size()
      << " battles, seed " << q.seed << "\n\n";
  out << "rank  entry    wins  losses    share  rating  name\n";
  for (size_t place = 0; place < n; ++place) {
    const Standing& s = standings.table[place];
    // The widths 4, 7, 8, 8, 9 and 8 match the header's columns and must change together with it.
    // The table is in order of rank, so s.entry is what leads back to the entry's name.
    out << Right(place + 1, 4) << Right(s.entry + 1, 7) << Right(s.wins, 8) << Right(s.losses, 8)
        << Right(Percent(s.share, 2), 9) << Right(Rating(s.rating), 8) << "  " << ShownName(q.entries[s.entry]) << '\n';
  }
  out << "\nHead-to-head: wins of the row's entry over the column's\n";
  constexpr size_t kCell = 6;
  out << "entry";
  for (size_t column = 0; column < n; ++column) out << Right(column + 1, kCell);
  out << '\n';
  for (size_t row = 0; row < n; ++row) {
    // Width 5 is that of the word "entry" above; the cells then line up with the column numbers,
    // which share kCell.
    out << Right(row + 1, 5);
    for (size_t column = 0; column < n; ++column) {
      // The diagonal would set an entry against itself, so it shows a dash here; the JSON and CSV
      // writers print the stored number there instead.
      out << (row == column ? Right("-", kCell) : Right(standings.headToHead[row][column], kCell));
    }
    out << '\n';
  }
  // The replay codes are built in LineOf, one for each battle, so without --codes that work is not
  // done at all.
  if (!options.codes) return;
  out << "\nBattles: sides One and Two, the winner, the length in actions, the replay code\n";
  for (uint64_t battle = 0; battle < result.battles.size(); ++battle) {
    const BattleLine line = LineOf(q, result, battle);
    out << "battle " << line.battle << ": entry " << line.entries[0] << " against entry " << line.entries[1]
        << ", entry " << line.winner << " won in " << line.actions << " actions: " << line.replay << '\n';
  }
}

// The separators are written before each element but the first, so an empty list still comes out
// as []. JsonString brings its own quotation marks, which is why none stand around its calls.
void WriteJson(const SimOptions& options, const LeagueQuestion& q, const LeagueResult& result,
               const LeagueStandings& standings, std::ostream& out) {
  out << "{\"meetings\":" << q.meetings << ",\"seed\":" << q.seed << ",\"battles\":" << result.battles.size()
      << ",\"entries\":[";
  for (size_t e = 0; e < q.entries.size(); ++e) {
    out << (e ? "," : "") << "{\"entry\":" << e + 1 << ",\"name\":" << JsonString(q.entries[e].name)
        << ",\"fighter\":" << JsonString(q.entries[e].text) << '}';
  }
  out << "],\"standings\":[";
  for (size_t place = 0; place < standings.table.size(); ++place) {
    const Standing& s = standings.table[place];
    out << (place ? "," : "") << "{\"rank\":" << place + 1 << ",\"entry\":" << s.entry + 1 << ",\"wins\":" << s.wins
        << ",\"losses\":" << s.losses << ",\"share\":" << Fixed(s.share, 6) << ",\"rating\":" << Fixed(s.rating, 2)
        << '}';
  }
  out << "],\"headToHead\":[";
  // Rows and columns follow the entries' order, not the ranks: the first row is entry 1, wherever
  // it finished.
  for (size_t row = 0; row < standings.headToHead.size(); ++row) {
    out << (row ? ",[" : "[");
    for (size_t column = 0; column < standings.headToHead.size(); ++column) {
      out << (column ? "," : "") << standings.headToHead[row][column];
    }
    out << ']';
  }
  out << ']';
  // Without --codes the key battleList is left out, not written as an empty list.
  if (options.codes) {
    out << ",\"battleList\":[";
    for (uint64_t battle = 0; battle < result.battles.size(); ++battle) {
      const BattleLine line = LineOf(q, result, battle);
      out << (battle ? "," : "") << "{\"battle\":" << line.battle << ",\"sides\":[" << line.entries[0] << ','
          << line.entries[1] << "],\"winner\":" << line.winner << ",\"actions\":" << line.actions
          << ",\"replay\":" << JsonString(line.replay) << '}';
    }
    out << ']';
  }
  out << "}\n";
}

void WriteCsv(const SimOptions& options, const LeagueQuestion& q, const LeagueResult& result,
              const LeagueStandings& standings, std::ostream& out) {
  const size_t n = q.entries.size();
  out << "rank,entry,name,fighter,wins,losses,share,rating";
  for (size_t column = 0; column < n; ++column) out << ",wins over " << column + 1;
  out << '\n';
  for (size_t place = 0; place < n; ++place) {
    const Standing& s = standings.table[place];
    out << place + 1 << ',' << s.entry + 1 << ',' << CsvField(q.entries[s.entry].name) << ','
        << CsvField(q.entries[s.entry].text) << ',' << s.wins << ',' << s.losses << ',' << Fixed(s.share, 6) << ','
        << Fixed(s.rating, 2);
    // The lines go by rank but the matrix by entry, so the row is picked with s.entry: if entry 3
    // came first, the first line shows row 2 of headToHead.
    for (size_t column = 0; column < n; ++column) out << ',' << standings.headToHead[s.entry][column];
    out << '\n';
  }
  if (!options.codes) return;
  // The battles have other columns than the standings, so an empty line and a header of their own
  // set them apart.
  out << "\nbattle,side one,side two,winner,actions,replay\n";
  for (uint64_t battle = 0; battle < result.battles.size(); ++battle) {
    const BattleLine line = LineOf(q, result, battle);
    out << line.battle << ',' << line.entries[0] << ',' << line.entries[1] << ',' << line.winner << ',' << line.actions
        << ',' << line.replay << '\n';
  }
}

}  // namespace

LeagueRead ReadLeagueOf(const SimOptions& options, std::istream& in) {
  const std::string& file = *options.league;
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    // Binary mode hands over the bytes as they stand in the file, without translating line ends.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {std::nullopt, "cannot read " + file};
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  ReadLeague read = ReadLeagueEntries(text, options.language);
  // The refusal is preceded by where the text came from; "-" is spelled out as "standard input".
  if (!read.refusal.empty()) return {std::nullopt, (file == "-" ? "standard input" : file) + ": " + read.refusal};
  return {LeagueQuestion{std::move(read.entries), options.meetings, options.seed}, ""};
}

void WriteLeague(const SimOptions& options, const LeagueQuestion& question, const LeagueResult& result,
                 std::ostream& out) {
  const LeagueStandings standings = Standings(question, result.battles);
  // The order of the tests matters little, since ParseSimArgs refuses --json together with --csv;
  // text is what remains when neither is set.
  if (options.json) {
    WriteJson(options, question, result, standings, out);
  } else if (options.csv) {
    WriteCsv(options, question, result, standings, out);
  } else {
    WriteText(options, question, result, standings, out);
  }
}

}  // namespace vald
