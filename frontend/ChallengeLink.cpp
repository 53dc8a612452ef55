/*
 * Puts a champion's code behind a page address as its fragment, and gets it back from a pasted
 * link or from a bare code, which is only trimmed.
 */
#include "frontend/ChallengeLink.h"

namespace vald {
namespace {

constexpr std::string_view kKey = "challenge=";

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string ChallengeLink(std::string_view base, std::string_view championCode) {
  return std::string(base) + "#" + std::string(kKey) + std::string(championCode);
}

std::optional<std::string> ChallengeCodeIn(std::string_view text) {
  text = Trimmed(text);
  const size_t key = text.find(kKey);
  if (key != std::string_view::npos) {
    text = text.substr(key + kKey.size());
    // Given "p#challenge=C1AB&x=2", this leaves "C1AB"; with no delimiter, npos as the length
    // keeps all the rest.
    text = text.substr(0, text.find_first_of("&# \t\r\n"));
  }
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

}  // namespace vald
