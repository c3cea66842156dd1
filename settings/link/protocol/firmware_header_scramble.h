#pragma once
// The first 96 bytes of a firmware file: a header naming the model the file
// is meant for, scrambled with a key stream of our own. The settings
// libraries and the agent library both read it through these routines.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnel {

inline constexpr size_t kFirmwareHeaderBytes = 96;
using FirmwareHeader = std::array<uint8_t, kFirmwareHeaderBytes>;

// Layout of the plain header.
inline constexpr std::string_view kFirmwareHeaderMagic = "QFWH";  // bytes 0..3
inline constexpr size_t kFirmwareModelOffset = 20;                // 8 bytes, NUL padded
inline constexpr size_t kFirmwareModelChars = 8;
inline constexpr size_t kFirmwareVersionOffset = 28;  // 7 bytes, NUL padded
inline constexpr size_t kFirmwareVersionChars = 7;

// XOR with the key stream: the same call scrambles and unscrambles.
void ScrambleFirmwareHeader(std::span<uint8_t, kFirmwareHeaderBytes> header);

// A scrambled header for `model` and `version`, each cut to its field.
FirmwareHeader MakeFirmwareHeader(std::string_view model, std::string_view version);

// The model name a firmware file carries; nullopt when the file is shorter
// than the header or its unscrambled header lacks the magic.
std::optional<std::string> FirmwareFileModel(std::span<const uint8_t> file);
// The firmware version the header carries, on the same terms.
std::optional<std::string> FirmwareFileVersion(std::span<const uint8_t> file);

}  // namespace tarnel
