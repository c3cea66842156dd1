// USB keyboard page: how the reader types its data on the host (layout,
// lock keys, conversion, special keys, speed) and, on a serial keyboard
// wedge, the keyboard connected in line with the reader.
#include <algorithm>
#include <utility>

#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/core/vocab/keyboard_layouts.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/interface/interface_names.h"
#include "settings/pages/interface/keyboard_layout_lists.h"

namespace tarnel {
namespace {

constexpr auto kKeyboardType = Field<&SETTINGS::Keyboard, &KeyboardValues::keyboardType>();
constexpr auto kKeyboardSpecialKeys =
    Field<&SETTINGS::Keyboard, &KeyboardValues::specialKeyTransfer>();
constexpr auto kWakeup = Field<&SETTINGS::Keyboard, &KeyboardValues::remoteWakeup>();
// Has no control of its own: KeyboardRules::Store fills it from box 1014, the same box that the
// USB Check binding ties to kWakeup.
constexpr auto kWakeupCom = Field<&SETTINGS::Keyboard, &KeyboardValues::remoteWakeupCom>();
constexpr auto kKeyboardCapsLock = Field<&SETTINGS::Keyboard, &KeyboardValues::capsLockStatus>();
constexpr auto kCodePage = Field<&SETTINGS::Keyboard, &KeyboardValues::codePage>();
constexpr auto kFast = Field<&SETTINGS::Keyboard, &KeyboardValues::fastTransfer>();
constexpr auto kKeyboardInterval = Field<&SETTINGS::Keyboard, &KeyboardValues::transmitInterval>();
constexpr auto kKeyboardNumericKeys = Field<&SETTINGS::Keyboard, &KeyboardValues::numericKeys>();
constexpr auto kKeyboardConversion =
    Field<&SETTINGS::Keyboard, &KeyboardValues::binaryConversion>();
constexpr auto kKeyboardCapsMode = Field<&SETTINGS::Keyboard, &KeyboardValues::capsMode>();
constexpr auto kConnection = Field<&SETTINGS::Keyboard, &KeyboardValues::connectionType>();
constexpr auto kScanCodeSet = Field<&SETTINGS::Keyboard, &KeyboardValues::scanCodeSet>();
// Lives in the Serial group of the record although its box, 1022, stands on this page.
constexpr auto kReconnect = Field<&SETTINGS::Serial, &SerialValues::reconnect>();

// The slot kept under this id holds the layout index as it was loaded, apart from the link type
// kept under kTypeGroup.
constexpr int kKeyboardTypeList = 1002;
constexpr int kTypeGroup = 1158;  // keeps the link type the list was built for
// No binding writes this box to the record. It is view state that unfolds the wedge details, and
// Texts clears it on each run.
constexpr int kSpecificBox = 1016;
constexpr int kSpecialOff = 1094, kSpecialOn = 1093;
// Layout ids are also string resource ids: Texts passes the ids of the shown list straight to
// LoadResString, so a layout is identified by its text number.
constexpr int kIbm1 = kLayoutIbm5576A, kIbm2 = kLayoutIbm5576B;
constexpr int kSjisUtf16 = kLayoutSjisUtf16, kUtf8Utf16 = kLayoutUtf8Utf16;

// These tests read the interface type from the record, while LinkOf gives the link the page was
// last built for. Both number USB as 0 and RS-232C as 1.
bool Rs232c(const SETTINGS& s) { return s.Head.interfaceType == 1; }
bool Usb(const SETTINGS& s) { return s.Head.interfaceType == 0; }

// Puts the same test on loading and on storing, so a control that was not loaded for this
// interface does not write its state over the field either.
BindingPtr ForLink(RecordTest when, BindingPtr inner) {
  return StoreIf(when, LoadIf(when, std::move(inner)));
}

// The pointer form of any_cast gives null when nothing is kept or the kept value is not an int, so
// before Texts has run the answer is 1, the RS-232C form. Whoever writes the slot must store a
// plain int.
int LinkOf(PageControls& c) {
  const int* link = std::any_cast<int>(&c.Kept(kTypeGroup));
  return link ? *link : 1;
}

// Turns the combo's position into a layout id by building the shown list again. That works only if
// the list comes out as it did when Texts filled the combo, hence the kept link and not the
// record's interface type. No selection, or a position past the end, gives 0.
int SelectedType(PageContext& ctx, const SETTINGS& s, LayoutList shown) {
  const int index = ctx.controls.Index(kKeyboardTypeList);
  const std::vector<int> ids = shown(s, LinkOf(ctx.controls));
  return index >= 0 && index < static_cast<int>(ids.size()) ? ids[index] : 0;
}

// Gives -1 for an id that is not in the list, which the callers use as "no selection" or "cannot
// be stored". Of duplicates the first position counts.
int IndexOf(const std::vector<int>& ids, int id) {
  const auto at = std::find(ids.begin(), ids.end(), id);
  return at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
}

// The layout list: shown in one order, stored as an index into another (the
// same one unless a family says otherwise). A stored layout the list does
// not show survives a store.
class TypeList : public Binding {
 public:
  explicit TypeList(KeyboardLayouts layouts) : layouts_(layouts) {}
  std::vector<int> Controls() const override { return {kKeyboardTypeList}; }
  std::vector<FieldRef> Fields() const override { return {kKeyboardType}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int value = kKeyboardType.get(s);
    // Kept before any translation, so that Store can put back a value the shown list has no entry
    // for.
    ctx.controls.Kept(kKeyboardTypeList) = value;
    const std::vector<int> stored = layouts_.stored(s, LinkOf(ctx.controls));
    // Goes from stored index to layout id to shown position. With stored order {A, B, C} and shown
    // order {C, A}, value 2 is C and selects position 0, while value 1 is B, which is not shown,
    // and selects -1. An index outside the stored list becomes id 0 and is then looked up the same
    // way.
    const int id = value >= 0 && value < static_cast<int>(stored.size()) ? stored[value] : 0;
    ctx.controls.SetIndex(kKeyboardTypeList, IndexOf(layouts_.shown(s, LinkOf(ctx.controls)), id));
  }
  // Runs the way of Load backwards with the same link for both lists. With stored {A, B, C} and
  // shown {C, A}, position 1 is A and is stored as 0. A missing selection, or a shown layout
  // without a stored index, gives -1.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const int link = LinkOf(ctx.controls);
    const std::vector<int> shown = layouts_.shown(s, link);
    const int index = ctx.controls.Index(kKeyboardTypeList);
    const int value = index >= 0 && index < static_cast<int>(shown.size())
                          ? IndexOf(layouts_.stored(s, link), shown[index])
                          : -1;
    // On -1 the value from Load goes back unchanged, so opening and storing the page does not lose
    // a layout it cannot show. If nothing was kept either, the field is left alone.
    if (value >= 0)
      kKeyboardType.set(s, value);
    else if (const int* kept = std::any_cast<int>(&ctx.controls.Kept(kKeyboardTypeList)))
      kKeyboardType.set(s, *kept);
  }
  // The remainder keeps a non-negative shift within stored indexes 0 to 6; shift 9 gives 2.
  void Sample(SETTINGS& s, int shift) const override { kKeyboardType.set(s, shift % 7); }

