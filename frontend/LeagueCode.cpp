/*
 * Writes a league as a code and reads it back through a single description of its fields.
 * LeagueFields and EntryFields run with a FieldWriter or a FieldReader, so both directions share
 * one order and one set of widths; a change to them changes the format both ways. ReadLeagueCode
 * then checks the number of entries and whether the rules can produce each champion.
 */
#include "frontend/LeagueCode.h"

#include <cstdint>
#include <vector>

#include "core/FighterLimits.h"
#include "frontend/ChampionCode.h"
#include "frontend/ChampionFields.h"
#include "frontend/CodeFields.h"

namespace vald {
namespace {

constexpr int kVersion = 1;
constexpr int kHalfBits = 32;
constexpr uint64_t kHalfEnd = uint64_t{1} << kHalfBits;
constexpr int kByteBits = 8;

template <typename Io>
void EntryFields(Io& io, LeagueEntry& entry) {
  // The list works on a copy of the bytes. When reading, the copy starts empty and the assign
  // below moves the result into the name.
  std::vector<uint8_t> name(entry.name.begin(), entry.name.end());
  io.List(name, [&io](uint8_t& byte) { io.Fixed(byte, kByteBits, 1u << kByteBits); });
  entry.name.assign(name.begin(), name.end());
  FighterEntry& fighter = entry.fighter;
  io.Maybe(fighter.champion, [&io](Champion& champion) { ChampionFields(io, champion); });
  if (fighter.champion) {
    // A champion's record already holds its digits, so they are not written a second time.
    fighter.digits = fighter.champion->digits;
  } else {
    io.Column(fighter.digits);
  }
}

template <typename Io>
void LeagueFields(Io& io, LeagueQuestion& q) {
  // When reading, these halves are only placeholders to be overwritten; when writing, joining them
  // again gives back the same seed.
  uint32_t high = static_cast<uint32_t>(q.seed >> kHalfBits);
  uint32_t low = static_cast<uint32_t>(q.seed);
  io.Fixed(high, kHalfBits, kHalfEnd);
  io.Fixed(low, kHalfBits, kHalfEnd);
  q.seed = uint64_t{high} << kHalfBits | low;
  io.Count(q.meetings, kMostMeetings);
  // Count is given only the upper bound, and LeagueBattleAt divides by the meetings.
  if (q.meetings == 0) io.Refuse();
  io.List(q.entries, [&io](LeagueEntry& entry) { EntryFields(io, entry); });
}

}  // namespace

std::string LeagueCode(const LeagueQuestion& question) {
  FieldWriter out;
  // The field functions take the league by reference and assign to it, so they get a copy.
  LeagueQuestion fields = question;
  LeagueFields(out, fields);
  return WriteCode(kLeagueKind, kVersion, out.Bits());
}

ReadLeagueLink ReadLeagueCode(std::string_view text) {
  ReadCode code = ReadCodeText(text, kLeagueKind, kVersion, kVersion);
  if (code.problem != CodeProblem::None) return {code.problem, {}};
  FieldReader in(std::move(code.bits));
  LeagueQuestion q;
  LeagueFields(in, q);
  const size_t n = q.entries.size();
  if (!in.Whole() || n < kFewestLeagueEntries || n > kMostLeagueEntries) return {CodeProblem::Damaged, {}};
  for (LeagueEntry& entry : q.entries) {
    const std::optional<Champion>& champion = entry.fighter.champion;
    if (champion && !RulesCanProduce(champion->fighter, champion->digits)) return {CodeProblem::Impossible, {}};
    // The text is not among the code's fields, so it is made again from the fighter.
    entry.text = WrittenForm(entry.fighter);
  }
  return {CodeProblem::None, std::move(q)};
}

}  // namespace vald
