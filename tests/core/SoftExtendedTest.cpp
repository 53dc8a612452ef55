// The software extended real against the x87 hardware, operation by operation, bit by bit.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/RealArith.h"
#include "core/SoftExtended.h"

namespace vald {
namespace {

using Soft = SoftExtended;

constexpr uint16_t kSign = 0x8000;
constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

// Results that hold on every platform; the hardware agrees with each of them on x86-64.
TEST(SoftExtended, WorkedExampleAndKnownBits) {
  // 21 / 20 lies just below 1.05, so the fighter stands at 219, not 220.
  const Soft ratio = Soft(21) / Soft(20);
  EXPECT_EQ(ratio.SignExponent(), 0x3fff);
  EXPECT_EQ(ratio.Mantissa(), 0x8666666666666666u);
  EXPECT_EQ((ratio * Soft(200) + Soft(10)).TruncToInt32(), 219);

  const Soft third = Soft(1) / Soft(3);  // ...aaaa then 1010...: rounds up
  EXPECT_EQ(third.SignExponent(), 0x3ffd);
  EXPECT_EQ(third.Mantissa(), 0xaaaaaaaaaaaaaaabu);
  const Soft seventh = Soft(1) / Soft(7);  // ...2492 then 0100...: rounds down
  EXPECT_EQ(seventh.SignExponent(), 0x3ffc);
  EXPECT_EQ(seventh.Mantissa(), 0x9249249249249249u);

  const Soft root2 = Soft(2).Sqrt();
  EXPECT_EQ(root2.SignExponent(), 0x3fff);
  EXPECT_EQ(root2.Mantissa(), 0xb504f333f9de6484u);
  EXPECT_EQ(Soft(144).Sqrt().TruncToInt32(), 12);
}

TEST(SoftExtended, TiesGoToTheEvenMantissa) {
  const Soft two64 = Soft::FromBits(0x3fff + 64, kIntegerBit);
  const Soft one = Soft(1);
  const Soft three = Soft(3);
  // 2^64 + 1 lies half-way between 2^64 and 2^64 + 2: the even one is 2^64.
  EXPECT_EQ((two64 + one).Mantissa(), kIntegerBit);
  // 2^64 + 3 lies half-way between 2^64 + 2 and 2^64 + 4: the even one is 2^64 + 4.
  EXPECT_EQ((two64 + three).Mantissa(), kIntegerBit + 2);
  // (2^32 + 1)^2 = 2^64 + 2^33 + 1: half-way again, down to the even 2^64 + 2^33.
  const Soft p = Soft((int64_t{1} << 32) + 1);
  EXPECT_EQ((p * p).Mantissa(), kIntegerBit + (uint64_t{1} << 32));
  // Half the smallest denormal is half-way between 0 and it: 0. One and a half of it: 2.
  const Soft tiny = Soft::FromBits(0, 1);
  EXPECT_EQ((tiny / Soft(2)).Mantissa(), 0u);
  EXPECT_EQ((tiny * Soft(3) / Soft(2)).Mantissa(), 2u);
}

TEST(SoftExtended, TruncGivesIntegerIndefiniteOutsideTheRange) {
  constexpr int32_t kIndefinite = INT32_MIN;
  EXPECT_EQ(Soft(INT32_MAX).TruncToInt32(), INT32_MAX);
  EXPECT_EQ(Soft(INT32_MIN).TruncToInt32(), INT32_MIN);
  EXPECT_EQ((Soft(INT32_MAX) + Soft(1)).TruncToInt32(), kIndefinite);
  EXPECT_EQ((Soft(INT32_MIN) - Soft(1)).TruncToInt32(), kIndefinite);
  EXPECT_EQ((Soft(-1) / Soft(2)).TruncToInt32(), 0);
  EXPECT_EQ((Soft(-7) / Soft(2)).TruncToInt32(), -3);
  EXPECT_EQ((Soft(1) / Soft(0)).TruncToInt32(), kIndefinite);
  EXPECT_EQ((Soft(0) / Soft(0)).TruncToInt32(), kIndefinite);
  EXPECT_EQ(Soft::FromBits(0, 1).TruncToInt32(), 0);
}

TEST(RealLiteral, IsTheFractionRoundedOnce) {
  EXPECT_EQ(Trunc(0.005_r * 200), 1);
  EXPECT_EQ(Trunc(1.05_r * 100), 104);  // the nearest value lies below 1.05, and a hundred times it below 105
  EXPECT_EQ(Trunc(1.7_r * 10), 17);     // this one lies above
  EXPECT_EQ(Trunc(1'000.5_r), 1000);
  EXPECT_EQ(Trunc(1_r / 3_r * 3), 1);
}

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))

struct Bits {
  uint16_t signExponent;
  uint64_t mantissa;
};

Bits BitsOf(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  Bits b;
  std::memcpy(&b.mantissa, bytes, 8);
  std::memcpy(&b.signExponent, bytes + 8, 2);
  return b;
}

Bits BitsOf(const Soft& x) { return {x.SignExponent(), x.Mantissa()}; }

long double NativeOf(Bits b) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &b.mantissa, 8);
  std::memcpy(bytes + 8, &b.signExponent, 2);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

// The hardware's own truncating conversion.
int32_t HardwareTrunc(long double x) {
  int32_t r;
  asm("fisttpl %0" : "=m"(r) : "t"(x) : "st");
  return r;
}

// The hardware's own arithmetic, a in st(0) and b in st(1), so that an optimiser can neither swap
// the operands of + and * nor fold the operation at compile time with its own NaN rules.
long double HardwareAdd(long double a, long double b) {
  long double r;
  asm("fadd %%st(1), %%st" : "=t"(r) : "0"(a), "u"(b));
  return r;
}
long double HardwareSub(long double a, long double b) {
  long double r;
  asm("fsub %%st(1), %%st" : "=t"(r) : "0"(a), "u"(b));
  return r;
}
long double HardwareMul(long double a, long double b) {
  long double r;
  asm("fmul %%st(1), %%st" : "=t"(r) : "0"(a), "u"(b));
  return r;
}
long double HardwareDiv(long double a, long double b) {
  long double r;
  asm("fdiv %%st(1), %%st" : "=t"(r) : "0"(a), "u"(b));
  return r;
}

std::string Hex(Bits b) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", b.signExponent, static_cast<unsigned long long>(b.mantissa));
  return text;
}

