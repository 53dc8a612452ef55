// The champions the game keeps: the last ten winners, newest first, and the plain
// text they are kept in, the same for the desktop's file and the page's storage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vald {

struct KeptChampion {
  std::string code;  // the champion as its code: printable ASCII, opaque here
  int64_t wonAtMs;   // when it won, Unix time in milliseconds

  friend bool operator==(const KeptChampion&, const KeptChampion&) = default;
};

class KeptChampions {
 public:
  static constexpr std::size_t kMostKept = 10;
  static constexpr std::string_view kHeader = "valdrim-champions 1\n";

  // Puts the entry first. A champion already kept moves to the front with its new
  // time instead of being kept twice; beyond ten, the oldest is dropped.
  void Add(KeptChampion entry);

  const std::vector<KeptChampion>& Entries() const { return entries_; }

  // The whole kept text: the header line, then "<wonAtMs> <code>" a line, newest
  // first, every line ended by '\n'.
  std::string Text() const;

  // The list a whole, well-formed text holds, or nothing: a missing or other header,
  // a line without its '\n' (a cut-off file), a number not written as Text writes
  // it, a code that is empty, not printable ASCII, kept twice or refused by
  // `validCode`, or more than ten entries all refuse the whole text.
  static std::optional<KeptChampions> Parse(std::string_view text,
                                            const std::function<bool(std::string_view)>& validCode);

  friend bool operator==(const KeptChampions&, const KeptChampions&) = default;

 private:
  std::vector<KeptChampion> entries_;
};

}  // namespace vald
