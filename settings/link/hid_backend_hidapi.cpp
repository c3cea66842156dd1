/*
 * Adapts hidapi to the backend interface, passing handles through as void pointers and hidapi's
 * byte counts or -1 straight back.
 */
#include <hidapi/hidapi.h>

#include "settings/link/hid_backend.h"

namespace tarnel {
namespace {

class HidapiBackend : public IHidBackend {
 public:
  bool Enumerate(uint16_t vendorId, uint16_t productId, std::vector<HidDeviceInfo>& out) override {
    out.clear();
    // hid_init may be called again without harm, so each enumeration can start with it.
    if (hid_init() != 0) return false;
    // A null list means nothing was found or the listing failed; both end as true with an empty
    // `out`.
    hid_device_info* list = hid_enumerate(vendorId, productId);
    // Paths are copied into strings here, because the list is freed next. A null path becomes an
    // empty one.
    for (hid_device_info* d = list; d; d = d->next)
      out.push_back({d->path ? d->path : "", d->vendor_id, d->product_id});
    hid_free_enumeration(list);
    return true;
  }
  Handle OpenPath(const std::string& path) override { return hid_open_path(path.c_str()); }
  void Close(Handle device) override { hid_close(static_cast<hid_device*>(device)); }
  int SendFeatureReport(Handle device, const uint8_t* report, size_t length) override {
    return hid_send_feature_report(static_cast<hid_device*>(device), report, length);
  }
  int GetFeatureReport(Handle device, uint8_t* report, size_t length) override {
    return hid_get_feature_report(static_cast<hid_device*>(device), report, length);
  }
};

}  // namespace

// Never destroyed: a device closed during exit still has its backend.
IHidBackend& SystemHidBackend() {
  static HidapiBackend& backend = *new HidapiBackend;
  return backend;
}

}  // namespace tarnel
