/*
 * Writes and reads a champion through the same field list, ChampionFields, so both directions keep
 * one order; a read gives its champion only after the text, the fields and the rules all pass.
 */
#include "frontend/ChampionCode.h"

#include "frontend/ChampionFields.h"
#include "frontend/CodeFields.h"

namespace vald {
namespace {

constexpr int kVersion = 1;

}  // namespace

std::string ChampionCode(const Champion& champion) {
  FieldWriter out;
  // A copy, since ChampionFields takes its champion by mutable reference for the reader to fill.
  Champion fields = champion;
  ChampionFields(out, fields);
  return WriteCode(kChampionKind, kVersion, out.Bits());
}

ReadChampion ReadChampionCode(std::string_view text) {
  ReadCode code = ReadCodeText(text, kChampionKind, kVersion, kVersion);
  if (code.problem != CodeProblem::None) return {code.problem, {}};
  FieldReader in(std::move(code.bits));
  Champion c;
  ChampionFields(in, c);
  if (!in.Whole()) return {CodeProblem::Damaged, {}};
  if (!RulesCanProduce(c.fighter, c.digits)) return {CodeProblem::Impossible, {}};
  return {CodeProblem::None, c};
}

bool ReadsAsChampion(std::string_view text) { return ReadChampionCode(text).problem == CodeProblem::None; }

bool LooksLikeChampionCode(std::string_view text) {
  size_t at = text.find_first_not_of(" \t\r\n");
  // Two characters must remain, or text[at + 1] below would run past the end.
  if (at == std::string_view::npos || text.size() - at < 2) return false;
  const char kind = text[at];
  return (kind == kChampionKind || kind == kChampionKind - 'A' + 'a') && text[at + 1] >= '0' && text[at + 1] <= '9';
}

}  // namespace vald
