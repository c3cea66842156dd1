// Trigger page, family B: family A's form, where the hands-free stand mode
// too keeps a Bluetooth reader awake (the link's automatic disconnection and
// the reader's automatic power-off are switched off with their warnings).
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/all.h"

namespace tarnel {

const PageDeclaration& FamilyATriggerPage();

namespace {

constexpr int kBluetoothLink = 2;

// Built on first use: the page may be asked for while other files' statics
// are still being made.
std::vector<CrossRule> AwakeOnBluetooth() {
  return {
      {[](const SETTINGS& s) {
         return s.Head.interfaceType == kBluetoothLink && s.Bluetooth.autoDisconnectMinutes != 0;
       },
       10984, [](SETTINGS& s) { s.Bluetooth.autoDisconnectMinutes = 0; }},
      {[](const SETTINGS& s) {
         return s.Head.interfaceType == kBluetoothLink && s.ConsCurrent.autoPowerOff != 0;
       },
       10985, [](SETTINGS& s) { s.ConsCurrent.autoPowerOff = 0; }},
  };
}

}  // namespace

const PageDeclaration& FamilyBTriggerPage() {
  static const PageDeclaration page =
      family_a::Form(FamilyATriggerPage(), {.added = {OnChosen(1119, AwakeOnBluetooth())}});
  return page;
}

}  // namespace tarnel
