// Feeds arbitrary feature reports to the XMODEM receiver over the HID link:
// whatever a reader sends, the receiver ends with a result and never reads
// or writes out of bounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "settings/link/serial_comm.h"
#include "tests/settings/link/fake_hid_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarnel;
  static testing::FakeHidBackend fake;
  fake = testing::FakeHidBackend();
  fake.devices.push_back({"/dev/hidraw0", HidDeviceId{}.vendorId, HidDeviceId{}.productId});
  SetHidBackendForTests(&fake);
  // Each report: a length byte (any value) and up to 63 data bytes.
  for (size_t at = 0; at < size;) {
    std::vector<uint8_t> report(65, 0);
    report[1] = data[at++];
    size_t n = std::min({size - at, size_t{63}, size_t{report[1]}});
    std::memcpy(&report[2], data + at, n);
    at += n;
    fake.reports.push_back(report);
  }
  // Time runs fast so every wait ends after a few polls.
  plat::FakeClock clock(0, 700);
  CSerialComm link;
  link.SetHidMode(true);
  link.SetServices(nullptr, &clock);
  link.SetPollSliceMs(0);
  link.SetMaxReceiveBytes(64 * 1024);
  if (link.Open("")) {
    unsigned length = 0;
    std::unique_ptr<uint8_t[]> file = link.XmodemReceive(&length, false);
    if (file && length) file[length - 1] ^= 1;  // the whole buffer is ours
  }
  SetHidBackendForTests(nullptr);
  return 0;
}
