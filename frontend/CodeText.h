// The written form of the game's codes (a champion, a replay): plain ASCII that a
// person can copy, read aloud or type. Crockford's base 32 (digits and capitals
// without I, L, O and U, so that no two characters are taken for each other),
// after a letter for the kind of code and a digit for its version, and before
// four characters of check, in groups of five joined by '-'. Reading forgives
// lower case, spaces and dashes, and takes O for 0 and I or L for 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vald {

// Bits, first written first read.
class BitWriter {
 public:
  void Put(uint64_t value, int bits);
  // Small numbers short: four bits a group, each after a bit saying whether another follows.
  void PutCount(uint32_t value);
  // Signed, by zigzag, as a count.
  void PutSigned(int32_t value);
  const std::vector<bool>& Bits() const { return bits_; }

 private:
  std::vector<bool> bits_;
};

class BitReader {
 public:
  explicit BitReader(std::vector<bool> bits) : bits_(std::move(bits)) {}
  // Nothing once the bits have run out, or a count runs past 32 bits.
  std::optional<uint64_t> Get(int bits);
  std::optional<uint32_t> GetCount();
  std::optional<int32_t> GetSigned();
  // Whether only the zeros that pad the last character are left.
  bool AtEnd() const;

 private:
  std::vector<bool> bits_;
  size_t next_ = 0;
};

enum class CodeProblem {
  None,
  NotACode,       // characters outside the alphabet, or too short to hold anything
  OtherKind,      // a good code of another kind
  OtherVersion,   // the kind's letter with a version this program does not read
  Damaged,        // the check does not match, or fields are missing: mistyped, cut short or changed
  Impossible,     // whole, but holding what the rules can never produce
};

// kind: one capital of the alphabet; version: 0 to 9.
std::string WriteCode(char kind, int version, const BitWriter& bits);

struct ReadCode {
  CodeProblem problem = CodeProblem::None;
  int version = 0;
  std::vector<bool> bits;  // when there is no problem
};
// Reads a code of the kind, of any version from oldest to newest.
ReadCode ReadCodeText(std::string_view text, char kind, int oldest, int newest);

}  // namespace vald