 private:
  KeyboardLayouts layouts_;
};

// The scan code set and code page groups with their frame. They stay hidden until the specific box
// is ticked on an RS-232C link.
constexpr int kSpecificControls[] = {1125, 1120, 1084, 1085, 1086, 1087,
                                     1088, 1041, 1126, 1006, 1007};
// The groups 1119 here and 1118 in the USB list start at the same place in the dialog, so the two
// lists must not be visible together; Texts shows at most one of them.
constexpr int kRs232cOnly[] = {1119, 1073, 1074, 1010, kSpecificBox};
constexpr int kUsbOnly[] = {1118, 1014};

// The interface form, the layout list, the settings of other pages that
// keyboard output cannot use, and the layout rule over numeric and
// special keys.
class KeyboardRules : public Binding {
 public:
  // Takes the shown order alone, as the rules need just the id of the selected layout; translating
  // to the stored order is left to TypeList.
  explicit KeyboardRules(KeyboardLayouts layouts)
      : shown_(layouts.shown), utf16StopsSpecialKeys_(layouts.utf16StopsSpecialKeys) {}
  std::vector<int> Controls() const override {
    std::vector<int> ids{kKeyboardTypeList,
                         kTypeGroup,
                         kSpecificBox,
                         kSpecialOff,
                         kSpecialOn,
                         1159,
                         1162,
                         1089,
                         1090,
                         1003,
                         1121,
                         1022};
    for (int id : kSpecificControls) ids.push_back(id);
    for (int id : kRs232cOnly) ids.push_back(id);
    for (int id : kUsbOnly) ids.push_back(id);
    return ids;
  }
  std::vector<int> TextIds() const override {
    return {10067, 11848, 11999, 11996, 11202, 11704, 10206, kIbm1,      kIbm2,
            11667, 10165, 10166, 10167, 10168, 10169, 10170, kSjisUtf16, kUtf8Utf16};
  }
  // Fills in what the declaration leaves open: the interval list, which its Combo binding gets
  // empty, and fixed captions for radios declared with text 0. The wedge details and the reconnect
  // box start hidden; later steps bring them up.
  void Build(PageControls& c) const override {
    c.SetItems(1003, {"1 ms", "5 ms", "10 ms", "15 ms", "30 ms", "50 ms", "100 ms"});
    constexpr std::pair<int, const char*> kFixed[] = {
        {1084, "Set 1"},  {1085, "Set 2"},  {1086, "Set 3"},   {1087, "Set 81"},
        {1088, "Set 82"}, {1041, "Set 8A"}, {1006, "850/932"}, {1007, "437"}};
    for (auto [id, text] : kFixed) c.SetText(id, text);
    for (int id : kSpecificControls) c.SetVisible(id, false);
    for (int id : {1121, 1022}) c.SetVisible(id, false);
  }
  void Texts(int link, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    // Must come before anything that asks LinkOf, since the layout list, its translation and the
    // reconnect rule all depend on this value.
    c.Kept(kTypeGroup) = link;
    // The selection is read before SetItems replaces the entries and set again afterwards. It is
    // carried over by position, not by layout id.
    const int current = c.Index(kKeyboardTypeList);
    std::vector<std::string> items;
    for (int id : shown_(s, link)) items.push_back(LoadResString(id));
    c.SetItems(kKeyboardTypeList, items);
    c.SetIndex(kKeyboardTypeList, current);
    // The interface form: a wedge keyboard on RS-232C, remote wake-up on USB.
    c.SetChecked(kSpecificBox, false);
    for (int id : kRs232cOnly) c.SetVisible(id, link == 1);
    // The link alone is not enough here: the record must also offer remote wake-up, otherwise
    // neither interface group is visible.
    for (int id : kUsbOnly) c.SetVisible(id, link == 0 && s.Keyboard.availRemoteWakeup);
    // The specific box has just been cleared, so its details must go too, or the box and what it
    // unfolds would disagree.
    for (int id : kSpecificControls) c.SetVisible(id, false);
    for (int id : {1121, 1022}) c.SetVisible(id, false);
  }
  // Works on the current record, not the one passed in, because the trigger mode and the menu
  // restriction belong to other pages. Each message comes with the change that removes its cause:
  // trigger mode 4 becomes 3, and a second load stays silent. TypeChosen comes last and reads the
  // layout list and the special key radios, which is why this binding is declared after theirs.
  void Load(const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.SetText(ctl::kNoteBox, {});
    SETTINGS& current = ctx.host.CurrentSettings();
    if (current.Triger.mode == 4) {
      current.Triger.mode = 3;
      Warn(ctx, 11848);
    }
    if (current.Menu.restrictQrMenu == 1) {
      current.Menu.restrictQrMenu = 0;
      Warn(ctx, 11999);
    }
    TypeChosen(ctx);
  }
  // The Check binding on 1014 writes remoteWakeup, and this step copies the same tick to
  // remoteWakeupCom. Without a kept value for the box, or on another interface than USB, the field
  // keeps what it had.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // One remote wake-up box for both values the reader keeps.
    if (Usb(s) && ctx.controls.Kept(1014).has_value())
      kWakeupCom.set(s, ctx.controls.Checked(1014) ? 1 : 0);
  }
  // Derives three switches from the availability flags and the selected layout. Without
  // availNumkey the layout is not looked at: special keys stay enabled, numeric keys are disabled
  // and the high scan code sets follow availScanCode.
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const auto& k = passed.Keyboard;
    bool special = true, numeric = k.availNumkey, highSets = k.availScanCode;
    if (k.availNumkey) {
      const int type = SelectedType(ctx, passed, shown_);
      // The availUtf flag decides which pair of layouts counts, so the IBM and UTF-16 cases cannot
      // both hold. Without it, choosing kIbm1 disables the numeric keys and enables sets 81, 82
      // and 8A if scan codes are available; another layout does the reverse. With it, the numeric
      // keys stay enabled and those three sets are disabled.
      const bool ibm = !k.availUtf && (type == kIbm1 || type == kIbm2);
      const bool utf16 = k.availUtf && (type == kSjisUtf16 || type == kUtf8Utf16);
      special = !(utf16 && utf16StopsSpecialKeys_);
      numeric = !ibm;
      highSets = k.availScanCode && ibm;
    }
    for (int id : {1159, kSpecialOff, kSpecialOn}) c.SetEnabled(id, special);
    for (int id : {1162, 1089, 1090}) c.SetEnabled(id, numeric);
    // Covers the upper three sets only; 1084 to 1086 depend on availScanCode through a Gate in the
    // declaration.
    for (int id : {1087, 1088, 1041}) c.SetEnabled(id, highSets);
    // When this does not hold nothing is hidden here; the box stays as Build or Texts left it,
    // which is hidden. When it does, the model's service options decide whether it appears.
    const bool reconnect = passed.Serial.availReconnect && LinkOf(c) == 0;
    if (reconnect)
      for (int id : {1121, 1022}) c.SetVisible(id, ctx.host.Model().serviceOptions);
  }
  // Reacts to the control that changed. The layout branch clears the note before TypeChosen runs,
  // so no text from an earlier choice stays beside the new one.
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    if (id == kKeyboardTypeList) {
      c.SetText(ctl::kNoteBox, {});
      TypeChosen(ctx);
    } else if (id == kSpecificBox) {
      const bool ticked = c.Checked(kSpecificBox);
      if (ticked) ShowResMessage(ctx.Ui(), plat::MsgKind::Information, 10067, LoadResString(10067));
      // The box unfolds its details on the RS-232C form alone; on another link the message may
      // appear but the details are not touched.
      if (LinkOf(c) == 1)
        for (int control : kSpecificControls) c.SetVisible(control, ticked);
    } else if (id == kSpecialOn && c.Checked(kSpecialOn)) {
      // The text takes a key code that depends on the reader: E5 with availSpkeyHe, otherwise E7.
      // The test on the radio skips the change event that comes from switching it off.
      c.SetText(ctl::kNoteBox, FormatResString(11202, {s.Head.availSpkeyHe ? "E5" : "E7"}));
    } else if (id == 1003) {
      c.SetText(ctl::kNoteBox, LoadResString(s.Keyboard.availIntvltype2 ? 11704 : 10206));
    }
  }
  // Store gives both wake-up values the state of one box, so a sample in which they differed could
  // not come back unchanged. This copies whatever kWakeup holds at that moment and therefore has
  // to follow its sampling.
  void Sample(SETTINGS& s, int shift) const override {
    if (Usb(s)) kWakeupCom.set(s, kWakeup.get(s));
    (void)shift;
  }

 private:
  LayoutList shown_;
  bool utf16StopsSpecialKeys_;
  // The id serves twice, as the message's identity and as the number of its text.
  static void Warn(PageContext& ctx, int textId) {
    ShowResMessage(ctx.Ui(), plat::MsgKind::Warning, textId, LoadResString(textId));
  }
  // A UTF-16 conversion cannot send special keys: they are switched off.
  void TypeChosen(PageContext& ctx) const {
    const SETTINGS& s = ctx.host.CurrentSettings();
    // The same conditions under which Enable greys the special keys: the family's rule,
    // availNumkey and availUtf. Change them in both places, or the radios could be greyed while
    // still set to on.
    if (!utf16StopsSpecialKeys_ || !s.Keyboard.availNumkey || !s.Keyboard.availUtf) return;
    const int type = SelectedType(ctx, s, shown_);
    if (type != kSjisUtf16 && type != kUtf8Utf16) return;
    // With special keys already off there is nothing to change, so the user gets no warning.
    if (!ctx.controls.Checked(kSpecialOn)) return;
    Warn(ctx, 11996);
    // Both radios are set explicitly to keep exactly one of the pair checked. This changes the
    // controls, not the record, which gets the value when the radios' binding stores.
    ctx.controls.SetChecked(kSpecialOn, false);
    ctx.controls.SetChecked(kSpecialOff, true);
  }
};

}  // namespace

