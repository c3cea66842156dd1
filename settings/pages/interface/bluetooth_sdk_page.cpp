// Bluetooth SDK page: the place of a reader that an application on the host
// drives over Bluetooth. It has nothing to set; choosing it chooses the link.
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

bool BluetoothSdkIcon(const SETTINGS& s) {
  return roles::CradleSubMode(s) == 0 && roles::InterfaceKind(s) == 0;
}

std::string BluetoothSdkName(const SETTINGS& s, const std::string&) {
  return roles::BluetoothViaCradle(s) ? LoadResString(12042) : std::string();
}

}  // namespace

const PageDeclaration& BluetoothSdkPage() {
  static const PageDeclaration page{
      .id = PageId::BluetoothSdk,
      .className = "CFrameBluetoothSDK",
      .dialogId = 313,
      .treeTextId = 12042,
      .treeText = BluetoothSdkName,
      .validate = CheckKind::NotCalled,
      .checkDefault = CheckKind::NotCalled,
      .icon = {{}, false, BluetoothSdkIcon},
      .storeSkipped = true,
      .widthDu = 335,
      .heightDu = 256,
      .placeholder = true,
  };
  return page;
}

}  // namespace tarnel