// Both types side by side; every step checks that they hold the same bits.
class SideBySide {
 public:
  explicit SideBySide(Bits b) : soft_(Soft::FromBits(b.signExponent, b.mantissa)), native_(NativeOf(b)) {}
  SideBySide(Soft soft, long double native) : soft_(soft), native_(native) {}

  Bits NativeBits() const { return BitsOf(native_); }
  Bits SoftBits() const { return BitsOf(soft_); }
  const Soft& soft() const { return soft_; }
  long double native() const { return native_; }

 private:
  Soft soft_;
  long double native_;
};

auto Describe(const SideBySide& a, const char* op, const SideBySide& b) {
  return [&a, op, &b] { return Hex(a.NativeBits()) + op + Hex(b.NativeBits()); };
}

class Comparison {
 public:
  template <class Describe>
  SideBySide Check(const SideBySide& r, const Describe& what) {
    ++checked_;
    const Bits n = r.NativeBits();
    const Bits s = r.SoftBits();
    if (n.signExponent != s.signExponent || n.mantissa != s.mantissa) Fail(what() + " = " + Hex(n) + ", soft " + Hex(s));
    return r;
  }
  void CheckTrunc(const SideBySide& x) {
    ++checked_;
    const int32_t n = HardwareTrunc(x.native());
    const int32_t s = x.soft().TruncToInt32();
    if (n != s) Fail("Trunc " + Hex(x.NativeBits()) + " = " + std::to_string(n) + ", soft " + std::to_string(s));
  }

