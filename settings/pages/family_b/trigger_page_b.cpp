// Trigger page, family B: family A's form, where the hands-free stand mode
// too keeps a Bluetooth reader awake (the link's automatic disconnection and
// the reader's automatic power-off are switched off with their warnings),
// and where a reader whose trigger may cut the Bluetooth link says what it
// does after the cut, each choice with its own explanation.
#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/core/strings/family_b_page_ids.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/operation/interface_switching_texts.h"
#include "settings/pages/operation/trigger_page_ids.h"

namespace tarnel {

const PageDeclaration& FamilyATriggerPage();

namespace {

constexpr int kBluetoothLink = 2;
constexpr int kCutEnabled = 1024;
constexpr int kCutNote = 11490;
constexpr int kSwitchingGroup = 1288;
constexpr int kAfterCutGroup = 1289, kReconnectByTrigger = 1029, kWaitForHost = 1028;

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

// On a Bluetooth link the interface-switching group is the trigger's cut of
// the link where family B's own key offers it (family A's key is no key of
// family B's); without it the group stays the switching at power-on. Runs
// after family A's rules, so that the title and the note of "Enabled" follow
// family B's key.
class BluetoothDisconnectionCaption : public Binding {
 public:
  std::vector<int> Controls() const override { return {kSwitchingGroup}; }
  std::vector<int> TextIds() const override {
    return {ids::b::kBluetoothDisconnection, 11735, 11439, kCutNote, 11736, 11440, 10119};
  }
  void Texts(int link, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    ctx.controls.SetText(
        kSwitchingGroup,
        interface_switching::Title(link, s.Triger.availBluetoothDiscon, s.Triger.availNodriver,
                                   ids::b::kBluetoothDisconnection));
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != kCutEnabled || !ctx.controls.Checked(id)) return;
    const SETTINGS& s = ctx.host.CurrentSettings();
    ctx.controls.SetText(
        ctl::kNoteBox,
        interface_switching::EnabledNote(s.Head.interfaceType, s.Triger.availBluetoothDiscon,
                                         s.Triger.availNodriver, kCutNote, LoadResString(10119)));
  }
};

// In the hands-free stand mode the reader may save power whatever the stand
// does, so the power-saving group shows with the model's key alone. Runs
// after family A's rules, which tie it to the stand's auto sense.
class StandPowerSaving : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {std::begin(trigger_page::kPowerGroup), std::end(trigger_page::kPowerGroup)};
  }
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    constexpr int kStandMode = 6;
    if (trigger_page::CheckedMode(ctx.controls) != kStandMode) return;
    ShowControls(ctx.controls, trigger_page::kPowerGroup, passed.Triger.availAutopowlevel != 0);
  }
};

family_a::PageDelta TriggerBDelta() {
  using K = ControlKind;
  family_a::PageDelta d;
  d.addControls = {{kAfterCutGroup, K::GroupBox, 11850, 0, 244, 332, 34},
                   {kReconnectByTrigger, K::Radio, ids::b::kReconnectByTrigger, 8, 254, 320, 10},
                   {kWaitForHost, K::Radio, ids::b::kWaitForHost, 8, 265, 320, 10}};
  d.added = {
      std::make_shared<BluetoothDisconnectionCaption>(), OnChosen(1119, AwakeOnBluetooth()),
      std::make_shared<StandPowerSaving>(),
      Radios({kReconnectByTrigger, kWaitForHost},
             Field<&SETTINGS::Magickey, &MagickeyValues::btAfterDisconnect>()),
      // Each choice explains what follows the cut.
      ChoiceNote(kReconnectByTrigger, ids::b::kReconnectByTriggerNote),
      ChoiceNote(kWaitForHost, ids::b::kWaitForHostNote),
      // Only while the trigger may cut the link.
      Gate(
          {kAfterCutGroup, kReconnectByTrigger, kWaitForHost},
          AllOf({WhenAvail({Avail<&SETTINGS::Triger, &TrigerAvail::availBluetoothAfteroperation>()},
                           RecordChoice::Current),
                 WhenChecked(kCutEnabled)}),
          GateMode::Hide)};
  return d;
}

}  // namespace

const PageDeclaration& FamilyBTriggerPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = family_a::Form(FamilyATriggerPage(), TriggerBDelta());
    p.heightDu = 330;
    return p;
  }();
  return page;
}

}  // namespace tarnel
