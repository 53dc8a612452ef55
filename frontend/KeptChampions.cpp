/*
 * Keeps a short list of champions, newest first, and turns it into text and back. Add puts an
 * entry at the front and drops from the back; Parse appends the lines in the order Text wrote
 * them, so the order survives the round trip. Parse fills a list of its own and hands it out only
 * at the end line, so a refused text never yields part of a list.
 */
#include "frontend/KeptChampions.h"

#include <algorithm>
#include <charconv>

namespace vald {
namespace {

constexpr std::string_view kHeader = "valdrim-champions 1\n";
constexpr std::string_view kEndLine = "end";

// Only the digits Text writes: an optional '-', no '+', no leading zeros, no
// blanks, so that every kept text has one spelling.
std::optional<int64_t> ParseMs(std::string_view field) {
  int64_t value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // from_chars takes leading zeros and stops quietly at the first character that is no digit.
  // Writing the value back catches the zeros: "007" reads as 7, which is written "7" and so
  // differs.
  if (error != std::errc() || stop != end || std::to_string(value) != field) return std::nullopt;
  return value;
}

bool PrintableAscii(std::string_view code) {
  return std::all_of(code.begin(), code.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

void KeptChampions::Add(KeptChampion entry, std::string_view replacing) {
  // Erasing comes before the insert, or the new entry would match its own code and go too. When
  // ten are kept and one matches, nine remain and no older champion is lost.
  std::erase_if(entries_, [&](const KeptChampion& kept) { return kept.code == entry.code || kept.code == replacing; });
  entries_.insert(entries_.begin(), std::move(entry));
  if (entries_.size() > kMostKept) entries_.resize(kMostKept);
}

std::string KeptChampions::Text() const {
  std::string text(kHeader);
  for (const KeptChampion& entry : entries_) text += std::to_string(entry.wonAtMs) + ' ' + entry.code + '\n';
  return text + std::string(kEndLine) + '\n';
}

std::optional<KeptChampions> KeptChampions::Parse(std::string_view text,
                                                  const std::function<bool(std::string_view)>& validCode) {
  if (!text.starts_with(kHeader)) return std::nullopt;
  text.remove_prefix(kHeader.size());

  KeptChampions champions;
  for (;;) {
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, lineEnd);
    text.remove_prefix(lineEnd + 1);
    // Tested before the split below, since the end line has no space and would be refused as an
    // entry.
    if (line == kEndLine) return text.empty() ? std::optional(std::move(champions)) : std::nullopt;

    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> wonAtMs = ParseMs(line.substr(0, space));
    // Only the first space parts the fields; a later one stays in the code.
    const std::string_view code = line.substr(space + 1);
    if (!wonAtMs || code.empty() || !PrintableAscii(code) || !validCode(code)) return std::nullopt;

    const bool keptAlready = std::any_of(champions.entries_.begin(), champions.entries_.end(),
                                         [&](const KeptChampion& kept) { return kept.code == code; });
    // Checked before the append: the tenth entry is taken, an eleventh refuses the text.
    if (keptAlready || champions.entries_.size() == kMostKept) return std::nullopt;
    champions.entries_.push_back({std::string(code), *wonAtMs});
  }
}

}  // namespace vald
