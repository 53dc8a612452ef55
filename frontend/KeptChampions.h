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

  // Puts the entry first. A champion already kept moves to the front with its new
  // time instead of being kept twice, and so does the entry whose code is
  // `replacing` (the same fighter as it stood before); beyond ten, the oldest is
  // dropped.
  void Add(KeptChampion entry, std::string_view replacing = {});

  const std::vector<KeptChampion>& Entries() const { return entries_; }

  // The whole kept text: the line "valdrim-champions 1", then "<wonAtMs> <code>" a
  // line, newest first, then the line "end", every line ended by '\n'. The end line
  // tells a whole text from one cut off after any of its lines.
  std::string Text() const;

  // The list a whole, well-formed text holds, or nothing: a missing or other first
  // line, a missing end line or anything after it, a line without its '\n', a
  // number not written as Text writes it, a code that is empty, not printable
  // ASCII, kept twice or refused by `validCode`, or more than ten entries all
  // refuse the whole text.
  static std::optional<KeptChampions> Parse(std::string_view text,
                                            const std::function<bool(std::string_view)>& validCode);

  friend bool operator==(const KeptChampions&, const KeptChampions&) = default;

 private:
  std::vector<KeptChampion> entries_;
};

}  // namespace vald
