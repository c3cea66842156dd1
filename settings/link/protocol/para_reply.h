#pragma once
// The "PARA" reply: the parameter image as hexadecimal text, two digits per
// byte, with check bytes in place of image bytes 1,023 and 3,071.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/link/received_mask.h"

namespace tarnel {

struct ParaCheckRules {
  // Family D checks both positions; the smaller families only every 1,024th.
  bool secondCheck = true;
};

enum class ParaError { None, Length, TooLong, BadDigit, Check };

// Fills `image` from the reply. Nothing is written past `image`, and a reply
// longer than it is refused before anything is stored. Check positions keep
// what `image` held.
ParaError ParseParaReply(std::string_view reply, std::span<uint8_t> image,
                         const ParaCheckRules& rules = {});

// The reader's side: the reply text for `image`, check bytes in place.
std::string EncodeParaReply(std::span<const uint8_t> image, const ParaCheckRules& rules = {});

// The reply carries the Bluetooth PIN: its length and its digits after the
// reply's STX, two a byte, and the check byte whose sum covers them, kept
// out of the traffic log.
ReceiveMask ParaReplyPinMask();

// Check byte values at pair 1,024 and pair 3,072.
uint8_t ParaFirstCheck(std::span<const uint8_t> image);
uint8_t ParaSecondCheck(std::span<const uint8_t> image);

}  // namespace tarnel
