// Trigger and reading mode page: how reading starts and the options of
// each mode. The model's keys decide which modes and option groups exist;
// the chosen mode decides which of them are shown.
#include <utility>

#include "settings/core/checks/mode_combination.h"
#include "settings/core/checks/trigger_modes.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/slider.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/operation/interface_switching_texts.h"
#include "settings/pages/operation/trigger_page_ids.h"

namespace tarnel {
namespace {

constexpr auto kShutter = Field<&SETTINGS::Triger, &TrigerValues::shutterTime>();
constexpr auto kAnalogGain = Field<&SETTINGS::Triger, &TrigerValues::analogGain>();
constexpr auto kDigitalGain = Field<&SETTINGS::Triger, &TrigerValues::digitalGain>();
constexpr auto kDelay = Field<&SETTINGS::Triger, &TrigerValues::timingControl>();
constexpr auto kTimingOneShot = Field<&SETTINGS::Triger, &TrigerValues::oneShotTime10ms>();
constexpr auto kTouchLevel = Field<&SETTINGS::Triger, &TrigerValues::switchSensitivity>();
constexpr auto kTouchSwitch = Field<&SETTINGS::Triger, &TrigerValues::touchSwitch>();
// Unlike the fields above, this one lives in the Magickey section, so storing this page writes
// there as well.
constexpr auto kTriggerAfterCut = Field<&SETTINGS::Magickey, &MagickeyValues::btAfterDisconnect>();

// The order the mode radios stand in on the page.
constexpr int kModeOrder[] = {1111, 1112, 1120, 1113, 1171, 1172, 1019, 1119};
// The first is a mode radio that sets off the Bluetooth rule in Changed; the second is the stand
// radio that Enable reads to decide on the level and power groups.
constexpr int kAutoSense = 1019, kStandAuto = 1008;
constexpr int kStandGroup[] = {1434, 1435, 1436};
// The exposure box stands at 166, 0, the same place as boxes 1222 and 1429, so these controls may
// show only while those are hidden.
constexpr int kExposureGroup[] = {1446, 1291, 1448, 1447, 1451, 1292,
                                  1004, 1381, 1279, 1449, 1450, 1460};
// The timing box stands at 166, 56, where boxes 1287 and 1434 also are. Enable picks which of the
// three is seen.
constexpr int kTimingGroup[] = {1452, 1293, 1453, 1454, 1455, 1280, 1456, 1457, 1461};

// Whether the model offers a mode radio.
bool TriggerOffered(const SETTINGS& s, int id) {
  // Turns a radio id back into its mode number, which is its index in kModeRadios, because the
  // offer check takes the mode. An id that is not in the table counts as not offered.
  for (int mode = 0; mode < kTriggerModeCount; ++mode)
    if (trigger_page::kModeRadios[mode] == id) return TriggerModeOffered(s, mode);
  return false;
}

// The external flag is tested first, so it wins when both flags are set. The name is filled into
// the mode notes and the note for radio 1024.
std::string SwitchName(const SETTINGS& s) {
  return LoadResString(s.Triger.availExternal ? 11991 : s.Triger.availTsdispchange ? 11989 : 10119);
}

void Warn(PageContext& ctx, int textId) {
  ShowResMessage(ctx.Ui(), plat::MsgKind::Warning, textId, LoadResString(textId));
}

// Which modes and option groups the model has and the chosen mode shows,
// the mode notes, and the rules that reach other pages' settings.
class TriggerRules : public Binding {
 public:
  // The power radios have no Radios binding, since Load and Store below translate them by hand
  // together with the slider. Their exclusivity is therefore declared here.
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{trigger_page::kPowerOff, trigger_page::kPowerOn}};
  }
  // Holds the text ids that the methods below pick at run time, including both arms of each
  // choice. An id newly used in those methods belongs here too.
  std::vector<int> TextIds() const override {
    return {10985, 10984, 11818, 11991, 11989, 10119, 11665, 11666, 10266, 11912, 10268,
            11914, 10565, 11578, 10566, 11579, 10567, 11568, 10271, 11966, 11816, 11664,
            11913, 11678, 11490, 11736, 11440, 11573, 12167, 12168, 11971, 11993, 11908,
            10486, 11910, 10487, 11343, 11639, 11909, 11677, 11487, 11735, 11439, 11815,
            11643, 11970, 12144, 12145, 12146, 10280, 10281};
  }
  void Build(PageControls& c) const override {
    c.SetItems(1433, {"1", "2", "3", "4", "5"});
    c.SetItems(1003, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // These rows match the codes given to the Combo binding of 1004 one for one: row 1 reads "6"
    // and stands for code 6. Change both lists together.
    c.SetItems(1004, {"0", "6", "12"});
    for (int id : {1433, 1003, 1004}) c.SetIndex(id, -1);  // nothing chosen until a load
    // Three positions stand for the power levels 1 to 3; level 0 has no position because the off
    // radio expresses it.
    c.SetRange(trigger_page::kPowerSlider, 0, 2);
    // These labels have text id 0 in the control table and get their fixed unit texts here.
    constexpr std::pair<int, const char*> kUnits[] = {
        {1451, "x 0.1ms"}, {1381, "db"}, {1460, "db"}, {1455, "ms"}, {1461, "x 10ms"}};
    for (auto [id, text] : kUnits) c.SetText(id, text);
    // The groups that share a place with another are shown by the mode.
    ShowControls(c, trigger_page::kAutoOffGroup, false);
    ShowControls(c, trigger_page::kOneShotTimeControls, false);
    ShowControls(c, kStandGroup, false);
    ShowControls(c, trigger_page::kStandTimeControls, false);
    ShowControls(c, kExposureGroup, false);
    ShowControls(c, kTimingGroup, false);
    ShowControls(c, trigger_page::kPresentationGroup, false);
  }
  // Each control set here has text id 0 in the control table, because its label depends on the
  // model's flags and, for box 1288, on the link as well.
  void Texts(int link, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    const auto& t = s.Triger;
    PageControls& c = ctx.controls;
    const bool ext = t.availExternal;
    c.SetText(1112, LoadResString(ext ? 11908 : 10486));
    c.SetText(1113, LoadResString(ext ? 11910 : 10487));
    c.SetText(1119, LoadResString(ext ? 11343 : 11639));
    c.SetText(1120, LoadResString(ext ? 11909 : 11677));
    c.SetText(1288,
              interface_switching::Title(link, t.availBluetoothDiscon, t.availNodriver, 11487));
    c.SetText(1434, LoadResString(t.availChangeStand ? 11815 : 11643));
    // The touch box and its first two radios change wording together. The third radio, 1016, keeps
    // its text from the table, as Enable shows it only with availTslevel.
    c.SetText(1130, LoadResString(t.availHtlevel ? 12144 : 11970));
    c.SetText(1014, LoadResString(t.availHtlevel ? 12145 : 10280));
    c.SetText(1015, LoadResString(t.availHtlevel ? 12146 : 10281));
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int level = trigger_page::kPowerSave.get(s);
    // Remembers the loaded level so that Store can write it back when neither power radio is
    // checked.
    c.Kept(trigger_page::kPowerSlider) = level;
    c.SetChecked(trigger_page::kPowerOff, level == 0);
    c.SetChecked(trigger_page::kPowerOn, level != 0);
    // Level 0 is off and levels 1 to 3 are positions 0 to 2, so level 3 loads as position 2 and
    // Store adds the 1 back. A level outside that range leaves the slider where it stands.
    if (level >= 1 && level <= 3) c.SetIndex(trigger_page::kPowerSlider, level - 1);
    // The note is worked out from the checked mode, one-shot and stand radios, so these must
    // already hold the loaded values. The page lists this binding after theirs.
    RefreshNote(ctx);
  }
  // The magic-key test at the end reads the mode from s and not from the radios, so the mode
  // binding must have stored its value first. Keep this binding behind it in the page's list.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    if (c.Checked(trigger_page::kPowerOff)) {
      trigger_page::kPowerSave.set(s, 0);
    } else if (c.Checked(trigger_page::kPowerOn)) {
      trigger_page::kPowerSave.set(s, c.Index(trigger_page::kPowerSlider) + 1);
    } else if (const int* kept = std::any_cast<int>(&c.Kept(trigger_page::kPowerSlider))) {
      // Neither radio is checked, so the loaded level goes back as it came. If the slot was never
      // filled, the cast gives null and the level in s stays untouched.
      trigger_page::kPowerSave.set(s, *kept);
    }
    // A magic-key function the stored mode cannot serve is switched off.
    if (c.Kept(trigger_page::kModeGroup).has_value() &&
        !ModeCombinationAllowed(s, trigger_page::kMode.get(s), s.Magickey.mode))
      s.Magickey.mode = 0;
  }
  // Works out visibility afresh on each call, in layers: the mode radios first, then the groups
  // that depend only on the model, then the groups of the chosen mode, and last the groups that
  // must give way. The flags in t come from the passed settings, while the interface type, the
  // Bluetooth profile and availBluetoothAfteroperation are read from the current ones.
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const auto& t = passed.Triger;
    // The modes the model offers, one below the other.
    c.SetVisible(trigger_page::kModeGroup, t.availMode);
    // Counts only the offered radios, so a mode that is not offered leaves no gap. If just 1111,
    // 1120 and 1019 are offered, they land at 10, 21 and 32.
    int placed = 0;
    for (int id : kModeOrder) {
      const bool offered = t.availMode && TriggerOffered(passed, id);
      c.SetVisible(id, offered);
      if (offered) c.Place(id, -1, 10 + 11 * placed++);
    }
    // The box shrinks with the number of rows: three give 11 * 3 + 14 = 47, and all eight give
    // 102, the height in the control table.
    c.Place(trigger_page::kModeGroup, -1, -1, -1, 11 * placed + 14);
    // Continuous mode 2 cannot feed a USB keyboard.
    c.SetEnabled(1172, !(current.Head.interfaceType == 0 && current.Bluetooth.profile == 1));

    // This is only a first answer: the group is hidden again further down when the stand or timing
    // group needs its place.
    ShowControls(c, trigger_page::kHandsFreeGroup, t.availHandsFree);
    for (int id : {1288, 1024, 1010}) c.SetVisible(id, t.availIfchanged);
    // The first two levels and their box serve either flag, while the third level, 1016, needs
    // availTslevel.
    for (int id : {1130, 1014, 1015}) c.SetVisible(id, t.availTslevel || t.availHtlevel);
    c.SetVisible(1016, t.availTslevel);
    for (int id : {1289, 1017, 1027}) c.SetVisible(id, t.availTsmode);
    for (int id : {1290, 1028, 1029}) c.SetVisible(id, current.Triger.availBluetoothAfteroperation);

    // The option groups of the chosen mode.
    const int mode = trigger_page::CheckedMode(c);
    // The flag is tested along with the radio, because a radio can be checked while its group is
    // not offered.
    const bool standAuto = t.availHandsFree && c.Checked(kStandAuto);
    // Splits mode 6 in two. With this flag it can show the exposure and timing groups; without it,
    // the auto-off, level, power, stand and presentation groups.
    const bool indirect = t.availIndirect;
    const bool autoOff = (mode == 0 || (mode == 6 && !indirect)) && t.availOneshot;
    ShowControls(c, trigger_page::kAutoOffGroup, autoOff);
    // The time controls need both the visible group and its one-shot radio, so they vanish with
    // the group even if that radio stays checked.
    ShowControls(c, trigger_page::kOneShotTimeControls,
                 autoOff && c.Checked(trigger_page::kOneShotRadio));
    // Modes 0, 3 and 4 show the level only while radio 1008 is chosen, whereas mode 5 and the
    // direct form of mode 6 show it regardless. In mode 3, choosing 1009 instead of 1008 hides the
    // group.
    const bool level = ((mode == 0 || mode == 3 || mode == 4) && standAuto) || mode == 5 ||
                       (mode == 6 && !indirect);
    ShowControls(c, trigger_page::kLevelGroup, level);
    ShowControls(c, trigger_page::kErrorGroup, (mode == 3 || mode == 4) && t.availNgErrsend);
    // The same modes as for the level group, narrowed to models with availAutopowlevel.
    const bool power =
        t.availAutopowlevel && (((mode == 0 || mode == 3 || mode == 4) && standAuto) || mode == 5 ||
                                (mode == 6 && !indirect));
    ShowControls(c, trigger_page::kPowerGroup, power);
    // The slider and its labels stay visible with the power off and are only disabled, so the
    // layout does not change.
    for (int id : {1374, 1376, 1377, 1378}) c.SetEnabled(id, c.Checked(trigger_page::kPowerOn));
    const bool stand = mode == 6 && !indirect && t.availChangeStand;
    ShowControls(c, kStandGroup, stand);
    ShowControls(c, trigger_page::kStandTimeControls,
                 stand && c.Checked(trigger_page::kStandAutoSwitch));
    // Here modes 3 and 4 do not depend on the stand radio, and mode 0 is left out. The model must
    // also have the second service options.
    const bool presentation = (mode == 3 || mode == 4 || mode == 5 || (mode == 6 && !indirect)) &&
                              t.availPrsntmode && ctx.host.Model().secondServiceOptions;
    ShowControls(c, trigger_page::kPresentationGroup, presentation);
    ShowControls(c, kExposureGroup, mode == 6 && indirect && t.availExposure);
    // Timing and stand switching cannot appear together, since one needs the indirect flag and the
    // other its absence. Both take the place of the hands-free group, so the hiding below must
    // come after that group was shown above.
    ShowControls(c, kTimingGroup, mode == 6 && indirect && t.availTiming);
    // A hands-free stand group gives way to the stand switching of mode 6.
    if (stand || (mode == 6 && indirect && t.availTiming))
      ShowControls(c, trigger_page::kHandsFreeGroup, false);
    if (autoOff || (mode == 6 && indirect && t.availExposure))
      ShowControls(c, trigger_page::kErrorGroup, false);
  }
  // Applies the rules that can change settings or turn a choice back first, and writes the notes
  // afterwards. A control's own note is written last and so replaces the mode note.
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    SETTINGS& current = ctx.host.CurrentSettings();
    // These modes set off the Bluetooth rule. The check inside makes a radio that reports a change
    // without being chosen do nothing.
    if (id == kAutoSense || id == 1171 || id == 1172 || id == 1119) {
      if (c.Checked(id)) BluetoothRule(ctx);
    }
    // Manual stand switching is refused only when all of these settings hold together. The choice
    // then moves to the automatic radio, and the return skips the note code below for the refused
    // one.
    if (id == trigger_page::kStandManual && c.Checked(trigger_page::kStandManual) &&
        current.Triger.availChangeStand && current.Bluetooth.settingsChange == 0 &&
        current.Bluetooth.connectionDevice == 2 && current.Bluetooth.virtualKeyboard == 1) {
      Warn(ctx, 11818);
      c.SetChecked(trigger_page::kStandManual, false);
      c.SetChecked(trigger_page::kStandAutoSwitch, true);
      return;
    }
    for (int mode : trigger_page::kModeRadios)
      if (id == mode) RefreshNote(ctx);
    // The note of mode 0 depends on the one-shot radios and that of mode 6 on the stand radios, so
    // a change to any of these four ids refreshes it as well.
    if (id == 1430 || id == 1431 || id == trigger_page::kStandManual ||
        id == trigger_page::kStandAutoSwitch)
      RefreshNote(ctx);
    const std::string name = SwitchName(current);
    // Kept apart from the table below because its text depends on the interface type and two model
    // flags, and takes the switch name.
    if (id == 1024 && c.Checked(1024))
      Note(c, interface_switching::EnabledNote(current.Head.interfaceType,
                                               current.Triger.availBluetoothDiscon,
                                               current.Triger.availNodriver, 11490, name));
    // Pairs a radio with the note shown on choosing it; a text of 0 empties the note box. Choosing
    // 1014 shows text 12167, while choosing 1010 or 1017 clears what stood there.
    constexpr std::pair<int, int> kNotes[] = {{1010, 0},     {trigger_page::kPowerOn, 11573},
                                              {1014, 12167}, {1015, 12168},
                                              {1016, 11971}, {1017, 0},
                                              {1027, 11993}};
    for (auto [control, text] : kNotes)
      if (id == control && c.Checked(control)) Note(c, text ? LoadResString(text) : std::string());
  }
  void Sample(SETTINGS& s, int shift) const override {
    // Steps through all four levels, off included: a shift of 3 gives 3, a shift of 4 gives 0 and
    // a shift of 5 gives 1.
    trigger_page::kPowerSave.set(s, shift % 4);
    // With the function already at 0, the reset at the end of Store cannot alter the sample.
    s.Magickey.mode = 0;
  }

 private:
  static void Note(PageControls& c, const std::string& text) { c.SetText(ctl::kNoteBox, text); }

  // Choosing a mode that keeps the reader awake on a Bluetooth reader
  // switches off what would cut it off.
  static void BluetoothRule(PageContext& ctx) {
    // A reference to the live settings, so both values below change at once and not only when the
    // page is stored.
    SETTINGS& s = ctx.host.CurrentSettings();
    if (s.Head.interfaceType != 2) return;
    // Each value that is not yet 0 gets its own warning, so one choice can bring up two messages
    // in turn. Once both are 0, choosing such a mode again stays silent.
    if (s.Bluetooth.autoDisconnectMinutes != 0) {
      Warn(ctx, 10984);
      s.Bluetooth.autoDisconnectMinutes = 0;
    }
    if (s.ConsCurrent.autoPowerOff != 0) {
      Warn(ctx, 10985);
      s.ConsCurrent.autoPowerOff = 0;
    }
  }

  // Picks the note from the checked mode and the model's flags. Load calls it, as does Changed for
  // the mode, one-shot and stand radios.
  static void RefreshNote(PageContext& ctx) {
    PageControls& c = ctx.controls;
    // Marks that the page has been loaded or changed. Store checks only that this slot has a value
    // before it may clear the magic-key function, so the mark is set ahead of the early return
    // below.
    c.Kept(trigger_page::kModeGroup) = true;
    const SETTINGS& s = ctx.host.CurrentSettings();
    const auto& t = s.Triger;
    if (!t.availMode) return;
    const std::string name = SwitchName(s);
    // An id of 0 means no note, and the last line then empties the box.
    int id = 0;
    bool named = true;
    switch (trigger_page::CheckedMode(c)) {
      case 0:
        // Without availOneshot the radio is not consulted and the note is 10266; with it, the
        // one-shot radio decides between 11666 and 11665.
        id = !t.availOneshot ? 10266 : c.Checked(trigger_page::kOneShotRadio) ? 11666 : 11665;
        break;
      case 1:
        id = t.availExternal ? 11912 : 10268;
        break;
      case 2:
        id = t.availExternal ? 11914 : 10565;
        break;
      case 3:
        id = t.availAutoOffOff ? 11578 : 10566;
        break;
      case 4:
        id = t.availAutoOffOff ? 11579 : 10567;
        break;
      case 5:
        id = t.availAutoOffOff ? 11568 : 10271;
        break;
      case 6:
        // The indirect flag outranks the stand choice: text 11816 needs a model that is not
        // indirect, can switch the stand and has the manual radio chosen.
        id = t.availIndirect                                               ? 11966
             : t.availChangeStand && c.Checked(trigger_page::kStandManual) ? 11816
                                                                           : 11664;
        break;
      case 7:
        id = t.availExternal ? 11913 : 11678;
        break;
      default:
        // Reached when no mode from 0 to 7 is chosen; id is still 0, so the note is cleared.
        named = false;
    }
    // The mode texts are formatted with the switch name, so the same note can speak of whichever
    // switch the model has.
    Note(c, id ? (named ? FormatResString(id, {name}) : LoadResString(id)) : std::string());
  }
};