  SideBySide Add(const SideBySide& a, const SideBySide& b) {
    return Check({a.soft() + b.soft(), HardwareAdd(a.native(), b.native())}, Describe(a, " + ", b));
  }
  SideBySide Sub(const SideBySide& a, const SideBySide& b) {
    return Check({a.soft() - b.soft(), HardwareSub(a.native(), b.native())}, Describe(a, " - ", b));
  }
  SideBySide Mul(const SideBySide& a, const SideBySide& b) {
    return Check({a.soft() * b.soft(), HardwareMul(a.native(), b.native())}, Describe(a, " * ", b));
  }
  SideBySide Div(const SideBySide& a, const SideBySide& b) {
    return Check({a.soft() / b.soft(), HardwareDiv(a.native(), b.native())}, Describe(a, " / ", b));
  }
  SideBySide Sqrt(const SideBySide& a) {
    return Check({a.soft().Sqrt(), std::sqrt(a.native())}, [&a] { return "sqrt " + Hex(a.NativeBits()); });
  }
  SideBySide FromInt(int64_t v) {
    return Check({Soft(v), static_cast<long double>(v)}, [v] { return "int " + std::to_string(v); });
  }

  void AllBinary(const SideBySide& a, const SideBySide& b) {
    Add(a, b);
    Sub(a, b);
    Mul(a, b);
    Div(a, b);
  }

  int checked() const { return checked_; }
  int failures() const { return failures_; }

 private:
  void Fail(const std::string& message) {
    if (++failures_ <= 10) ADD_FAILURE() << message;
  }
  int checked_ = 0;
  int failures_ = 0;
};

// Operands of every kind the format has, valid encodings only.
class Operands {
 public:
  explicit Operands(uint64_t seed) : random_(seed) {}

  uint64_t Next() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }

  Bits Any() {
    switch (Below(8)) {
      case 0: return WithExponent(static_cast<uint16_t>(Below(0x7fff)), Mantissa());  // the whole range
      case 1: return WithExponent(static_cast<uint16_t>(0x3fff - 70 + Below(141)), Mantissa());
      case 2: return WithExponent(static_cast<uint16_t>(0x3fff - 70 + Below(141)), NearPowerOfTwo());
      case 3: return WithExponent(static_cast<uint16_t>(Below(70)), Mantissa());  // denormals and the smallest
      case 4: return WithExponent(static_cast<uint16_t>(0x7ffe - Below(70)), Mantissa());  // the largest
      case 5: return WithExponent(static_cast<uint16_t>(0x3fff - 70 + Below(141)), Sparse());
      case 6: return Special();
      default: return BitsOf(static_cast<long double>(Below(4001) - 2000));  // the rules' small integers
    }
  }

  // A second operand close to the first: the same or a neighbouring exponent, so that
  // subtraction cancels and addition carries.
  Bits Near(Bits a) {
    const int exponent = (a.signExponent & 0x7fff) + Below(5) - 2;
    if (exponent <= 0 || exponent >= 0x7fff) return Any();
    uint64_t m = a.mantissa ^ (Next() >> Below(64));
    m |= kIntegerBit;
    const uint16_t sign = Below(2) ? kSign : 0;
    return {static_cast<uint16_t>(sign | exponent), m};
  }

 private:
  uint64_t Mantissa() { return Next() >> Below(3); }  // sometimes with leading zeros, for denormals
  uint64_t NearPowerOfTwo() {
    const auto k = static_cast<uint64_t>(Below(16));
    return Below(2) ? kIntegerBit + k : ~uint64_t{0} - k;
  }
  uint64_t Sparse() {
    uint64_t m = kIntegerBit;
    for (int i = Below(4); i >= 0; --i) m |= uint64_t{1} << Below(64);
    return m;
  }
  Bits Special() {
    const uint16_t sign = Below(2) ? kSign : 0;
    switch (Below(6)) {
      case 0: return {sign, 0};
      case 1: return {static_cast<uint16_t>(sign | 0x7fff), kIntegerBit};
      case 2: return {static_cast<uint16_t>(sign | 0x7fff), kIntegerBit | (uint64_t{1} << 62) | (Next() >> 2)};
      case 3: return {sign, 1};
      case 4: return {static_cast<uint16_t>(sign | 0x7ffe), ~uint64_t{0}};
      default: return {static_cast<uint16_t>(sign | 1), kIntegerBit};
    }
  }
  // The integer bit follows the exponent: set for normals, clear for denormals.
  Bits WithExponent(uint16_t exponent, uint64_t mantissa) {
    const uint16_t sign = Below(2) ? kSign : 0;
    mantissa = exponent == 0 ? mantissa & ~kIntegerBit : mantissa | kIntegerBit;
    return {static_cast<uint16_t>(sign | exponent), mantissa};
  }

  std::mt19937_64 random_;
};

