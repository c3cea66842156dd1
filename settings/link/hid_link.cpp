/*
 * Finds the reader by its id pattern and exchanges data with it in fixed-size feature reports. All
 * state sits in one process-wide object: the backend, the trace hook, the open handle and the Hid
 * object behind the free functions. An open goes from pattern to ids to a single matching path to
 * a handle, which Write and Read then use until Close clears it.
 */
#include "settings/link/hid_link.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tarnel {
namespace {

struct SharedHidState {
  IHidBackend* testBackend = nullptr;
  HidTraceHook trace = nullptr;
  IHidBackend::Handle device = nullptr;
  std::unique_ptr<Hid> processObject;

  // Looked up on every call, so a handle must be closed before the backend is switched.
  IHidBackend& Backend() { return testBackend ? *testBackend : SystemHidBackend(); }
};

// Never destroyed, like the backend: links closed from exit handlers of
// their owners still find it.
SharedHidState& State() {
  static SharedHidState& state = *new SharedHidState;
  return state;
}

// One debug line of at most 255 characters through the hook, if any.
template <class... Args>
void Trace(const char* format, Args... args) {
  if (!State().trace) return;
  char text[256];
  // A lone text is printed through "%s", so a percent sign in it is not taken as a format.
  if constexpr (sizeof...(Args) == 0)
    std::snprintf(text, sizeof text, "%s", format);
  else
    std::snprintf(text, sizeof text, format, args...);
  State().trace(text);
}

// Looks the reader up by its ids: exactly one listed device must match.
int SearchDevice(const char* pattern, std::string* pathOut, const char* emptyText) {
  if (!pattern || !*pattern) {
    Trace(emptyText);
    return kHidEmptyPattern;
  }
  std::optional<HidDeviceId> id = HidDeviceId::Parse(pattern);
  if (!id) return kHidNotFound;
  std::vector<HidDeviceInfo> devices;
  if (!State().Backend().Enumerate(id->vendorId, id->productId, devices)) return kHidEnumFailed;
  const HidDeviceInfo* found = nullptr;
  for (const HidDeviceInfo& d : devices) {
    Trace("  HID Path:%s", d.path.c_str());
    // The ids are compared again because hidapi treats an id of 0 as a wildcard: "0000:0000" would
    // list every device.
    if (d.vendorId != id->vendorId || d.productId != id->productId) {
      Trace("\t[No]\n");
      continue;
    }
    Trace("\t[Bingo!]\n");
    // A second match ends the search with an error rather than picking one.
    if (found) {
      Trace("\t2 or more Scanners are connected!\n");
      return kHidAmbiguous;
    }
    found = &d;
  }
  if (!found) return kHidNotFound;
  // Copied out, since `found` points into the local device list.
  if (pathOut) *pathOut = found->path;
  return kHidOk;
}

}  // namespace

std::string HidDeviceId::ToPattern() const {
  char text[16];
  // The default ids give "3a4d:0102", nine characters, which is the exact length Parse demands.
  std::snprintf(text, sizeof text, "%04x:%04x", vendorId, productId);
  return text;
}

std::optional<HidDeviceId> HidDeviceId::Parse(std::string_view pattern) {
  auto hex4 = [](std::string_view s, uint16_t& out) {
    if (s.size() != 4) return false;
    unsigned v = 0;
    for (char c : s) {
      int d = (c >= '0' && c <= '9')   ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                       : -1;
      if (d < 0) return false;
      // For "0102" the value runs 0, 1, 16, 258.
      v = v * 16 + static_cast<unsigned>(d);
    }
    out = static_cast<uint16_t>(v);
    return true;
  };
  HidDeviceId id;
  if (pattern.size() != 9 || pattern[4] != ':') return std::nullopt;
  if (!hex4(pattern.substr(0, 4), id.vendorId) || !hex4(pattern.substr(5), id.productId))
    return std::nullopt;
  return id;
}

// Only forgets the handle and does not close it, so whoever creates a Hid closes an open device
// first.
Hid::Hid() { State().device = nullptr; }

