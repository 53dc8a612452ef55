// Test help: the digit dialog's boxes as texts, as a toolkit would show them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/DigitEntry.h"

namespace vald::test {

// The boxes as texts, [side][row].
class BoxTexts final : public DigitBoxes {
 public:
  // An empty box is written as an underscore, so an unfilled row still holds its place and a test
  // can compare the whole column as one string.
  std::string Column(int side) const {
    std::string column;
    for (const std::string& text : texts[side]) column += text.empty() ? std::string("_") : text;
    return column;
  }

  std::optional<int32_t> BoxValue(int side, int row) override {
    const std::string& text = texts[side][row];
    // Only a single character from 0 to 9 is a value: "7" gives 7, while "", "12" and "x" give
    // nullopt.
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
    return text[0] - '0';
  }
  void SetBoxText(int side, int row, const std::string& text) override { texts[side][row] = text; }
  void EnableBox(int side, int row, bool on) override { enabled[side][row] = on; }
  // The text is kept in the order shown and the second argument is dropped.
  void ShowError(const std::string& text, const std::string&) override { errors.push_back(text); }
  void ProcessMessages() override {}
  void Hide() override {}

  std::array<std::array<std::string, DigitEntry::kRows>, 2> texts;
  std::array<std::array<bool, DigitEntry::kRows>, 2> enabled{};
  std::vector<std::string> errors;
};

}  // namespace vald::test
