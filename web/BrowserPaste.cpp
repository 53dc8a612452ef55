#include "web/BrowserPaste.h"

namespace vald {

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// The bytes of the UTF-8 sequence that starts with lead; 0 for no lead byte.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  return 0;
}

}  // namespace

std::string PastedIntoOneCharacterBox(std::string_view text) {
  while (!text.empty() && IsLineBreak(text.back())) text.remove_suffix(1);
  if (text.empty()) return {};
  if (IsLineBreak(text.front())) return " ";
  const size_t length = SequenceLength(static_cast<unsigned char>(text.front()));
  // Four bytes make a surrogate pair, which the box does not split.
  if (length == 0 || length == 4 || length > text.size()) return {};
  return std::string(text.substr(0, length));
}

}  // namespace vald
