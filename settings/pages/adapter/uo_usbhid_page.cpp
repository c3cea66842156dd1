// Adapter USB keyboard page: how the communications adapter types the data
// into the host as a USB keyboard. Kanji mode needs the Japanese keyboard.
#include <algorithm>
#include <iterator>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

constexpr auto kCapsLock = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::capsLockStatus>();
constexpr auto kType = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::keyboardType>();
constexpr auto kInterval = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::transmitInterval>();
constexpr auto kNumericKeys = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::numericKeys>();
constexpr auto kCapsMode = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::capsMode>();
constexpr auto kSpecialKeys = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::specialKeyTransfer>();
constexpr auto kKanji = Field<&SETTINGS::UoUsbhid, &UoUsbhidValues::kanjiMode>();

// The control table and the interval's Gate below write 1003 as a plain number, so a new value for
// kIntervalList has to be put there as well.
constexpr int kTypeList = 1002, kIntervalList = 1003;
constexpr int kKanjiOff = 1006, kKanjiOn = 1007;
constexpr int kManual = 1096;

// The keyboards in list order and the codes they store.
constexpr int kTypeTexts[] = {10165, 10166, 10167, 10168, 10169, 10171, 10170};
// Pairs with kTypeTexts by position: position 5 shows text 10171 and stores 8, position 6 shows
// 10170 and stores 9. A keyboard added to one array needs its partner at the same place in the
// other. Codes 5 to 7 have no entry and are handled by UsbHidLists.
constexpr int kTypeCodes[] = {0, 1, 2, 3, 4, 8, 9};
constexpr int kJapanese = 5;  // its list position
// KanjiNeedsJapanese compares list positions, not codes. Moving the keyboard within the table
// without adjusting kJapanese therefore stops the build instead of tying kanji mode to another
// keyboard.
static_assert(kTypeCodes[kJapanese] == 8);

// The three adapter pages each test for their own interface code: 3 here, 0 for RS-232C and 2 for
// USB-COM.
bool UsbHidIcon(const SETTINGS& s) { return roles::AdapterHostInterface(s) == 3; }

// The lists beyond their code tables: a keyboard code from 5 on selects the
// item three places lower, an interval without an item stores 0.
class UsbHidLists : public Binding {
 public:
  std::vector<int> Controls() const override { return {kTypeList, kIntervalList}; }
  // Codes 5, 6 and 7 select positions 2, 3 and 4, so code 6 shows the keyboard that normally
  // stores 3. The range ends before 8 because 8 and 9 have entries of their own. The binding
  // stands after the type list's Combo, so its choice is made on top of that one's.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int code = kType.get(s);
    if (code >= 5 && code < 8) ctx.controls.SetIndex(kTypeList, code - 3);
  }
  // A negative position means that no item is selected, as for a record value such as 7 that is
  // not among the interval codes. The kept slot must be filled as well, so an interval list that
  // has kept nothing yet does not overwrite the record with 0.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (ctx.controls.Index(kIntervalList) < 0 && ctx.controls.Kept(kIntervalList).has_value())
      kInterval.set(s, 0);
  }
};

// Kanji mode "Enabled" needs the Japanese keyboard: enabling it chooses that
// keyboard, choosing another keyboard disables it.
class KanjiNeedsJapanese : public Binding {
 public:
  // This binding names no record field. The keyboard and the mode are stored by their own Combo
  // and Radios entries, and the work here is to keep the two controls in agreement.
  std::vector<int> Controls() const override {
    return {kTypeList, kKanjiOff, kKanjiOn, ctl::kNoteBox};
  }
  std::vector<int> TextIds() const override { return {11506, 11507, 11241}; }
  // Only clears the note box. A record that combines kanji mode with another keyboard is shown as
  // it is, and the rule applies from the first change on.
  void Load(const SETTINGS&, PageContext& ctx) const override {
    ctx.controls.SetText(ctl::kNoteBox, {});
  }
  // Handles the rule from both sides. Turning kanji mode on moves the list to position 5; moving
  // the list away from 5 turns the mode off. Choosing kKanjiOff enters neither branch, since
  // switching the mode off puts no demand on the keyboard.
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    if (id == kKanjiOn && c.Checked(kKanjiOn)) {
      // The message appears only if the keyboard really has to change. With position 5 already
      // chosen, the user just gets the note.
      if (c.Index(kTypeList) != kJapanese) {
        Inform(ctx, 11506);
        c.SetIndex(kTypeList, kJapanese);
      }
      // kKanjiOn is the one radio of the page without a Note entry in the binding list; its text
      // is set here.
      c.SetText(ctl::kNoteBox, LoadResString(11241));
    } else if (id == kTypeList) {
      if (c.Index(kTypeList) != kJapanese && c.Checked(kKanjiOn)) {
        // Both radios are set, so the pair ends with exactly one of them checked.
        c.SetChecked(kKanjiOn, false);
        c.SetChecked(kKanjiOff, true);
        Inform(ctx, 11507);
      }
      // Runs for every keyboard choice, the Japanese one included, so a kanji note does not stay
      // behind when the user moves on to the list.
      c.SetText(ctl::kNoteBox, {});
    }
  }

 private:
  // The text id doubles as the message id, so each of the two notices can be told apart by its
  // number.
  static void Inform(PageContext& ctx, int textId) {
    ShowResMessage(ctx.Ui(), plat::MsgKind::Information, textId, LoadResString(textId));
  }
};

}  // namespace

