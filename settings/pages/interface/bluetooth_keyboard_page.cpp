// Bluetooth keyboard page: a reader that types into its host over Bluetooth
// (always the keyboard side, over the HID profile): the host it types into,
// the keyboard settings, the virtual keyboard of iPhone and iPad hosts, the
// connection waiting time and the transfer buffer on a broken link.
#include <utility>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using B = BluetoothValues;

// These two fields together name the host, so DestinationRadios reads and writes them as a pair:
// with the split, destination 1 means one host with the Android flag at 0 and another with it at
// 1.
constexpr auto kBluetoothKeyboardDestination = Field<&SETTINGS::Bluetooth, &B::connectionDevice>();
constexpr auto kAndroidHost = Field<&SETTINGS::Bluetooth, &B::windowsAndroid>();

constexpr int kWindows = 1527, kPhone = 1528, kAndroid = 1006;
constexpr int kBluetoothKeyboardManual = 1537, kAuto = 1536;
// Says that the charger's interfaces take the destination.
constexpr int kOneDestinationNote = 60001;

// Separate Windows and Android hosts (a third destination radio).
bool Split(const SETTINGS& s) { return s.Bluetooth.availDevideWindowsAndroid != 0; }

// The values one radio stands for: destination goes to connectionDevice and android to
// windowsAndroid.
struct Host {
  int destination, android;
};

// The host of each destination radio; with the model's split, "Android" is
// destination 1 with the Android flag.
Host HostOf(int radio) {
  // The radio number is the position in the order kWindows, kPhone, kAndroid. With the split,
  // RadioOf undoes each row here: {1, 0} gives 0, {2, 0} gives 1 and {1, 1} gives 2, so a load
  // after a store shows the same radio. Change the two functions together.
  if (radio == 1) return {2, 0};
  if (radio == 2) return {1, 1};
  return {1, 0};
}

// The radio a record's host shows; -1 for none. Without the split a
// charger destination (0) shows the PC radio.
int RadioOf(const SETTINGS& s, bool split) {
  const int d = s.Bluetooth.connectionDevice;
  // The Android flag plays no part without the split: destination 1 shows radio 0 even with the
  // flag set. A destination such as 3 gives -1.
  if (!split) return d == 0 || d == 1 ? 0 : d == 2 ? 1 : -1;
  if (d == 0) return 0;
  // Only destination 1 needs the flag, to tell radio 0 from radio 2. Destination 2 goes on to
  // radio 1 whatever the flag holds.
  if (d == 1) return s.Bluetooth.windowsAndroid != 0 ? 2 : 0;
  return 1;
}

// Ties three radios to two fields. Load turns the pair into one radio through RadioOf, and Store
// turns the checked radio back into a pair through HostOf. The id arrays in both methods must keep
// the same order, because the array index is the radio number those functions use.
class DestinationRadios : public Binding {
 public:
  std::vector<int> Controls() const override { return {kWindows, kPhone, kAndroid}; }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{kWindows, kPhone, kAndroid}};
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The split is asked of the window's current record, not of the record being loaded. The gate
    // that shows kAndroid looks at the current record too, so the radio chosen here fits the
    // radios on view even when s is a different record.
    const int radio = RadioOf(s, Split(ctx.host.CurrentSettings()));
    const int ids[] = {kWindows, kPhone, kAndroid};
    // A radio of -1 matches no index, so all three end up unchecked and a later Store finds
    // nothing to write.
    for (int i = 0; i < 3; ++i) ctx.controls.SetChecked(ids[i], i == radio);
  }
  // A record whose host no radio shows keeps it.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const int ids[] = {kWindows, kPhone, kAndroid};
    for (int i = 0; i < 3; ++i) {
      if (!ctx.controls.Checked(ids[i])) continue;
      const Host h = HostOf(i);
      // Both fields are written for each host. If the flag were left alone, going from Android {1,
      // 1} to Windows would keep it at 1, and with the split the next load would show Android
      // again. A destination of 0, which Load shows on kWindows, is stored as 1 from here.
      kBluetoothKeyboardDestination.set(s, h.destination);
      kAndroidHost.set(s, h.android);
      return;
    }
  }
  // An even shift gives destination 1 and an odd one destination 2. With the flag at 0, either
  // value shows the same radio with and without the split: 1 gives radio 0 and 2 gives radio 1.
  void Sample(SETTINGS& s, int shift) const override {
    kBluetoothKeyboardDestination.set(s, 1 + (shift & 1));
    kAndroidHost.set(s, 0);
  }
};

