// The fields of a code, described once for both ways: a code's format is one
// function template over Io, called with a FieldWriter to write a record's
// fields and with a FieldReader to read them back into an empty record, so
// that the writer and the reader of a format cannot drift apart.
//
// Each call takes a reference: the writer puts the value it holds, the reader
// stores the value it reads. Once a field is missing or out of range, the reader
// stores zeros from then on and the code counts as damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ValdType.h"
#include "frontend/CodeText.h"

namespace vald {

class FieldWriter {
 public:
  static constexpr bool kReading = false;

  // value below end, in bits bits.
  template <typename T>
  void Fixed(T& value, int bits, uint64_t /*end*/) {
    out_.Put(static_cast<uint64_t>(value), bits);
  }
  // A value from 0 to most, short when small.
  template <typename T>
  void Count(T& value, uint32_t /*most*/ = UINT32_MAX) {
    out_.PutCount(static_cast<uint32_t>(value));
  }
  void Signed(int32_t& value) { out_.PutSigned(value); }
  void Flag(bool& value) { out_.Put(value ? 1 : 0, 1); }
  // Ten decimal digits as one number.
  void Column(FighterDigits& column);
  // How many there are, then each.
  template <typename T, typename Each>
  void List(std::vector<T>& items, Each each) {
    out_.PutCount(static_cast<uint32_t>(items.size()));
    for (T& item : items) each(item);
  }
  // A value there only when present says so.
  template <typename T, typename Each>
  void Maybe(std::optional<T>& item, Each each) {
    bool present = item.has_value();
    Flag(present);
    if (present) each(*item);
  }

  // Only a reader refuses.
  void Refuse() {}

  const BitWriter& Bits() const { return out_; }

 private:
  BitWriter out_;
};

class FieldReader {
 public:
  static constexpr bool kReading = true;

  explicit FieldReader(std::vector<bool> bits) : in_(std::move(bits)) {}

  template <typename T>
  void Fixed(T& value, int bits, uint64_t end) {
    value = static_cast<T>(Checked(in_.Get(bits), end));
  }
  template <typename T>
  void Count(T& value, uint32_t most = UINT32_MAX) {
    const std::optional<uint32_t> read = in_.GetCount();
    value = static_cast<T>(Checked(read ? std::optional<uint64_t>(*read) : std::nullopt, uint64_t{most} + 1));
  }
  void Signed(int32_t& value);
  void Flag(bool& value) { value = Checked(in_.Get(1), 2) != 0; }
  void Column(FighterDigits& column);
  template <typename T, typename Each>
  void List(std::vector<T>& items, Each each) {
    uint32_t count = 0;
    Count(count);
    items.clear();
    // Every item takes at least one bit: a count past what is left is damage, not a reason to allocate.
    for (uint32_t i = 0; i < count && whole_; ++i) {
      items.emplace_back();
      each(items.back());
    }
  }
  template <typename T, typename Each>
  void Maybe(std::optional<T>& item, Each each) {
    bool present = false;
    Flag(present);
    item.reset();
    if (present) each(item.emplace());
  }

  // A field that read is out of range for the format.
  void Refuse() { whole_ = false; }
  bool Ok() const { return whole_; }
  // Every field read, and nothing left over.
  bool Whole() const { return whole_ && in_.AtEnd(); }

 private:
  uint64_t Checked(std::optional<uint64_t> value, uint64_t end);

  BitReader in_;
  bool whole_ = true;
};

}  // namespace vald
