// Bluetooth page, family B: the landed page without the iAP profile and the
// virtual keyboard's switch setting; an iPhone or iPad host is served by
// HID, and HID always turns data verification to regular reading.
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/pages/interface/bluetooth_page_rules.h"

namespace tarnel {

const PageDeclaration& BluetoothPage();

namespace {

constexpr BluetoothPageVariant kFamilyB{
    .iap = false, .keyboardSwitch = false, .magicKeyKeepsVerification = false};

// The rules go with the controls they name and come back last, as they stand
// on the landed page.
PageDeclaration Form() {
  return family_a::Form(BluetoothPage(),
                        {.dropControls = {bt_page::kIap, bt_page::kSwitchGroup,
                                          bt_page::kSwitchMagicKey, bt_page::kSwitchTrigger},
                         .added = {Radios({bt_page::kSpp, bt_page::kHid},
                                          Field<&SETTINGS::Bluetooth, &BluetoothValues::service>()),
                                   BluetoothRules(bt_page::kSpecific, kFamilyB)}});
}

}  // namespace

const PageDeclaration& FamilyBBluetoothPage() {
  static const PageDeclaration page = Form();
  return page;
}

}  // namespace tarnel