// The keyboard options that only a Windows host takes: with the model's
// split, another host puts them back to their first choice.
constexpr int kWindowsOnly[] = {
    1535, kBluetoothKeyboardManual, kAuto, 1538, 1539, 1540, 1532, 1533, 1534, 1546, 1547, 1548,
    1549};
// The first id of each entry is the radio that the reset in WindowsOnlyOptions checks.
constexpr int kFirstChoices[][2] = {
    {kBluetoothKeyboardManual, kAuto}, {1539, 1540}, {1533, 1534}, {1547, 0}};

// Works on the controls alone and writes nothing to a record itself. The reset choices are what
// the bindings of these same radios find when the page is stored.
class WindowsOnlyOptions : public Binding {
 public:
  std::vector<int> Controls() const override {
    return std::vector<int>(std::begin(kWindowsOnly), std::end(kWindowsOnly));
  }
  // Besides enabling and disabling, this changes check marks. The host is read from the radios
  // rather than from a record, so a click on another host counts before anything is stored. Going
  // back to Windows enables the options again, but the choices made before the reset are not
  // brought back here.
  void Enable(const SETTINGS&, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // Without the split the phone radio resets nothing, and the options stay enabled for either
    // host.
    const bool otherHost = Split(current) && (c.Checked(kPhone) || c.Checked(kAndroid));
    if (otherHost) {
      // Checking kBluetoothKeyboardManual also meets the WhenChecked half of the gate on 1538 to
      // 1540, so the caps lock options can be on view, though disabled, after the reset.
      for (const auto& choice : kFirstChoices) c.SetChecked(choice[0], true);
      // The remaining radios of the four groups are cleared by name, so that no group is left with
      // two marks. A radio added to one of these groups belongs in this list and in kWindowsOnly.
      for (int id : {kAuto, 1540, 1534, 1548, 1549}) c.SetChecked(id, false);
    }
    for (int id : kWindowsOnly) c.SetEnabled(id, !otherHost);
  }
};

// The waiting times are the same in every language.
class WaitingTimes : public Binding {
 public:
  std::vector<int> Controls() const override { return {1565, 1566, 1567, 1568}; }
  void Build(PageControls& c) const override {
    // The four radios are declared with text id 0, so their captions come from here. The ids stand
    // in the same order as in the Radios binding for waitingTimeIndex; a time moved in one place
    // must move in the other.
    constexpr std::pair<int, const char*> kTimes[] = {
        {1565, "2min"}, {1566, "4min"}, {1567, "10min"}, {1568, "30min"}};
    for (auto [id, text] : kTimes) c.SetText(id, text);
  }
};

// Enabling special keys explains them from the model's first special code.
class SpecialKeyNote : public Binding {
 public:
  std::vector<int> Controls() const override { return {1552, ctl::kNoteBox}; }
  // Text 11202 appears in no control declaration, since Changed fills it in at run time, so the
  // binding names it here.
  std::vector<int> TextIds() const override { return {11202}; }
  void Changed(int id, PageContext& ctx) const override {
    // Only radio 1552, the enabling one, writes this note; its partner 1551 has a Note binding of
    // its own.
    if (id != 1552) return;
    // The flag is read when the radio changes, from the current record: nonzero puts E5 into the
    // text, zero puts E7.
    const bool he = ctx.host.CurrentSettings().Head.availSpkeyHe != 0;
    ctx.controls.SetText(ctl::kNoteBox, FormatResString(11202, {he ? "E5" : "E7"}));
  }
};

// Both conditions must hold. The declaration passes this as the icon's rule function, which
// IconRule asks before its field sum, so the empty sum list there has no effect.
bool BluetoothKeyboardIcon(const SETTINGS& s) {
  return roles::CradleSubMode(s) == 0 && roles::InterfaceKind(s) == 1;
}

std::string BluetoothKeyboardName(const SETTINGS& s, const std::string&) {
  return roles::BluetoothViaCradle(s) ? LoadResString(12041) : std::string();
}

template <auto M>
constexpr FieldRef BluetoothKeyboardF() {
  return Field<&SETTINGS::Bluetooth, M>();
}
template <auto M>
constexpr AvailRef BluetoothKeyboardOn() {
  return Avail<&SETTINGS::Bluetooth, M>();
}