TEST(SoftExtendedAgainstHardware, RandomOperands) {
  Comparison c;
  Operands ops(20261217);
  for (int i = 0; i < 200'000; ++i) {
    const SideBySide a(ops.Any());
    const SideBySide b(ops.Below(3) == 0 ? ops.Near(a.NativeBits()) : ops.Any());
    c.AllBinary(a, b);
    c.Sqrt(a);
    c.CheckTrunc(a);
  }
  EXPECT_EQ(c.failures(), 0) << "of " << c.checked();
}

TEST(SoftExtendedAgainstHardware, IntegersTheirQuotientsAndTrunc) {
  Comparison c;
  Operands ops(7);
  const int64_t edges[] = {0, 1, -1, INT32_MAX, INT32_MIN, int64_t{INT32_MAX} + 1, int64_t{INT32_MIN} - 1,
                           INT64_MAX, INT64_MIN, INT64_MAX - 1, int64_t{1} << 53, (int64_t{1} << 53) + 1};
  for (const int64_t v : edges) c.CheckTrunc(c.FromInt(v));
  for (int i = 0; i < 100'000; ++i) {
    const auto v = static_cast<int64_t>(ops.Next() >> ops.Below(64));
    const SideBySide a = c.FromInt(ops.Below(2) ? v : -v);
    const SideBySide b = c.FromInt(static_cast<int32_t>(ops.Next()));
    c.CheckTrunc(a);
    c.CheckTrunc(c.Div(a, b));
    c.CheckTrunc(c.Div(b, c.FromInt(ops.Below(1000) + 1)));
  }
  EXPECT_EQ(c.failures(), 0) << "of " << c.checked();
}

TEST(SoftExtendedAgainstHardware, HardCases) {
  Comparison c;
  const SideBySide one = c.FromInt(1);
  const SideBySide three = c.FromInt(3);
  const SideBySide two64(Bits{0x3fff + 64, kIntegerBit});
  c.Add(two64, one);
  c.Add(two64, three);
  c.Sub(two64, one);
  const SideBySide p = c.FromInt((int64_t{1} << 32) + 1);
  c.Mul(p, p);
  c.Mul(c.FromInt((int64_t{1} << 32) + 3), c.FromInt((int64_t{1} << 32) - 1));
  // Around the smallest denormal and the smallest normal, and past the largest finite value.
  const SideBySide tiny(Bits{0, 1});
  const SideBySide smallestNormal(Bits{1, kIntegerBit});
  const SideBySide largest(Bits{0x7ffe, ~uint64_t{0}});
  for (int k = 1; k <= 70; ++k) {
    const SideBySide n = c.FromInt(k);
    c.AllBinary(tiny, n);
    c.AllBinary(smallestNormal, n);
    c.AllBinary(largest, n);
    c.Div(c.Mul(tiny, n), c.FromInt(2));
    c.Sub(smallestNormal, c.Mul(tiny, n));
    c.Mul(largest, c.Div(n, c.FromInt(k + 1)));
  }
  // Two NaNs with the same payload: the positive one.
  c.AllBinary(SideBySide(Bits{0xffff, 0xc000000000000001u}), SideBySide(Bits{0x7fff, 0xc000000000000001u}));
  // 21 / 20 x 200 + 10, step by step beside the hardware (its value: WorkedExampleAndKnownBits).
  const SideBySide x = c.Add(c.Mul(c.Div(c.FromInt(21), c.FromInt(20)), c.FromInt(200)), c.FromInt(10));
  c.CheckTrunc(x);
  EXPECT_EQ(c.failures(), 0) << "of " << c.checked();
}

