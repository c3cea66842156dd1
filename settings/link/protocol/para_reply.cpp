#include "settings/link/protocol/para_reply.h"

#include "settings/core/image/param_image_codec.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/hex_text.h"

namespace tarnel {
namespace {

constexpr size_t kFirstCheckIndex = 1023;   // pair 1,024 of a segment
constexpr size_t kSecondCheckIndex = 3071;  // pair 3,072 of a segment
constexpr size_t kSegmentPairs = 3072;

unsigned SumRange(std::span<const uint8_t> image, size_t first, size_t last) {
  unsigned sum = 0;
  for (size_t i = first; i <= last && i < image.size(); ++i) sum += image[i];
  return sum;
}

// Which check a pair is, by its position inside its segment.
enum class PairKind { Data, FirstCheck, SecondCheck };

PairKind KindOf(size_t pairIndex, const ParaCheckRules& rules) {
  if (rules.secondCheck) {
    const size_t k = pairIndex % kSegmentPairs;
    if (k == kFirstCheckIndex) return PairKind::FirstCheck;
    if (k == kSecondCheckIndex) return PairKind::SecondCheck;
    return PairKind::Data;
  }
  return (pairIndex % 1024) == kFirstCheckIndex ? PairKind::FirstCheck : PairKind::Data;
}

}  // namespace

// The first check sums image bytes 0 to 1,022 in both families' replies,
// the PIN among them; the second covers none of it.
ReceiveMask ParaReplyPinMask() {
  static_assert(kImagePinOffset + kImagePinBytes <= kFirstCheckIndex);
  const size_t pinEnd = kImagePinOffset + kImagePinBytes;
  return {{{1 + 2 * kImagePinLengthOffset, 2 * (pinEnd - kImagePinLengthOffset)},
           {1 + 2 * kFirstCheckIndex, 2}},
          kSTX};
}

uint8_t ParaFirstCheck(std::span<const uint8_t> image) {
  return static_cast<uint8_t>(~SumRange(image, 0, 1022) & 0xFF);
}

uint8_t ParaSecondCheck(std::span<const uint8_t> image) {
  return static_cast<uint8_t>((~SumRange(image, 1024, 3070) - 1) & 0xFF);
}

ParaError ParseParaReply(std::string_view reply, std::span<uint8_t> image,
                         const ParaCheckRules& rules) {
  if (reply.size() % 32 != 0) return ParaError::Length;
  const size_t pairs = reply.size() / 2;
  if (pairs > image.size()) return ParaError::TooLong;
  // Decode into a scratch copy so that a failed read leaves the image as it was.
  std::basic_string<uint8_t> scratch(image.begin(), image.end());
  for (size_t i = 0; i < pairs; ++i) {
    const int byte = HexPairValue(reply[2 * i], reply[2 * i + 1]);
    if (byte < 0) return ParaError::BadDigit;
    const std::span<const uint8_t> sofar(scratch.data(), scratch.size());
    switch (KindOf(i, rules)) {
      case PairKind::FirstCheck:
        if (byte != ParaFirstCheck(sofar)) return ParaError::Check;
        break;
      case PairKind::SecondCheck:
        if (byte != ParaSecondCheck(sofar)) return ParaError::Check;
        break;
      case PairKind::Data:
        scratch[i] = static_cast<uint8_t>(byte);
        break;
    }
  }
  // Two zero bytes follow the last byte stored, as far as the image reaches.
  for (size_t i = pairs; i < pairs + 2 && i < scratch.size(); ++i) scratch[i] = 0;
  std::copy(scratch.begin(), scratch.end(), image.begin());
  return ParaError::None;
}

std::string EncodeParaReply(std::span<const uint8_t> image, const ParaCheckRules& rules) {
  std::string text;
  text.reserve(image.size() * 2);
  for (size_t i = 0; i < image.size(); ++i) {
    switch (KindOf(i, rules)) {
      case PairKind::FirstCheck:
        AppendHexByte(text, ParaFirstCheck(image));
        break;
      case PairKind::SecondCheck:
        AppendHexByte(text, ParaSecondCheck(image));
        break;
      case PairKind::Data:
        AppendHexByte(text, image[i]);
        break;
    }
  }
  return text;
}

}  // namespace tarnel
