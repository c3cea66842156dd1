/*
 * Lets HID link code run without hardware. A test fills the public device list, report queue and
 * failure flags, runs the link, then reads the counters and the sent reports. The handle plays no
 * part in sends, fetches or closes, so all of them share this one state.
 */
#pragma once
// A hidapi-shaped stand-in device: records every feature report sent and
// answers fetches from a queue.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "settings/link/hid_backend.h"

namespace tarnel::testing {

class FakeHidBackend : public IHidBackend {
 public:
  bool Enumerate(uint16_t vid, uint16_t pid, std::vector<HidDeviceInfo>& out) override {
    out.clear();
    if (enumerateFails) return false;
    for (const HidDeviceInfo& d : devices)
      if (d.vendorId == vid && d.productId == pid) out.push_back(d);
    return true;
  }
  Handle OpenPath(const std::string& path) override {
    if (openFails) return nullptr;
    ++opens;
    lastPath = path;
    // Any non-null pointer will do as a handle, since null means the open failed.
    return &token;
  }
  void Close(Handle) override { ++closes; }
  int SendFeatureReport(Handle, const uint8_t* report, size_t length) override {
    if (sendFails) return -1;
    sent.emplace_back(report, report + length);
    return static_cast<int>(length);
  }
  int GetFeatureReport(Handle, uint8_t* report, size_t length) override {
    // Counted before the failure check, so failed fetches count too.
    ++fetches;
    if (fetchFails) return -1;
    // The buffer is left untouched here, so it reads as empty only if the caller zeroed it
    // beforehand.
    if (reports.empty()) return static_cast<int>(length);  // all zero: nothing to send
    std::vector<uint8_t> r = reports.front();
    reports.pop_front();
    std::memcpy(report, r.data(), std::min(length, r.size()));
    return static_cast<int>(length);
  }
  // Queues one report carrying `data` (length byte = data size unless given).
  void QueueReport(const std::string& data, int lengthByte = -1) {
    std::vector<uint8_t> r(65, 0);
    // A given length byte can disagree with the data: QueueReport("x", 64) claims 64 bytes but
    // carries one.
    r[1] = static_cast<uint8_t>(lengthByte < 0 ? data.size() : lengthByte);
    std::memcpy(&r[2], data.data(), std::min<size_t>(data.size(), 63));
    reports.push_back(r);
  }

  std::vector<HidDeviceInfo> devices;
  bool enumerateFails = false, openFails = false, sendFails = false, fetchFails = false;
  int opens = 0, closes = 0, fetches = 0;
  std::string lastPath;
  std::vector<std::vector<uint8_t>> sent;
  std::deque<std::vector<uint8_t>> reports;

 private:
  int token = 0;
};

}  // namespace tarnel::testing
