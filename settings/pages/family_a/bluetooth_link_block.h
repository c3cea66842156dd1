#pragma once
// The reader's own Bluetooth link as family A's serial and keyboard pages
// set it: master or slave, the device to connect to (address, local name or
// adapter number) with its connection label, automatic disconnection, the
// waiting time as slave, security with the PIN code, the local device ID
// and the specific settings. One declaration fragment, placed on a page at
// a given height.
#include <string_view>
#include <vector>

#include "settings/pages/family_a/link_table.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel::bt_link {

// Control ids, the same on every page that holds the block.
inline constexpr int kModeGroup = 5201, kMaster = 5202, kSlave = 5203, kNoChange = 5204;
inline constexpr int kTargetGroup = 5205, kDeviceList = 5206, kTargetBox = 5207;
inline constexpr int kPrint = 5208, kPreview = 5209;
inline constexpr int kAutoOffGroup = 5210, kAutoOffList = 5211;
inline constexpr int kWaitGroup = 5212, kWait2 = 5213, kWait4 = 5214, kWait10 = 5215,
                     kWait30 = 5216;
inline constexpr int kPinGroup = 5217, kPinBox = 5218;
inline constexpr int kSecurityGroup = 5219, kSecurityOff = 5220, kSecurityOn = 5221,
                     kSecurityThird = 5222;
inline constexpr int kLocalIdGroup = 5223, kLocalId0 = 5224, kLocalId1 = 5225;
inline constexpr int kSpecific = 5226, kClearBuffer = 5227, kStealth = 5228;
// The serial page's connection method; a page without it always connects
// to an optional device.
inline constexpr int kMethodGroup = 5230, kToAdapter = 5231, kToDevice = 5232;

// Rows of the auto-disconnection list: 5 to 640 minutes, then "Disabled".
inline constexpr int kAutoOffRows = 129;
int AutoOffRow(int minutes);
int AutoOffMinutes(int row);

// The device list's rows; no row chosen means an adapter number.
inline constexpr int kAddressRow = 0, kLocalNameRow = 1;
// 0 when the target suits the row, else the text id of the refusal.
int TargetError(std::string_view target, int deviceRow);
// The record keeps at most this many characters of the target.
inline constexpr int kTargetChars = 16;

struct Fragment {
  std::vector<ControlDecl> controls;
  std::vector<BindingPtr> bindings;
  // Its controls that change only what the page shows.
  std::vector<int> viewOnly;
  // The block's rows of the page's link table: where the block is active
  // (`active`), what its choices show and grey.
  std::vector<family_a::LinkRow> shown, enabled;
};

// `top`: the height (dialog units) the block starts at. `active`: the
// records whose link the block sets (it loads and stores only those);
// `shownWhen`: where the page shows the block (on a Bluetooth link);
// `specificWhen`: the models that offer the specific settings switch.
Fragment BluetoothLinkBlock(int top, RecordTest active, family_a::LinkCondition shownWhen,
                            family_a::LinkCondition specificWhen);

// The page's choices as the block's rows read them.
bool MethodToDevice(const family_a::LinkScope& s);  // true on a page without a method
bool MasterChosen(const family_a::LinkScope& s);
bool SlaveChosen(const family_a::LinkScope& s);

}  // namespace tarnel::bt_link
