#pragma once
// Whether exactly one of the maker's cradles is attached by USB, told from
// the USB devices the system lists (vendor id and product string), without
// opening or talking to anything.
#include <cstdint>
#include <optional>
#include <string>

namespace voskel {

inline constexpr const char* kUsbDeviceRoot = "/sys/bus/usb/devices";
inline constexpr const char* kCradleModelCode = "DX-KB3T";

// The text after the first '_' of the one cradle's product string ("" when
// it has none); nullopt with none or more than one cradle.
std::optional<std::string> FindUsbCradle(const std::string& deviceRoot, uint16_t vendorId);

}  // namespace voskel
