#pragma once
// The few HID calls the reader link needs, shaped like hidapi so that the
// real backend is a thin wrapper and tests can stand in a fake device.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnel {

struct HidDeviceInfo {
  std::string path;  // empty: listed but not present
  uint16_t vendorId = 0;
  uint16_t productId = 0;
};

class IHidBackend {
 public:
  using Handle = void*;
  virtual ~IHidBackend() = default;
  // False when the enumeration itself failed.
  virtual bool Enumerate(uint16_t vendorId, uint16_t productId,
                         std::vector<HidDeviceInfo>& out) = 0;
  virtual Handle OpenPath(const std::string& path) = 0;  // nullptr on failure
  virtual void Close(Handle device) = 0;
  // Both return the bytes transferred (report id included) or -1.
  virtual int SendFeatureReport(Handle device, const uint8_t* report, size_t length) = 0;
  virtual int GetFeatureReport(Handle device, uint8_t* report, size_t length) = 0;
};

// The hidapi (hidraw) backend, or a backend that finds nothing when the
// library was not available at build time.
IHidBackend& SystemHidBackend();

}  // namespace tarnel
