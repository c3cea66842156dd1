/*
 * Converts text between CP932 and UTF-8 through iconv, putting '?' where a character cannot be
 * converted. Both public functions share Convert, which resumes after each bad spot until the
 * input is used up.
 */
#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>

namespace plat {
namespace {

std::string Convert(std::string_view in, const char* to, const char* from, char replacement) {
  iconv_t cd = iconv_open(to, from);
  // Without a converter the input comes back unconverted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.resize(in.size() * 4 + 8);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      // resize may move the buffer, so dst is rebuilt from the count of bytes written.
      dst = out.data() + used;
      dstLeft = out.size() - used;
      continue;
    }
    // Invalid or incomplete sequence: one replacement, skip one input byte.
    if (dstLeft == 0) {
      // iconv can stop at a bad sequence with the output exactly full, so room for the replacement
      // is made first.
      size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dstLeft = out.size() - used;
    }
    *dst++ = replacement;
    --dstLeft;
    // For an emoji of four UTF-8 bytes, this skips the first and the loop below the other three,
    // giving one '?'.
    ++src;
    --srcLeft;
    // A character of several UTF-8 bytes becomes one replacement.
    if (from == std::string_view("UTF-8"))
      while (srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
        ++src;
        --srcLeft;
      }
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) { return Convert(cp932, "UTF-8", "CP932", '?'); }
std::string Utf8ToCp932(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", '?'); }

}  // namespace plat
