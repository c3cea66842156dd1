// The cradle fields of a family-D Bluetooth reader with a cradle: the image
// carries the adapter's fields, the pages show the way through the cradle.
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/group_converters.h"

namespace tarnel {
namespace {

bool HasCradle(const SETTINGS& s) {
  return s.Head.interfaceType == 2 && s.Head.attachedCradle != 0;
}

}  // namespace

void PrepareCradleFields(SETTINGS& s) {
  if (!HasCradle(s)) return;
  s.Bluetooth.settingsChange = 0;
  if (s.Head.viaCradle) {
    s.Bluetooth.connectionDevice = 0;
    Uo41HostInterface(s) = s.Bluetooth.profile == 1 ? 3 : 2;
  }
}

void DeriveCradleFields(SETTINGS& s) {
  if (!HasCradle(s)) return;
  if (s.Bluetooth.connectionDevice == 0) {
    s.Head.viaCradle = 1;
    s.Bluetooth.profile = Uo41HostInterface(s) == 3 ? 1 : 0;
  } else {
    s.Head.viaCradle = 0;
    s.Bluetooth.profile = s.Bluetooth.service == 1 ? 1 : 0;
  }
}

}  // namespace tarnel
