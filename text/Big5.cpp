/*
 * Converts a complete Big5 string with a single iconv call, and throws rather than return part of
 * it.
 */
#include "Big5.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace vald {

std::string Big5ToUtf8(std::string_view big5) {
  iconv_t cd = iconv_open("UTF-8", "BIG5");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert from BIG5");

  // Two input bytes get room for 8, so the call does not run out of space; the unused tail is cut
  // off below.
  std::string out(big5.size() * 2 + 4, '\0');  // a Big5 character never takes more than 3 UTF-8 bytes
  char* in = const_cast<char*>(big5.data());
  size_t inLeft = big5.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1) || inLeft != 0) {
    throw std::runtime_error("text is not valid Big5");
  }
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace vald