int Hid::Open(const char* pattern) {
  std::string path;
  if (int rc = SearchDevice(pattern, &path, "[ERROR] Invalid Value openkey\n"); rc != kHidOk)
    return rc;
  // A device can be listed without a path; it counts as found but cannot be opened.
  if (path.empty()) return kHidNotPresent;
  // The new device is opened before the old one is closed, so a failed open leaves the old one in
  // use.
  IHidBackend::Handle device = State().Backend().OpenPath(path);
  if (!device) return kHidOpenFailed;
  // A previous device of this process is not left dangling.
  if (State().device) State().Backend().Close(State().device);
  State().device = device;
  return kHidOk;
}

int Hid::Close() {
  if (!State().device) {
    Trace("[ERROR] HIDLIF_Close Failed %d\n", static_cast<int>(kHidNotOpen));
    return kHidNotOpen;
  }
  State().Backend().Close(State().device);
  State().device = nullptr;
  return kHidOk;
}

int Hid::Write(const uint8_t* data, int* written, int length) {
  if (written) *written = 0;
  if (!State().device) return kHidNotOpen;
  if (length <= 0) return kHidWriteEmpty;
  std::array<uint8_t, kHidReportSize> report;
  // Splits the data into reports: 130 bytes go out as 63, 63 and 4.
  for (int done = 0; done < length;) {
    int n = std::min(length - done, kHidReportData);
    // Clearing each time keeps the report id at 0 and stops a short last report from carrying
    // bytes of the one before.
    report.fill(0);
    report[1] = static_cast<uint8_t>(n);
    std::memcpy(&report[2], data + done, static_cast<size_t>(n));
    // A failure midway leaves `written` at 0, even though earlier reports have gone out.
    if (State().Backend().SendFeatureReport(State().device, report.data(), report.size()) < 0)
      return kHidSetFeatureFailed;
    done += n;
  }
  if (written) *written = length;
  return kHidOk;
}

int Hid::Read(uint8_t* buffer, int* received) {
  if (received) *received = 0;
  if (!State().device) return kHidReadNotOpen;
  std::array<uint8_t, kHidReportSize> report;
  bool lastFailed = true;
  // Failures and empty reports are both retried, without a pause. Only the last try decides the
  // result: if it succeeded but was empty, Read returns kHidOk with 0 received.
  for (int attempt = 0; attempt < kHidReadTries; ++attempt) {
    report.fill(0);
    lastFailed =
        State().Backend().GetFeatureReport(State().device, report.data(), report.size()) < 0;
    if (!lastFailed && report[1] != 0) break;
  }
  if (lastFailed) return kHidGetFeatureFailed;
  int n = report[1];
  // Checked before the copy, as the length byte can claim up to 255. `buffer` needs room for 63
  // bytes.
  if (n > kHidReportData) return kHidBadReportLength;
  std::memcpy(buffer, &report[2], static_cast<size_t>(n));
  if (received) *received = n;
  if (n > 0) Trace("[LIF_Pack]  ");
  return kHidOk;
}

int Hid::IsClosed() { return State().device ? 0 : -1; }

int Hid::Find(const char* pattern) {
  // Same search as Open, but no path is taken, so a device listed without one still gives kHidOk.
  return SearchDevice(pattern, nullptr, "[ERROR] Invalid Value existkey\n");
}

int HidOpenDevice(const char* pattern) {
  SharedHidState& s = State();
  // The new object marks the shared device closed; close a device still
  // open so that its handle does not leak.
  if (s.device) {
    s.Backend().Close(s.device);
    s.device = nullptr;
  }
  s.processObject = std::make_unique<Hid>();
  return s.processObject->Open(pattern);
}

// Without an object this is a success, whereas Hid::Close on a closed device returns kHidNotOpen.
int HidClose() { return State().processObject ? State().processObject->Close() : 0; }

int HidRead(uint8_t* buffer, int* received) {
  if (!State().processObject) {
    if (received) *received = 0;
    return kHidReadNotOpen;
  }
  return State().processObject->Read(buffer, received);
}

int HidWrite(const uint8_t* data, int* written, int length) {
  if (!State().processObject) {
    if (written) *written = 0;
    return kHidNotOpen;
  }
  return State().processObject->Write(data, written, length);
}

void SetHidTraceHook(HidTraceHook hook) { State().trace = hook; }

void SetHidBackendForTests(IHidBackend* backend) {
  SharedHidState& s = State();
  // The handle belongs to the current backend, so it is closed before `testBackend` changes.
  if (s.device) s.Backend().Close(s.device);
  s.device = nullptr;
  s.processObject.reset();
  s.testBackend = backend;
}

}  // namespace tarnel
