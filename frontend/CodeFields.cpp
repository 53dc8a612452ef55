/*
 * Holds the column packing and the range check behind the reader's fields; one failed check makes
 * that field and each later one read as zero.
 */
#include "frontend/CodeFields.h"

namespace vald {
namespace {

constexpr int kColumnBits = 34;  // 9,999,999,999 fits
// 34 bits reach 17,179,869,183, so a damaged column can exceed ten digits and needs this limit.
constexpr uint64_t kColumnEnd = 10'000'000'000ull;

}  // namespace

void FieldWriter::Column(FighterDigits& column) {
  uint64_t number = 0;
  for (const int32_t d : column) number = number * 10 + static_cast<uint64_t>(d);
  out_.Put(number, kColumnBits);
}

void FieldReader::Signed(int32_t& value) {
  const std::optional<int32_t> read = in_.GetSigned();
  if (!read) whole_ = false;
  value = whole_ ? *read : 0;
}

void FieldReader::Column(FighterDigits& column) {
  uint64_t rest = Checked(in_.Get(kColumnBits), kColumnEnd);
  // The writer made row 0 the leading digit, so the digits come off from row 9 upwards.
  for (int row = 9; row >= 0; --row) {
    column[row] = static_cast<int32_t>(rest % 10);
    rest /= 10;
  }
}

uint64_t FieldReader::Checked(std::optional<uint64_t> value, uint64_t end) {
  // whole_ is never set back to true, so a good value after a bad one still yields 0.
  if (!value || *value >= end) whole_ = false;
  return whole_ ? *value : 0;
}

}  // namespace vald
