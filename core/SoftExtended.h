// The x87 80-bit extended real in software, for platforms whose long double is another type.
// Same format (sign, 15-bit exponent, 64-bit mantissa with its integer bit) and the same results
// as the hardware with its default control word: every operation rounds once, to nearest even
// at 64 bits, with gradual underflow.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vald {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0

  // Exact: every 64-bit integer fits the mantissa. Implicit, so integers mix in as with long double.
  constexpr SoftExtended(int64_t value) {
    if (value == 0) return;
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    mantissa_ = magnitude << shift;
    signExponent_ = static_cast<uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
  }

  // The bits as the hardware keeps them: bit 15 the sign, bits 0 to 14 the biased exponent.
  static constexpr SoftExtended FromBits(uint16_t signExponent, uint64_t mantissa) {
    SoftExtended x;
    x.signExponent_ = signExponent;
    x.mantissa_ = mantissa;
    return x;
  }
  constexpr uint16_t SignExponent() const { return signExponent_; }
  constexpr uint64_t Mantissa() const { return mantissa_; }

  friend constexpr SoftExtended operator-(SoftExtended a) {
    return FromBits(static_cast<uint16_t>(a.signExponent_ ^ kSignBit), a.mantissa_);
  }
  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }

  SoftExtended Sqrt() const;
  // Drops the fraction. Outside the 32-bit range, and for NaN, the "integer indefinite" INT32_MIN.
  constexpr int32_t TruncToInt32() const;

 private:
  __extension__ using U128 = unsigned __int128;

  static constexpr uint16_t kSignBit = 0x8000;
  static constexpr int32_t kBias = 16383;
  static constexpr int32_t kMaxBiased = 0x7fff;  // infinities and NaNs
  static constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
  static constexpr uint64_t kQuietBit = uint64_t{1} << 62;

  enum class Kind { Zero, Finite, Infinite, NaN };

  // value = mantissa * 2^(exponent - 63), the mantissa normalised (integer bit set) even for denormals.
  struct Unpacked {
    bool negative;
    int32_t exponent;
    uint64_t mantissa;
    Kind kind;
  };

  static constexpr Unpacked Unpack(SoftExtended x) {
    const bool negative = (x.signExponent_ & kSignBit) != 0;
    const int32_t biased = x.signExponent_ & kMaxBiased;
    if (biased == kMaxBiased) {
      return {negative, 0, x.mantissa_, (x.mantissa_ << 1) == 0 ? Kind::Infinite : Kind::NaN};
    }
    if (x.mantissa_ == 0) return {negative, 0, 0, Kind::Zero};
    if (biased == 0) {  // denormal: the exponent of the smallest normal, mantissa below the integer bit
      const int shift = std::countl_zero(x.mantissa_);
      return {negative, 1 - kBias - shift, x.mantissa_ << shift, Kind::Finite};
    }
    return {negative, biased - kBias, x.mantissa_, Kind::Finite};
  }

  static constexpr SoftExtended Signed(bool negative, uint16_t biased, uint64_t mantissa) {
    return FromBits(static_cast<uint16_t>((negative ? kSignBit : 0) | biased), mantissa);
  }
  static constexpr SoftExtended Zero(bool negative) { return Signed(negative, 0, 0); }
  static constexpr SoftExtended Infinity(bool negative) { return Signed(negative, kMaxBiased, kIntegerBit); }
  // The hardware's answer to an invalid operation: the negative quiet "real indefinite".
  static constexpr SoftExtended Indefinite() { return Signed(true, kMaxBiased, kIntegerBit | kQuietBit); }
  static constexpr SoftExtended Quieted(SoftExtended nan) { return FromBits(nan.signExponent_, nan.mantissa_ | kQuietBit); }

  // Of two operands at least one of which is NaN, the hardware's choice: the one with the larger
  // mantissa (the positive one on a tie), made quiet.
  static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    const bool aNaN = Unpack(a).kind == Kind::NaN;
    const bool bNaN = Unpack(b).kind == Kind::NaN;
    if (aNaN && bNaN) {
      const uint64_t am = a.mantissa_ | kQuietBit;
      const uint64_t bm = b.mantissa_ | kQuietBit;
      if (am != bm) return Quieted(am > bm ? a : b);
      return Quieted((a.signExponent_ & kSignBit) == 0 ? a : b);
    }
    return Quieted(aNaN ? a : b);
  }

  static constexpr int CountLeadingZeros(U128 x) {
    const auto high = static_cast<uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(x));
  }

  // Shifts right, folding every bit shifted out into the lowest bit so that rounding still sees it.
  static constexpr U128 ShiftRightSticky(U128 x, int32_t n) {
    if (n == 0) return x;
    if (n >= 128) return x != 0 ? 1 : 0;
    return (x >> n) | ((x << (128 - n)) != 0 ? 1 : 0);
  }

  // The one rounding of every operation. value = significand * 2^(exponent - 127), bit 127 set.
  static constexpr SoftExtended RoundAndPack(bool negative, int32_t exponent, U128 significand) {
    int32_t biased = exponent + kBias;
    if (biased >= kMaxBiased) return Infinity(negative);
    if (biased <= 0) {  // denormal: align to the smallest exponent before rounding
      significand = ShiftRightSticky(significand, 1 - biased);
      biased = 0;
    }
    auto mantissa = static_cast<uint64_t>(significand >> 64);
    const auto rest = static_cast<uint64_t>(significand);
    if (rest > kIntegerBit || (rest == kIntegerBit && (mantissa & 1) != 0)) {
      ++mantissa;
      if (mantissa == 0) {  // carried out of the top: the next power of two
        mantissa = kIntegerBit;
        if (++biased == kMaxBiased) return Infinity(negative);
      }
    }
    if (biased == 0 && (mantissa & kIntegerBit) != 0) biased = 1;  // a denormal rounded up to the smallest normal
    return Signed(negative, static_cast<uint16_t>(biased), mantissa);
  }

  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    if (x.kind == Kind::NaN || y.kind == Kind::NaN) return PropagateNaN(a, b);
    if (subtract) {
      y.negative = !y.negative;
      b.signExponent_ ^= kSignBit;
    }
    if (x.kind == Kind::Infinite) {
      return y.kind == Kind::Infinite && x.negative != y.negative ? Indefinite() : a;
    }
    if (y.kind == Kind::Infinite) return b;
    if (y.kind == Kind::Zero) return x.kind == Kind::Zero ? Zero(x.negative && y.negative) : a;
    if (x.kind == Kind::Zero) return b;

    if (x.exponent < y.exponent) {
      const Unpacked t = x;
      x = y;
      y = t;
    }
    int32_t exponent = x.exponent;
    const U128 big = U128{x.mantissa} << 64;
    const U128 small = ShiftRightSticky(U128{y.mantissa} << 64, x.exponent - y.exponent);
    if (x.negative == y.negative) {
      U128 sum = big + small;
      if (sum < big) {  // carried into bit 128
        sum = (sum >> 1) | (sum & 1) | (U128{1} << 127);
        ++exponent;
      }
      return RoundAndPack(x.negative, exponent, sum);
    }
    if (big == small) return Zero(false);
    const bool negative = big > small ? x.negative : y.negative;
    U128 difference = big > small ? big - small : small - big;
    const int shift = CountLeadingZeros(difference);
    difference <<= shift;
    return RoundAndPack(negative, exponent - shift, difference);
  }

  static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    if (x.kind == Kind::NaN || y.kind == Kind::NaN) return PropagateNaN(a, b);
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::Infinite || y.kind == Kind::Infinite) {
      return x.kind == Kind::Zero || y.kind == Kind::Zero ? Indefinite() : Infinity(negative);
    }
    if (x.kind == Kind::Zero || y.kind == Kind::Zero) return Zero(negative);
    U128 product = U128{x.mantissa} * y.mantissa;
    int32_t exponent = x.exponent + y.exponent + 1;
    if ((product >> 127) == 0) {
      product <<= 1;
      --exponent;
    }
    return RoundAndPack(negative, exponent, product);
  }

  static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) {
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    if (x.kind == Kind::NaN || y.kind == Kind::NaN) return PropagateNaN(a, b);
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::Infinite) return y.kind == Kind::Infinite ? Indefinite() : Infinity(negative);
    if (y.kind == Kind::Infinite) return Zero(negative);
    if (y.kind == Kind::Zero) return x.kind == Kind::Zero ? Indefinite() : Infinity(negative);
    if (x.kind == Kind::Zero) return Zero(negative);

    // Two steps of long division give 128 quotient bits, the first 64 with the integer bit set.
    int32_t exponent = x.exponent - y.exponent;
    U128 dividend = U128{x.mantissa} << 63;
    if (x.mantissa < y.mantissa) {
      dividend <<= 1;
      --exponent;
    }
    const auto high = static_cast<uint64_t>(dividend / y.mantissa);
    const U128 next = (dividend % y.mantissa) << 64;
    const auto low = static_cast<uint64_t>(next / y.mantissa);
    const bool inexact = next % y.mantissa != 0;
    return RoundAndPack(negative, exponent, (U128{high} << 64) | low | (inexact ? 1 : 0));
  }

  // The largest r with r * r <= n, for n of at least 2^126 (so r has bit 63 set). A double
  // estimate and one Newton step come within one of it; the exact steps after them settle it,
  // so the result never depends on the estimate.
  static uint64_t IntegerSqrt(U128 n) {
    constexpr uint64_t kMax = ~uint64_t{0};
    const double estimate = std::sqrt(static_cast<double>(static_cast<uint64_t>(n >> 64))) * 4294967296.0;
    uint64_t root = estimate >= 18446744073709551616.0 ? kMax : static_cast<uint64_t>(estimate);
    const U128 newton = (U128{root} + n / root) >> 1;
    root = newton > kMax ? kMax : static_cast<uint64_t>(newton);
    while (U128{root} * root > n) --root;
    while (root != kMax && U128{root + 1} * (root + 1) <= n) ++root;
    return root;
  }

  uint64_t mantissa_ = 0;
  uint16_t signExponent_ = 0;
};