const PageDeclaration& UoUsbhidPage() {
  constexpr auto kAvailType = Avail<&SETTINGS::UoUsbhid, &UoUsbhidAvail::availType>();
  constexpr auto kAvailInterval = Avail<&SETTINGS::UoUsbhid, &UoUsbhidAvail::availTransInterval>();
  constexpr auto kAvailCapsLock = Avail<&SETTINGS::UoUsbhid, &UoUsbhidAvail::availCapslock>();
  constexpr auto kAvailCapsMode = Avail<&SETTINGS::UoUsbhid, &UoUsbhidAvail::availCapsmode>();
  constexpr auto kAvailNumKey = Avail<&SETTINGS::UoUsbhid, &UoUsbhidAvail::availNumkey>();
  constexpr auto kAvailSpecific = Avail<&SETTINGS::UoUsbhid, &UoUsbhidAvail::availSpecific>();
  constexpr auto kAvailKanji = Avail<&SETTINGS::UoUsbhid, &UoUsbhidAvail::availKanjimode>();
  constexpr auto C = RecordChoice::Current;
  // The type and interval gates leave this mode out and take the default one; the gates of the
  // other groups hide their controls.
  constexpr auto H = GateMode::Hide;
  // UsbHidLists follows the two Combo entries it corrects. The interval's codes and fixed items
  // are matched by position, seven of each: position 5 stores 25 and shows 50 ms. The CAPS LOCK
  // radios need both their flag and kManual checked, so changing the caps mode shows or hides them
  // while the page is open.
  static const PageDeclaration page{
      .id = PageId::UoUsbhid,
      .className = "CFrameUoUsbhid",
      .dialogId = 206,
      .treeTextId = 10988,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::NotCalled,
      .icon = {{}, false, UsbHidIcon},
      .widthDu = 335,
      .heightDu = 263,
      .controls = {{1155, ControlKind::GroupBox, 10163, 0, 0, 164, 72},
                   {1160, ControlKind::GroupBox, 11099, 8, 11, 148, 22},
                   {1095, ControlKind::Radio, 11101, 16, 21, 60, 10},
                   {kManual, ControlKind::Radio, 11100, 84, 21, 60, 10},
                   {1156, ControlKind::GroupBox, 10158, 8, 36, 148, 30},
                   {1075, ControlKind::Radio, 10181, 16, 50, 60, 10},
                   {1076, ControlKind::Radio, 10180, 84, 50, 60, 10},
                   {1158, ControlKind::GroupBox, 10156, 0, 76, 164, 30},
                   {kTypeList, ControlKind::Combo, 0, 8, 88, 148, 12},
                   {1162, ControlKind::GroupBox, 11037, 0, 110, 164, 34},
                   {1089, ControlKind::Radio, 12182, 8, 120, 150, 10},
                   {1090, ControlKind::Radio, 12183, 8, 131, 150, 10},
                   {1161, ControlKind::GroupBox, 10162, 168, 0, 164, 30},
                   {1003, ControlKind::Combo, 0, 176, 12, 80, 12},
                   {1159, ControlKind::GroupBox, 11102, 168, 34, 164, 22},
                   {1094, ControlKind::Radio, 10221, 176, 44, 70, 10},
                   {1093, ControlKind::Radio, 10222, 252, 44, 70, 10},
                   {1319, ControlKind::GroupBox, 11505, 168, 60, 164, 22},
                   {kKanjiOff, ControlKind::Radio, 10221, 176, 70, 70, 10},
                   {kKanjiOn, ControlKind::Radio, 10222, 252, 70, 70, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 240, 330, 20}},
      .bindings = {Radios({1075, 1076}, kCapsLock),
                   Combo(kTypeList, kType, {std::begin(kTypeTexts), std::end(kTypeTexts)},
                         {.codes = {std::begin(kTypeCodes), std::end(kTypeCodes)}}),
                   Combo(kIntervalList, kInterval, {},
                         {.codes = {0, 2, 5, 10, 15, 25, 50},
                          .fixedItems = {"1 ms", "5 ms", "10 ms", "15 ms", "30 ms", "50 ms",
                                         "100 ms"}}),
                   std::make_shared<UsbHidLists>(), Radios({1089, 1090}, kNumericKeys),
                   Radios({1095, kManual}, kCapsMode), Radios({1094, 1093}, kSpecialKeys),
                   Radios({kKanjiOff, kKanjiOn}, kKanji), std::make_shared<KanjiNeedsJapanese>(),
                   Gate({1158, kTypeList}, WhenAvail({kAvailType}, C)),
                   Gate({1161, 1003}, WhenAvail({kAvailInterval}, C)),
                   Gate({1155}, WhenAvail({kAvailCapsMode, kAvailCapsLock}, C), H),
                   // The host's CAPS LOCK state is asked only in manual caps mode.
                   Gate({1156, 1075, 1076},
                        AllOf({WhenAvail({kAvailCapsLock}, C), WhenChecked(kManual)}), H),
                   Gate({1162, 1089, 1090}, WhenAvail({kAvailNumKey}, C), H),
                   Gate({1160, 1095, kManual}, WhenAvail({kAvailCapsMode}, C), H),
                   Gate({1159, 1094, 1093}, WhenAvail({kAvailSpecific}, C), H),
                   Gate({1319, kKanjiOff, kKanjiOn}, WhenAvail({kAvailKanji}, C), H), Note(1089, 0),
                   Note(1090, 0), Note(1094, 0), Note(1075, 10402), Note(1076, 10182),
                   Note(1095, 11204), Note(kManual, 11203), Note(1093, 11202, {"E5"}),
                   Note(kKanjiOff, 11856)},
  };
  return page;
}

}  // namespace tarnel