// Shown while the model has the option and an iPhone or iPad is the host.
GateCondition PhoneOption(AvailRef flag) {
  // The flag comes from the current record, but the host comes from the radio itself, so these
  // options appear and vanish as the host is clicked, without waiting for a store.
  return AllOf({WhenAvail({flag}, RecordChoice::Current), WhenChecked(kPhone)});
}

}  // namespace

// The declaration is built on the first call and lives until the program ends, so callers may keep
// the reference.
const PageDeclaration& BluetoothKeyboardPage() {
  constexpr auto C = RecordChoice::Current;
  // Hide takes an option off the page, while WindowsOnlyOptions leaves its controls in place and
  // disables them. Both can apply to one control: 1539 is shown when availCapslock is set and
  // manual caps mode is checked, and is enabled unless the split is on with a phone or Android
  // host.
  constexpr auto H = GateMode::Hide;
  // Controls and bindings meet only through the control ids, so a new setting needs its id in both
  // lists. Group boxes share the gate of their radios, or an empty frame would stay behind when
  // the radios are hidden. kWindows has no fixed caption because FlagCaption picks one of two
  // texts by the split flag. The two StoreConstant entries set service and profile to 1, as no
  // control on the page shows them.
  static const PageDeclaration page{
      .id = PageId::BluetoothKeyboard,
      .className = "CFrameBluetoothKeyboard",
      .dialogId = 312,
      .treeTextId = 12041,
      .treeText = BluetoothKeyboardName,
      .validate = CheckKind::NotCalled,
      .checkDefault = CheckKind::NotCalled,
      .icon = {{}, false, BluetoothKeyboardIcon},
      .widthDu = 335,
      .heightDu = 256,
      .controls = {{1526, ControlKind::GroupBox, 10956, 0, 0, 164, 46},
                   {kWindows, ControlKind::Radio, 0, 8, 11, 150, 10},
                   {kPhone, ControlKind::Radio, 11752, 8, 22, 150, 10},
                   {kAndroid, ControlKind::Radio, 12172, 8, 33, 150, 10},
                   {1529, ControlKind::GroupBox, 10163, 0, 50, 164, 134},
                   {1530, ControlKind::GroupBox, 10156, 6, 61, 152, 28},
                   {1531, ControlKind::Combo, 0, 12, 73, 140, 12},
                   {1532, ControlKind::GroupBox, 11037, 6, 92, 152, 34},
                   {1533, ControlKind::Radio, 12182, 12, 102, 144, 10},
                   {1534, ControlKind::Radio, 12183, 12, 113, 144, 10},
                   {1535, ControlKind::GroupBox, 11099, 6, 129, 152, 22},
                   {kBluetoothKeyboardManual, ControlKind::Radio, 11100, 12, 139, 70, 10},
                   {kAuto, ControlKind::Radio, 11101, 84, 139, 70, 10},
                   {1538, ControlKind::GroupBox, 10158, 6, 155, 152, 24},
                   {1539, ControlKind::Radio, 10181, 12, 166, 70, 10},
                   {1540, ControlKind::Radio, 10180, 84, 166, 70, 10},
                   {1544, ControlKind::GroupBox, 10162, 0, 188, 164, 28},
                   {1545, ControlKind::Combo, 0, 8, 200, 80, 12},
                   {1546, ControlKind::GroupBox, 11041, 168, 0, 164, 46},
                   {1547, ControlKind::Radio, 11042, 176, 11, 150, 10},
                   {1548, ControlKind::Radio, 11043, 176, 22, 150, 10},
                   {1549, ControlKind::Radio, 11044, 176, 33, 150, 10},
                   {1550, ControlKind::GroupBox, 11102, 168, 50, 164, 22},
                   {1551, ControlKind::Radio, 10221, 176, 60, 74, 10},
                   {1552, ControlKind::Radio, 10222, 252, 60, 74, 10},
                   {1554, ControlKind::GroupBox, 11756, 168, 76, 164, 22},
                   {1555, ControlKind::Radio, 10034, 176, 86, 74, 10},
                   {1556, ControlKind::Radio, 10033, 252, 86, 74, 10},
                   {1559, ControlKind::GroupBox, 11882, 168, 102, 164, 34},
                   {1557, ControlKind::Radio, 11885, 176, 112, 150, 10},
                   {1558, ControlKind::Radio, 11886, 176, 123, 150, 10},
                   {1560, ControlKind::GroupBox, 11757, 168, 140, 164, 22},
                   {1561, ControlKind::Radio, 11758, 176, 150, 74, 10},
                   {1562, ControlKind::Radio, 11759, 252, 150, 74, 10},
                   {1564, ControlKind::GroupBox, 10959, 168, 166, 164, 22},
                   {kOneDestinationNote, ControlKind::Static, 19961, 170, 191, 162, 27},
                   {1565, ControlKind::Radio, 0, 174, 176, 38, 10},
                   {1566, ControlKind::Radio, 0, 213, 176, 38, 10},
                   {1567, ControlKind::Radio, 0, 252, 176, 38, 10},
                   {1568, ControlKind::Radio, 0, 291, 176, 38, 10},
                   {1553, ControlKind::CheckBox, 11111, 0, 220, 332, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 234, 330, 20}},
      .bindings =
          {std::make_shared<DestinationRadios>(),
           StoreConstant(BluetoothKeyboardF<&B::service>(), 1),
           StoreConstant(BluetoothKeyboardF<&B::profile>(), 1),
           Combo(1531, BluetoothKeyboardF<&B::keyboardType>(),
                 {10165, 10166, 10167, 10168, 10169, 10170, 10171}),
           Combo(1545, BluetoothKeyboardF<&B::transmitInterval>(), {},
                 {.fixedItems = {"0 ms", "1 ms", "5 ms", "10 ms", "15 ms", "30 ms", "50 ms",
                                 "100 ms"}}),
           Radios({1533, 1534}, BluetoothKeyboardF<&B::numericKeys>()),
           Radios({kBluetoothKeyboardManual, kAuto}, BluetoothKeyboardF<&B::capsMode>()),
           Radios({1539, 1540}, BluetoothKeyboardF<&B::capsLockStatus>()),
           Radios({1547, 1548, 1549}, BluetoothKeyboardF<&B::binaryConversion>()),
           Radios({1551, 1552}, BluetoothKeyboardF<&B::specialKeyTransfer>()),
           Radios({1555, 1556}, BluetoothKeyboardF<&B::virtualKeyboard>()),
           Radios({1557, 1558}, BluetoothKeyboardF<&B::virtualKeyboardSwitch>()),
           Radios({1561, 1562}, BluetoothKeyboardF<&B::virtualKeyboardTimer>()),
           Radios({1565, 1566, 1567, 1568}, BluetoothKeyboardF<&B::waitingTimeIndex>()),
           Check(1553, BluetoothKeyboardF<&B::clearBufferOnBreak>()),
           FlagCaption(
               kWindows, BluetoothKeyboardOn<&BluetoothAvail::availDevideWindowsAndroid>(), 11751,
               12171),
           std::make_shared<WaitingTimes>(),
           std::make_shared<WindowsOnlyOptions>(),
           Gate({kAndroid},
                WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availDevideWindowsAndroid>()}, C),
                H),
           Gate({1530, 1531}, WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availType>()}, C), H),
           Gate({1532, 1533, 1534},
                WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availNumkey>()}, C), H),
           Gate({1535, kBluetoothKeyboardManual, kAuto},
                WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availCapsmode>()}, C), H),
           Gate({1538, 1539, 1540},
                AllOf({WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availCapslock>()}, C),
                       WhenChecked(kBluetoothKeyboardManual)}),
                H),
           Gate({1544, 1545},
                WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availTransInterval>()}, C), H),
           Gate({1546, 1547, 1548, 1549},
                WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availKoutputformat>()}, C), H),
           Gate({1550, 1551, 1552},
                WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availSpecific>()}, C), H),
           Gate({1554, 1555, 1556},
                PhoneOption(BluetoothKeyboardOn<&BluetoothAvail::availBluetoothSwkb>()), H),
           Gate({1559, 1557, 1558},
                PhoneOption(BluetoothKeyboardOn<&BluetoothAvail::availBluetoothSwkbdisp>()), H),
           Gate({1560, 1561, 1562},
                PhoneOption(BluetoothKeyboardOn<&BluetoothAvail::availBluetoothSwkbtmr>()), H),
           Gate({1564, 1565, 1566, 1567, 1568},
                WhenAvail({BluetoothKeyboardOn<&BluetoothAvail::availBluetoothStarttime>()}, C), H),
           Note(kBluetoothKeyboardManual, 11203),
           Note(kAuto, 11204),
           Note(1547, 11239),
           Note(1548, 11240),
           Note(1549, 11241),
           Note(1551, 0),
           Note(1555, 0),
           std::make_shared<SpecialKeyNote>(),
           Note(1556, 11764),
           Note(1545, 11849)},
  };
  return page;
}

}  // namespace tarnel
