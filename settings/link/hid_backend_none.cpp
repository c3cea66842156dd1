#include "settings/link/hid_backend.h"

namespace tarnel {
namespace {

// Built without hidapi: no reader is ever found.
class NoHidBackend : public IHidBackend {
 public:
  bool Enumerate(uint16_t, uint16_t, std::vector<HidDeviceInfo>& out) override {
    out.clear();
    return true;
  }
  Handle OpenPath(const std::string&) override { return nullptr; }
  void Close(Handle) override {}
  int SendFeatureReport(Handle, const uint8_t*, size_t) override { return -1; }
  int GetFeatureReport(Handle, uint8_t*, size_t) override { return -1; }
};

}  // namespace

// Never destroyed: a device closed during exit still has its backend.
IHidBackend& SystemHidBackend() {
  static NoHidBackend& backend = *new NoHidBackend;
  return backend;
}

}  // namespace tarnel
