/*
 * Builds a firmware file's scrambled header and reads the model and version back from one. Both
 * directions use the same scrambling, which undoes itself when applied twice. The readers work on
 * a copy of the header and accept it only if the magic appears after unscrambling.
 */
#include "settings/link/protocol/firmware_header_scramble.h"

#include <algorithm>
#include <cstring>

namespace tarnel {
namespace {

// xorshift32 from a fixed seed; each step yields one key byte.
constexpr uint32_t kKeySeed = 0x5A17C3E9u;

// The shifts and their order fix the key sequence; changing them makes existing headers
// unreadable.
uint8_t NextKeyByte(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<uint8_t>(state >> 24);
}

// A longer text is cut to the field's width; a shorter one leaves the zeros behind it.
void PutText(FirmwareHeader& header, size_t offset, size_t width, std::string_view text) {
  const size_t n = std::min(width, text.size());
  std::copy_n(text.begin(), n, header.begin() + offset);
}

}  // namespace

// The position is added to the key byte modulo 256: key 0xFE at index 3 gives 0x01. The state
// starts from the seed on each call, so a second call restores the bytes.
void ScrambleFirmwareHeader(std::span<uint8_t, kFirmwareHeaderBytes> header) {
  uint32_t state = kKeySeed;
  for (size_t i = 0; i < kFirmwareHeaderBytes; ++i)
    header[i] ^= static_cast<uint8_t>(NextKeyByte(state) + i);
}

FirmwareHeader MakeFirmwareHeader(std::string_view model, std::string_view version) {
  FirmwareHeader header{};
  PutText(header, 0, kFirmwareHeaderMagic.size(), kFirmwareHeaderMagic);
  PutText(header, kFirmwareModelOffset, kFirmwareModelChars, model);
  PutText(header, kFirmwareVersionOffset, kFirmwareVersionChars, version);
  // Comes last, since the fields must be written in plain form.
  ScrambleFirmwareHeader(header);
  return header;
}

namespace {

// A text field of the unscrambled header; nullopt when `file` holds no header.
std::optional<std::string> HeaderField(std::span<const uint8_t> file, size_t offset, size_t width) {
  if (file.size() < kFirmwareHeaderBytes) return std::nullopt;
  FirmwareHeader header;
  std::copy_n(file.begin(), kFirmwareHeaderBytes, header.begin());
  ScrambleFirmwareHeader(header);
  if (std::memcmp(header.data(), kFirmwareHeaderMagic.data(), kFirmwareHeaderMagic.size()) != 0)
    return std::nullopt;
  const char* text = reinterpret_cast<const char*>(header.data() + offset);
  // A text that fills its field has no closing zero, so the search for one stops at the width.
  return std::string(text, strnlen(text, width));
}

}  // namespace

std::optional<std::string> FirmwareFileModel(std::span<const uint8_t> file) {
  return HeaderField(file, kFirmwareModelOffset, kFirmwareModelChars);
}

std::optional<std::string> FirmwareFileVersion(std::span<const uint8_t> file) {
  return HeaderField(file, kFirmwareVersionOffset, kFirmwareVersionChars);
}

}  // namespace tarnel
