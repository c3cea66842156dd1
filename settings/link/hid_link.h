#pragma once
// The reader's USB-HID link: data travel in 65-byte feature reports
// (report id 0, a length byte, up to 63 data bytes). One HID device is open
// per process; every Hid object shares it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/link/hid_backend.h"

namespace tarnel {

enum HidError : int {
  kHidOk = 0,
  kHidReadNotOpen = 1,
  kHidEmptyPattern = 4098,  // 0x1002
  kHidNotFound = 4103,      // 0x1007
  kHidAmbiguous = 4104,     // 0x1008
  kHidEnumFailed = 8193,    // 0x2001
  kHidInterfaceSetFailed = 8204,
  kHidNotPresent = 8205,  // 0x200D
  kHidInterfaceEnumError = 8206,
  kHidDetailSizeFailed = 8207,
  kHidDetailNoMemory = 8208,
  kHidDetailReadFailed = 8209,
  kHidOpenFailed = 8210,  // 0x2012
  kHidNotOpen = 8211,     // 0x2013
  kHidPreparsedFailed = 8212,
  kHidCapsFailed = 8213,
  kHidEventFailed = 8214,
  kHidNoLocation = 8215,
  kHidNoParentPrefix = 8216,
  kHidCloseFailed = 8217,
  kHidCloseEventFailed = 8218,
  kHidWriteEmpty = 8219,  // 0x201B
  kHidNoReportMemory = 8220,
  kHidSetFeatureFailed = 8221,  // 0x201D
  kHidGetFeatureFailed = 8222,  // 0x201E
  // A fetched report claimed more than 63 data bytes.
  kHidBadReportLength = 8223,  // 0x201F
};

constexpr int kHidReportSize = 65;
constexpr int kHidReportData = 63;
constexpr int kHidReadTries = 10;

// The reader's USB ids; kept as settings with these defaults. The pattern
// text handed to Open and Find is "vvvv:pppp" in hexadecimal.
struct HidDeviceId {
  uint16_t vendorId = 0x3A4D;
  uint16_t productId = 0x0102;
  std::string ToPattern() const;
  static std::optional<HidDeviceId> Parse(std::string_view pattern);
};

class ICommonIF {
 public:
  virtual int Open(const char* pattern) = 0;
  virtual int Close() = 0;
  virtual int Write(const uint8_t* data, int* written, int length) = 0;
  virtual int Read(uint8_t* buffer, int* received) = 0;
  virtual int IsClosed() = 0;
  virtual int Find(const char* pattern) = 0;

 protected:
  ~ICommonIF() = default;
};

class Hid : public ICommonIF {
 public:
  Hid();  // marks the shared device closed
  int Open(const char* pattern) override;
  int Close() override;
  // Sends `length` bytes in reports of at most 63 data bytes.
  int Write(const uint8_t* data, int* written, int length) override;
  // One report's data (at most 63 bytes) into `buffer`.
  int Read(uint8_t* buffer, int* received) override;
  int IsClosed() override;  // -1 closed, 0 open
  int Find(const char* pattern) override;
};

// The process-wide Hid object used by the serial link in HID mode.
int HidOpenDevice(const char* pattern);
int HidClose();
int HidRead(uint8_t* buffer, int* received);
int HidWrite(const uint8_t* data, int* written, int length);

// Debug lines of the HID link ("  HID Path:...", "\t[Bingo!]\n", errors);
// none are written unless a hook is set. The agent library sets one.
using HidTraceHook = void (*)(const char* text);
void SetHidTraceHook(HidTraceHook hook);

// Tests put a fake device in place of hidapi; nullptr restores it.
void SetHidBackendForTests(IHidBackend* backend);

}  // namespace tarnel
