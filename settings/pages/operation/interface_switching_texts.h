#pragma once
// What the interface-switching choice (group 1288 with Enabled / Disabled)
// is called and what its "Enabled" note says, shared by every family's
// trigger and magic key pages. On a Bluetooth link where the model lets its
// switch cut the link, the choice is that cut; on every other link, and on a
// Bluetooth link without the cut, it is the switching of the interface at
// power-on (the USB keyboard's auto-switching on a model without a driver).
// A choice always says what it chooses.
#include <string>

#include "settings/core/strings/core_strings.h"

namespace tarnel::interface_switching {

inline constexpr int kBluetoothLink = 2;

// The cut is what the choice does: a Bluetooth link and the model's cut key.
inline bool IsCut(int link, bool cutOffered) { return link == kBluetoothLink && cutOffered; }

// The group's title; `cutTitle` is the family's name for the cut.
inline std::string Title(int link, bool cutOffered, bool noDriver, int cutTitle) {
  return LoadResString(IsCut(link, cutOffered) ? cutTitle : noDriver ? 11735 : 11439);
}

// The note of "Enabled"; `cutNote` is the page's note for the cut,
// `switchName` names the reader's switch.
inline std::string EnabledNote(int link, bool cutOffered, bool noDriver, int cutNote,
                               const std::string& switchName) {
  if (IsCut(link, cutOffered)) return LoadResString(cutNote);
  return FormatResString(noDriver ? 11736 : 11440, {switchName});
}

}  // namespace tarnel::interface_switching