// Builds the page around a family's layout lists. TypeList and KeyboardRules get the same lists
// because both read positions in one combo; different lists would make them take a position for
// different layouts. The order of the bindings matters too: KeyboardRules follows the bindings
// whose controls it reads and corrects.
PageDeclaration KeyboardPageWith(KeyboardLayouts layouts) {
  constexpr auto kAvailConnect = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availConnect>();
  constexpr auto kAvailCapsLock = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availCapslock>();
  constexpr auto kAvailNumLock = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availNumlock>();
  constexpr auto kAvailType = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availType>();
  constexpr auto kAvailFast = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availHighspeed>();
  constexpr auto kAvailInterval = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availTransInterval>();
  constexpr auto kAvailScanCode = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availScanCode>();
  constexpr auto kAvailCodePage = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availCodePage>();
  constexpr auto kAvailConversion =
      Avail<&SETTINGS::Keyboard, &KeyboardAvail::availKoutputformat>();
  constexpr auto kAvailCapsMode = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availCapsmode>();
  constexpr auto kAvailSpecific = Avail<&SETTINGS::Keyboard, &KeyboardAvail::availSpecific>();
  constexpr auto C = RecordChoice::Current;
  return PageDeclaration{
      .id = PageId::Keyboard,
      .className = "CFrameKeyboard",
      .dialogId = 139,
      .treeText = KeyboardName,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{}, false, KeyboardIcon},
      .cradleAlternate = PageId::UoUsbhid,
      .widthDu = 335,
      .heightDu = 263,
      .controls = {{1155, ControlKind::GroupBox, 10163, 0, 0, 164, 74},
                   {1160, ControlKind::GroupBox, 11099, 8, 11, 148, 22},
                   {1095, ControlKind::Radio, 11100, 16, 21, 60, 10},
                   {1096, ControlKind::Radio, 11101, 84, 21, 60, 10},
                   {1156, ControlKind::GroupBox, 0, 8, 36, 148, 32},
                   {1498, ControlKind::Static, 10158, 16, 41, 136, 9},
                   {1075, ControlKind::Radio, 10181, 16, 53, 60, 10},
                   {1076, ControlKind::Radio, 10180, 84, 53, 60, 10},
                   {1158, ControlKind::GroupBox, 10156, 0, 78, 164, 30},
                   {1002, ControlKind::Combo, 0, 8, 90, 148, 12},
                   {1162, ControlKind::GroupBox, 11037, 0, 112, 164, 22},
                   {1089, ControlKind::Radio, 11038, 8, 122, 74, 10},
                   {1090, ControlKind::Radio, 11039, 84, 122, 74, 10},
                   {1118, ControlKind::GroupBox, 10144, 0, 138, 164, 24},
                   {1014, ControlKind::CheckBox, 10395, 8, 149, 150, 10},
                   {1119, ControlKind::GroupBox, 10157, 0, 138, 164, 46},
                   {1073, ControlKind::Radio, 10174, 8, 148, 150, 10},
                   {1074, ControlKind::Radio, 10176, 8, 159, 150, 10},
                   {1010, ControlKind::Radio, 10175, 8, 170, 150, 10},
                   {1123, ControlKind::GroupBox, 11772, 168, 0, 164, 158},
                   {1265, ControlKind::GroupBox, 11041, 176, 10, 148, 45},
                   {1091, ControlKind::Radio, 11042, 184, 20, 136, 10},
                   {1092, ControlKind::Radio, 11043, 184, 31, 136, 10},
                   {1011, ControlKind::Radio, 11044, 184, 42, 136, 10},
                   {1163, ControlKind::GroupBox, 11762, 176, 58, 148, 22},
                   {1097, ControlKind::Radio, 10221, 184, 68, 66, 10},
                   {1098, ControlKind::Radio, 10222, 252, 68, 66, 10},
                   {1161, ControlKind::GroupBox, 10162, 176, 83, 148, 30},
                   {1003, ControlKind::Combo, 0, 184, 95, 80, 12},
                   {1159, ControlKind::GroupBox, 11102, 176, 116, 148, 22},
                   {1094, ControlKind::Radio, 10221, 184, 126, 66, 10},
                   {1093, ControlKind::Radio, 10222, 252, 126, 66, 10},
                   {1121, ControlKind::GroupBox, 11575, 168, 162, 164, 24},
                   {1022, ControlKind::CheckBox, 11576, 176, 173, 150, 10},
                   {1016, ControlKind::CheckBox, 10164, 0, 188, 164, 10},
                   {1125, ControlKind::GroupBox, 0, 0, 200, 332, 36},
                   {1120, ControlKind::GroupBox, 10160, 4, 206, 232, 26},
                   {1084, ControlKind::Radio, 0, 10, 217, 36, 10},
                   {1085, ControlKind::Radio, 0, 47, 217, 36, 10},
                   {1086, ControlKind::Radio, 0, 84, 217, 36, 10},
                   {1087, ControlKind::Radio, 0, 121, 217, 36, 10},
                   {1088, ControlKind::Radio, 0, 158, 217, 36, 10},
                   {1041, ControlKind::Radio, 0, 195, 217, 36, 10},
                   {1126, ControlKind::GroupBox, 10161, 240, 206, 88, 26},
                   {1006, ControlKind::Radio, 0, 246, 217, 42, 10},
                   {1007, ControlKind::Radio, 0, 290, 217, 34, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 240, 330, 20}},
      .bindings = {ForLink(Rs232c, Radios({1073, 1074, 1010}, kConnection)),
                   ForLink(Rs232c, Radios({1084, 1085, 1086, 1087, 1088, 1041}, kScanCodeSet)),
                   ForLink(Usb, Check(1014, kWakeup)),
                   ForLink(Usb, Check(1022, kReconnect)),
                   Radios({1075, 1076}, kKeyboardCapsLock),
                   Radios({1097, 1098}, kFast),
                   Radios({1006, 1007}, kCodePage),
                   Radios({1089, 1090}, kKeyboardNumericKeys),
                   Radios({1091, 1092, 1011}, kKeyboardConversion),
                   Radios({1095, 1096}, kKeyboardCapsMode),
                   Radios({kSpecialOff, kSpecialOn}, kKeyboardSpecialKeys),
                   std::make_shared<TypeList>(layouts),
                   Combo(1003, kKeyboardInterval, {}),
                   std::make_shared<KeyboardRules>(layouts),
                   Gate({1119, 1073, 1074, 1010}, WhenAvail({kAvailConnect}, C)),
                   Gate({1156, 1498, 1075, 1076}, WhenAvail({kAvailCapsLock}, C), GateMode::Hide),
                   Gate({1498, 1075, 1076}, WhenChecked(1095)),
                   Gate({1155}, WhenAvail({kAvailCapsLock, kAvailNumLock}, C)),
                   Gate({1158, kKeyboardTypeList}, WhenAvail({kAvailType}, C)),
                   Gate({1163, 1097, 1098}, WhenAvail({kAvailFast}, C), GateMode::Hide),
                   Gate({1161, 1003}, WhenAvail({kAvailInterval}, C)),
                   Gate({1120, 1084, 1085, 1086}, WhenAvail({kAvailScanCode}, C)),
                   Gate({1126, 1006, 1007}, WhenAvail({kAvailCodePage}, C)),
                   Gate({kSpecificBox, 1125}, WhenAvail({kAvailScanCode, kAvailCodePage}, C)),
                   Gate({1265, 1091, 1092, 1011}, WhenAvail({kAvailConversion}, C)),
                   Gate({1160, 1095, 1096}, WhenAvail({kAvailCapsMode}, C), GateMode::Hide),
                   Gate({1159, kSpecialOff, kSpecialOn}, WhenAvail({kAvailSpecific}, C),
                        GateMode::Hide),
                   Note(1014, 0),
                   Note(1089, 0),
                   Note(1090, 0),
                   Note(1084, 0),
                   Note(1085, 0),
                   Note(1086, 0),
                   Note(1087, 0),
                   Note(1088, 0),
                   Note(1041, 0),
                   Note(1006, 0),
                   Note(1007, 0),
                   Note(kSpecialOff, 0),
                   Note(1091, 11239),
                   Note(1092, 11240),
                   Note(1011, 11241),
                   Note(1075, 10402),
                   Note(1076, 10182),
                   Note(1095, 11203),
                   Note(1096, 11204),
                   Note(1073, 10177),
                   Note(1074, 10179),
                   Note(1010, 10178)},
  };
}

// Passes the same function as shown and stored order, so a layout in the list has the same
// position in both, and leaves utf16StopsSpecialKeys at its default of true. The page is built on
// the first call, and the returned reference stays valid afterwards.
const PageDeclaration& KeyboardPage() {
  static const PageDeclaration page =
      KeyboardPageWith({KeyboardLayoutTextIds, KeyboardLayoutTextIds});
  return page;
}

}  // namespace tarnel