// The formulas' own steps over the values the stats reach: quotients of HP, MP and the
// maxima up to 1000, square roots of attributes and sums, and the products with each constant.
TEST(SoftExtendedAgainstHardware, TheRulesValues) {
  Comparison c;
  std::vector<SideBySide> ints;
  for (int i = 0; i <= 2000; ++i) ints.push_back(c.FromInt(i));
  const SideBySide constants[] = {
      {Soft(3) / Soft(10), 0.3L},   {Soft(8) / Soft(10), 0.8L},   {Soft(6) / Soft(10), 0.6L},
      {Soft(17) / Soft(10), 1.7L},  {Soft(18) / Soft(10), 1.8L},  {Soft(12) / Soft(10), 1.2L},
      {Soft(4) / Soft(10), 0.4L},   {Soft(8) / Soft(100), 0.08L}, {Soft(5) / Soft(1000), 0.005L},
      {Soft(1) / Soft(3), 1.0L / 3.0L}, {Soft(1) / Soft(7), 1.0L / 7.0L}, {Soft(5) / Soft(10), 0.5L},
      {Soft(25) / Soft(100), 0.25L}, {Soft(15) / Soft(10), 1.5L}};
  for (const SideBySide& k : constants) {
    c.Check(k, [] { return std::string("constant"); });
    for (int i = 0; i <= 2000; ++i) c.CheckTrunc(c.Mul(ints[i], k));
    for (int i = 0; i <= 1000; ++i) c.CheckTrunc(c.Add(ints[i % 11], c.Mul(ints[i], k)));
  }
  for (int i = 0; i <= 2000; ++i) c.CheckTrunc(c.Sqrt(ints[i]));
  for (int d = 1; d <= 1000; ++d) {
    for (int n = 0; n <= 1000; ++n) {
      const SideBySide q = c.Div(ints[n], ints[d]);
      c.CheckTrunc(c.Add(c.Mul(q, ints[200]), ints[10]));  // where the fighters stand
      if (n <= d) {
        c.CheckTrunc(c.Mul(c.Sub(ints[1], q), ints[100]));  // the cure weights
        c.CheckTrunc(c.Mul(c.Sqrt(q), ints[30]));          // the spell bounds
      }
    }
  }
  EXPECT_EQ(c.failures(), 0) << "of " << c.checked();
}

TEST(RealLiteral, EqualsTheCompilersNearestValue) {
  const struct {
    Real literal;
    long double native;
  } cases[] = {{0.3_r, 0.3L},  {0.8_r, 0.8L},  {0.6_r, 0.6L},   {1.7_r, 1.7L},   {1.8_r, 1.8L},
               {1.2_r, 1.2L}, {0.4_r, 0.4L},  {0.08_r, 0.08L}, {0.005_r, 0.005L}, {0.5_r, 0.5L},
               {0.25_r, 0.25L}, {1.5_r, 1.5L}, {200_r, 200.0L}, {2147483647.9_r, 2147483647.9L}};
  for (const auto& k : cases) {
    EXPECT_EQ(Hex(BitsOf(k.literal)), Hex(BitsOf(k.native)));
  }
}

#endif

}  // namespace
}  // namespace vald