// Guards both the loading and the storing of check box 1444, so the two agree on when the setting
// applies.
bool Presentation(const SETTINGS& s) { return s.Triger.availPrsntmode == 1; }

}  // namespace

const PageDeclaration& TriggerPage() {
  using K = ControlKind;
  // Built once and shared by all callers. TriggerRules has no data members and keeps its state in
  // the controls' kept slots, so one object is enough. The mode binding lists 1120 last although
  // it stands third on the page; that list and kModeOrder serve different ends and must not be
  // swapped. Each spin repeats the range of its number box, such as 1 to 80 for 1447 and 1448, so
  // change both together. The exposure and timing numbers are validated only while shown, as other
  // modes hide them.
  static const PageDeclaration page{
      .id = PageId::Triger,
      .className = "CFrameTriger",
      .dialogId = 140,
      .treeText =
          [](const SETTINGS& s, const std::string&) {
            // The first matching flag wins: a model with both availNoTrigger and availExternal
            // gets 11564, and one with none of the three gets 10255.
            return LoadResString(s.Head.availNoTrigger        ? 11564
                                 : s.Triger.availExternal     ? 11907
                                 : s.Triger.availTsdispchange ? 11990
                                                              : 10255);
          },
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 335,
      .heightDu = 300,
      .controls = {{1153, K::GroupBox, 10256, 0, 0, 162, 102},
                   {1111, K::Radio, 10485, 8, 10, 150, 10},
                   {1112, K::Radio, 0, 8, 21, 150, 10},
                   {1120, K::Radio, 0, 8, 32, 150, 10},
                   {1113, K::Radio, 0, 8, 43, 150, 10},
                   {1171, K::Radio, 10488, 8, 54, 150, 10},
                   {1172, K::Radio, 10489, 8, 65, 150, 10},
                   {1019, K::Radio, 10490, 8, 76, 150, 10},
                   {1119, K::Radio, 0, 8, 87, 150, 10},
                   {1288, K::GroupBox, 0, 0, 106, 162, 34},
                   {1024, K::Radio, 10222, 8, 116, 130, 10},
                   {1010, K::Radio, 10221, 8, 127, 130, 10},
                   {1289, K::GroupBox, 11988, 0, 144, 162, 22},
                   {1017, K::Radio, 10221, 8, 154, 66, 10},
                   {1027, K::Radio, 10222, 76, 154, 66, 10},
                   {1130, K::GroupBox, 0, 0, 170, 162, 22},
                   {1014, K::Radio, 0, 6, 180, 46, 10},
                   {1015, K::Radio, 0, 53, 180, 46, 10},
                   {1016, K::Radio, 10282, 100, 180, 46, 10},
                   {1222, K::GroupBox, 10594, 166, 0, 166, 34},
                   {1006, K::Radio, 10277, 174, 10, 150, 10},
                   {1007, K::Radio, 10279, 174, 21, 150, 10},
                   {1429, K::GroupBox, 11642, 166, 0, 166, 34},
                   {1430, K::Radio, 11640, 174, 10, 80, 10},
                   {1431, K::Radio, 11641, 174, 21, 80, 10},
                   {1433, K::Combo, 0, 260, 19, 40, 12},
                   {1379, K::Static, 10960, 304, 21, 24, 9},
                   {1446, K::GroupBox, 11957, 166, 0, 166, 52},
                   {1291, K::Static, 11958, 174, 12, 60, 9},
                   {1448, K::NumberBox, 0, 236, 10, 22, 12, 2},
                   {1447, K::Spin, 0, 258, 10, 9, 12},
                   {1451, K::Static, 0, 270, 12, 60, 9},
                   {1292, K::Static, 11959, 174, 25, 60, 9},
                   {1004, K::Combo, 0, 236, 23, 31, 12},
                   {1381, K::Static, 0, 270, 25, 30, 9},
                   {1279, K::Static, 11960, 174, 38, 60, 9},
                   {1449, K::NumberBox, 0, 236, 36, 22, 12, 1},
                   {1450, K::Spin, 0, 258, 36, 9, 12},
                   {1460, K::Static, 0, 270, 38, 30, 9},
                   {1287, K::GroupBox, 11271, 166, 56, 166, 34},
                   {1008, K::Radio, 10265, 174, 66, 150, 10},
                   {1009, K::Radio, 11272, 174, 77, 150, 10},
                   {1434, K::GroupBox, 0, 166, 56, 166, 34},
                   {1435, K::Radio, 11813, 174, 66, 80, 10},
                   {1436, K::Radio, 11814, 174, 77, 80, 10},
                   {1003, K::Combo, 0, 260, 75, 40, 12},
                   {1380, K::Static, 10960, 304, 77, 24, 9},
                   {1452, K::GroupBox, 11961, 166, 56, 166, 40},
                   {1293, K::Static, 11962, 174, 68, 60, 9},
                   {1453, K::NumberBox, 0, 236, 66, 22, 12, 3},
                   {1454, K::Spin, 0, 258, 66, 9, 12},
                   {1455, K::Static, 0, 270, 68, 60, 9},
                   {1280, K::Static, 11350, 174, 81, 60, 9},
                   {1456, K::NumberBox, 0, 236, 79, 22, 12, 3},
                   {1457, K::Spin, 0, 258, 79, 9, 12},
                   {1461, K::Static, 0, 270, 81, 60, 9},
                   {1129, K::GroupBox, 11273, 166, 100, 166, 22},
                   {1011, K::Radio, 10280, 174, 110, 50, 10},
                   {1012, K::Radio, 10281, 226, 110, 50, 10},
                   {1013, K::Radio, 10282, 278, 110, 50, 10},
                   {1375, K::GroupBox, 11569, 166, 126, 166, 46},
                   {1025, K::Radio, 10393, 174, 137, 60, 10},
                   {1026, K::Radio, 10394, 174, 150, 60, 10},
                   {1378, K::Static, 11572, 240, 135, 90, 9},
                   {1374, K::Slider, 0, 240, 145, 90, 12},
                   {1376, K::Static, 11570, 240, 158, 40, 9},
                   {1377, K::Static, 11571, 290, 158, 40, 9},
                   {1443, K::GroupBox, 11822, 166, 176, 166, 22},
                   {1444, K::CheckBox, 10394, 174, 186, 100, 10},
                   {1290, K::GroupBox, 11850, 0, 202, 332, 34},
                   {1028, K::Radio, 11890, 8, 212, 320, 10},
                   {1029, K::Radio, 11891, 8, 223, 320, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 240, 330, 40}},
      .bindings = {Radios({1111, 1112, 1113, 1171, 1172, 1019, 1119, 1120}, trigger_page::kMode),
                   Radios({1011, 1012, 1013}, trigger_page::kLevel),
                   Radios({1006, 1007}, trigger_page::kError),
                   Radios({1009, 1008}, trigger_page::kStand),
                   Radios({1024, 1010}, trigger_page::kIfSwitch),
                   Radios({1430, 1431}, trigger_page::kOneShot),
                   Combo(1433, trigger_page::kOneShotTime, {}),
                   Radios({1435, 1436}, trigger_page::kStandSwitch),
                   Combo(1003, trigger_page::kStandTime, {}),
                   StoreIf(Presentation,
                           LoadIf(Presentation, Check(1444, trigger_page::kPresentation))),
                   ValidateWhileShown(1448, Number(1448, kShutter, 1, 80, false)),
                   Spin(1447, 1448, 1, 80),
                   Combo(1004, kAnalogGain, {}, {.codes = {0, 6, 12}}),
                   ValidateWhileShown(1449, Number(1449, kDigitalGain, 0, 8, false)),
                   Spin(1450, 1449, 0, 8),
                   ValidateWhileShown(1453, Number(1453, kDelay, 0, 255, false)),
                   Spin(1454, 1453, 0, 255),
                   ValidateWhileShown(1456, Number(1456, kTimingOneShot, 0, 255, false)),
                   Spin(1457, 1456, 0, 255),
                   Radios({1014, 1015, 1016}, kTouchLevel),
                   Radios({1017, 1027}, kTouchSwitch),
                   Radios({1028, 1029}, kTriggerAfterCut),
                   std::make_shared<TriggerRules>()},
  };
  return page;
}

}  // namespace tarnel