inline SoftExtended SoftExtended::Sqrt() const {
  const Unpacked x = Unpack(*this);
  if (x.kind == Kind::NaN) return Quieted(*this);
  if (x.kind == Kind::Zero) return *this;
  if (x.negative) return Indefinite();
  if (x.kind == Kind::Infinite) return *this;
  // An even power of two outside the root: value = radicand * 2^(exponent - 63 - 63 or 64).
  const bool odd = (x.exponent & 1) != 0;
  const U128 radicand = U128{x.mantissa} << (odd ? 64 : 63);
  const uint64_t root = IntegerSqrt(radicand);
  const U128 remainder = radicand - U128{root} * root;
  // A root never lies exactly half-way, so above or below half and inexact say it all.
  const uint64_t rest = remainder == 0 ? 0 : remainder > root ? kIntegerBit | 1 : 1;
  return RoundAndPack(false, x.exponent >> 1, (U128{root} << 64) | rest);
}

constexpr int32_t SoftExtended::TruncToInt32() const {
  const Unpacked x = Unpack(*this);
  if (x.kind == Kind::Zero) return 0;
  if (x.kind != Kind::Finite || x.exponent >= 31) return std::numeric_limits<int32_t>::min();
  if (x.exponent < 0) return 0;
  const auto magnitude = static_cast<int32_t>(x.mantissa >> (63 - x.exponent));
  return x.negative ? -magnitude : magnitude;
}

}  // namespace vald
