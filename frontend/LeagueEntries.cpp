/*
 * Reads a typed or pasted league line by line into entries, and writes an entry back as such a
 * line. Each line is trimmed, split into name and fighter, and handed to ReadFighterEntry; the
 * first one refused ends the reading. The number of entries is checked last, so a bad line is
 * reported before a wrong count, and a refusal comes back without entries.
 */
#include "frontend/LeagueEntries.h"

#include "frontend/CodeRefusals.h"
#include "text/LeagueTexts.h"

namespace vald {
namespace {

// The carriage return counts as a blank, so lines ended by "\r\n" read like those ended by "\n".
constexpr std::string_view kBlanks = " \t\r";
// The mark some editors put before a UTF-8 file's first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The search from the back must find something here, as the one from the front did.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The pattern with its mark ("%1", "%2") filled in.
std::string Filled(std::string pattern, std::string_view mark, const std::string& with) {
  const size_t at = pattern.find(mark);
  // Only the first such mark is filled; a pattern without it comes back unchanged.
  if (at != std::string::npos) pattern.replace(at, mark.size(), with);
  return pattern;
}

}  // namespace

const std::string& ShownName(const LeagueEntry& entry) { return entry.name.empty() ? entry.text : entry.name; }

std::string LeagueEntryLine(const LeagueEntry& entry) {
  return entry.name.empty() ? entry.text : entry.name + ": " + entry.text;
}

ReadLeague ReadLeagueEntries(std::string_view text, Language language) {
  ReadLeague read;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  size_t lineNumber = 0;
  while (!text.empty()) {
    // Counted before blank lines and comments are passed over, so that the number matches the line
    // in the player's own text.
    ++lineNumber;
    const size_t newline = text.find('\n');
    // Without a newline the position is npos, and substr takes the rest, so the last line needs no
    // line end.
    const std::string_view line = Trimmed(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    if (line.empty() || line.front() == '#') continue;

    LeagueEntry entry;
    std::string_view fighter = line;
    // "Red: fast: 0123456789" gives the name "Red: fast" and the digits. Without a colon the whole
    // line is the fighter and the name stays empty.
    if (const size_t colon = line.rfind(':'); colon != std::string_view::npos) {
      entry.name = Trimmed(line.substr(0, colon));
      fighter = Trimmed(line.substr(colon + 1));
    }
    const ReadEntry named = ReadFighterEntry(fighter);
    if (!named.entry) {
      const std::string why =
          named.asCode ? ChampionRefusal(language, named.problem) : LeagueTextOf(language, LeagueText::NotAnEntry);
      const std::string refused =
          Filled(LeagueTextOf(language, LeagueText::LineRefused), "%1", std::to_string(lineNumber));
      // The reason goes in after the line number, so a mark inside the reason is never filled by
      // mistake.
      return {{}, Filled(refused, "%2", why), lineNumber};
    }
    entry.text = fighter;
    entry.fighter = *named.entry;
    read.entries.push_back(std::move(entry));
  }
  const size_t count = read.entries.size();
  if (count < kFewestLeagueEntries || count > kMostLeagueEntries) {
    const LeagueText why = count < kFewestLeagueEntries ? LeagueText::TooFew : LeagueText::TooMany;
    return {{}, Filled(LeagueTextOf(language, why), "%1", std::to_string(count)), 0};
  }
  return read;
}

}  // namespace vald
