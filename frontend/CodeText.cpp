/*
 * Packs bits into checked text and unpacks them again. A format fills a BitWriter, WriteCode
 * spells its bits five to a character and appends the check, and ReadCodeText undoes this into
 * bits for a BitReader. Both ends compute the check over the same canonical characters, dashes
 * left out, so how a person typed the code does not matter.
 */
#include "frontend/CodeText.h"

#include <array>

namespace vald {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCheckChars = 4;  // 20 bits of a CRC-32
// Serves twice: the bits in one character (2^5 = 32 letters) and the characters between dashes.
constexpr int kGroup = 5;

// The character's value, with the readings Crockford allows; -1 for none.
int ValueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

uint32_t Crc32(std::string_view text) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : text) {
    crc ^= static_cast<uint8_t>(c);
    // 0 minus the low bit is all ones or all zeros, so the polynomial is mixed in only when the
    // bit shifted out was 1.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string Check(std::string_view body) {
  uint32_t check = Crc32(body) & 0xFFFFFu;
  std::string out(kCheckChars, '0');
  // Filled from the end, so the highest five of the 20 bits come first.
  for (int i = kCheckChars - 1; i >= 0; --i) {
    out[i] = kAlphabet[check & 31u];
    check >>= 5;
  }
  return out;
}

}  // namespace

void BitWriter::Put(uint64_t value, int bits) {
  for (int i = bits - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
}

// The lowest group goes first: 20 is 0x14, written as 1 0100, then 0 0001. Zero still takes one
// group, five bits.
void BitWriter::PutCount(uint32_t value) {
  do {
    const uint32_t group = value & 15u;
    value >>= 4;
    Put(value != 0 ? 1 : 0, 1);
    Put(group, 4);
  } while (value != 0);
}

void BitWriter::PutSigned(int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  // Maps 0, -1, 1, -2 to 0, 1, 2, 3, so small negatives stay short too. Unsigned arithmetic keeps
  // the shift defined for the lowest int32_t, which becomes 0xFFFFFFFF.
  PutCount((u << 1) ^ (0u - (u >> 31)));
}

std::optional<uint64_t> BitReader::Get(int bits) {
  // A read that is too long takes nothing, so next_ never passes the size and this subtraction
  // cannot wrap.
  if (bits_.size() - next_ < static_cast<size_t>(bits)) return std::nullopt;
  uint64_t value = 0;
  for (int i = 0; i < bits; ++i) value = (value << 1) | (bits_[next_++] ? 1u : 0u);
  return value;
}

std::optional<uint32_t> BitReader::GetCount() {
  uint64_t value = 0;
  // Eight groups fill 32 bits; a ninth passes only if it is zero and the last. The sum is kept in
  // 64 bits so that an overflow shows.
  for (int shift = 0; shift < 36; shift += 4) {
    const auto more = Get(1);
    const auto group = Get(4);
    if (!more || !group) return std::nullopt;
    value |= *group << shift;
    if (value > 0xFFFFFFFFu) return std::nullopt;
    if (*more == 0) return static_cast<uint32_t>(value);
  }
  return std::nullopt;
}

std::optional<int32_t> BitReader::GetSigned() {
  const auto u = GetCount();
  if (!u) return std::nullopt;
  return static_cast<int32_t>((*u >> 1) ^ (0u - (*u & 1u)));
}

bool BitReader::AtEnd() const {
  // Padding is at most four bits; five or more mean a whole character was left unread.
  if (bits_.size() - next_ >= static_cast<size_t>(kGroup)) return false;
  for (size_t i = next_; i < bits_.size(); ++i) {
    if (bits_[i]) return false;
  }
  return true;
}

std::string WriteCode(char kind, int version, const BitWriter& bits) {
  std::string body{kind, static_cast<char>('0' + version)};
  const std::vector<bool>& b = bits.Bits();
  for (size_t at = 0; at < b.size(); at += kGroup) {
    int value = 0;
    // Bits past the end count as 0, which pads the last character.
    for (size_t i = at; i < at + kGroup; ++i) value = (value << 1) | (i < b.size() && b[i] ? 1 : 0);
    body += kAlphabet[value];
  }
  // The check covers the kind and version characters as well as the bits.
  body += Check(body);
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    if (i > 0 && i % kGroup == 0) out += '-';
    out += body[i];
  }
  return out;
}

ReadCode ReadCodeText(std::string_view text, char kind, int oldest, int newest) {
  std::string body;
  for (const char c : text) {
    if (c == '-' || c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    const int value = ValueOf(c);
    if (value < 0) return {CodeProblem::NotACode, 0, {}};
    // Stores the canonical character, not the typed one: "o" becomes "0" before the check is
    // computed.
    body += kAlphabet[value];
  }
  // The shortest code has seven characters: kind, version, one of content and four of check.
  if (body.size() < 2 + kCheckChars + 1) return {CodeProblem::NotACode, 0, {}};
  const std::string_view payload(body.data(), body.size() - kCheckChars);
  // Comes before the kind and version tests, so a mistyped first letter is reported as damage and
  // not as another kind.
  if (Check(payload) != std::string_view(body).substr(payload.size())) return {CodeProblem::Damaged, 0, {}};
  if (body[0] != kind) return {CodeProblem::OtherKind, 0, {}};
  // A letter here gives 17 or more ('A' - '0'), which falls outside versions 0 to 9.
  const int version = body[1] - '0';
  if (version < oldest || version > newest) return {CodeProblem::OtherVersion, 0, {}};
  ReadCode read;
  read.version = version;
  for (size_t i = 2; i < payload.size(); ++i) {
    const int value = static_cast<int>(kAlphabet.find(payload[i]));
    for (int bit = kGroup - 1; bit >= 0; --bit) read.bits.push_back(((value >> bit) & 1) != 0);
  }
  return read;
}

}  // namespace vald
