// Family A's trigger page: the trigger modes with dark auto-sense levels,
// separate full-press and half-press actions, and the auto-off, auto stand,
// power-saving and presentation groups that the chosen mode shows. The
// touch-switch, exposure and timing groups of the shared page do not exist
// here, so the page has its own declaration.
#include <span>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/slider.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/operation/interface_switching_texts.h"
#include "settings/pages/operation/trigger_page_ids.h"

namespace tarnel {
namespace {

// Stored choices of the two press groups. Values follow the order of the radios bound below, so
// reading is 0 for the full press (1481 comes first) but 1 for the half press (1486 comes second).
// Validate relies on both numbers.
constexpr auto kFullPress = Field<&SETTINGS::TrigerA, &TrigerAValues::fullPress>();
constexpr auto kHalfPress = Field<&SETTINGS::TrigerA, &TrigerAValues::halfPress>();

// The second radio of the stand pair. Enable reads it from the page to decide on the level and
// power groups.
constexpr int kHandsFreeAuto = 1008;
constexpr int kIfEnabled = 1024, kIfDisabled = 1010;
// The two radios captioned with the same text, 10216. Validate wants one of them checked before
// the page may be left.
constexpr int kFullReading = 1481, kHalfReading = 1486;
// "The reading mode is forced to switch to the continuous reading mode 1 ..."
constexpr int kKeyboardTakesNoMode2 = 11848;

// Part of the same choice as levels 1011 to 1013, but listed apart because Enable shows them under
// stricter conditions than the rest.
constexpr int kTriggerADarkLevels[] = {1488, 1489, 1490};
// Kept apart from their frame 1434, which stands in mode 6 even on models where the stand choice
// cannot be changed.
constexpr int kStandRadios[] = {1435, 1436};
constexpr int kIfGroup[] = {1288, 1024, 1010};
constexpr int kFullGroup[] = {1480, 1481, 1482, 1483};
constexpr int kHalfGroup[] = {1484, 1485, 1486, 1487};

bool IsModeRadio(int id) {
  for (int m : trigger_page::kModeRadios)
    if (m == id) return true;
  return false;
}

// Whether the model offers a mode.
bool Offered(const TrigerAvail& t, int mode) {
  // Modes 0 to 2 are offered unless a flag takes them away, modes 6 and 7 only where a flag grants
  // them, and modes 3 to 5 always. A zeroed record therefore offers modes 0 to 5.
  switch (mode) {
    case 0:
      return !t.availAutoOffOff;
    case 1:
      return !t.availMomentaryOff;
    case 2:
      return !t.availAlternateOff;
    case 6:
      return t.availStandMode;
    case 7:
      return t.availMomentaryR;
    default:
      return true;
  }
}

// The order the offered modes stand in: auto sense and the continuous
// modes first on models without the three switch modes.
constexpr int kUsualOrder[] = {0, 1, 7, 2, 3, 4, 5, 6};
// Modes 0, 1 and 2 are left out because this order is used only when all three are withheld.
constexpr int kSenseFirstOrder[] = {5, 3, 4, 7, 6};

// The word that the notes take as their argument, loaded at each call rather than kept.
std::string SwitchWord() { return LoadResString(10119); }

// A mode-7 click hides the level group until the next load or another
// click of a mode or of the hands-free stand choice.
constexpr int kLevelHiddenByClick = 1129;

// The pointer form of any_cast gives null when nothing, or something other than a bool, is kept,
// so the answer before the first load is false instead of an exception.
bool LevelHiddenByClick(PageControls& c) {
  const bool* v = std::any_cast<bool>(&c.Kept(kLevelHiddenByClick));
  return v && *v;
}

// Carries what the plain bindings in the declaration cannot: the power-saving level split over two
// radios and a slider, the groups shown by mode, the notes, and the check on leaving. Enable works
// from the radios as they stand on the page, not from the stored mode, so a click shows its groups
// before anything is stored.
class TriggerRulesA : public Binding {
 public:
  // The power-saving pair has no Radios binding of its own, since its value is shared with the
  // slider, so its exclusiveness is declared here.
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{trigger_page::kPowerOff, trigger_page::kPowerOn}};
  }
  // Texts picked at run time for notes, titles, messages and cross rules. They do not appear as
  // captions in the control table, so that table alone would not reveal them.
  std::vector<int> TextIds() const override {
    using namespace ids::a;
    return {kAutoOffTenSeconds,
            11665,
            11666,
            10266,
            10268,
            10565,
            11578,
            10566,
            11579,
            10567,
            kAutoSenseMarker,
            11568,
            10271,
            kAutoStandTriplePress,
            11664,
            11678,
            11490,
            11736,
            11440,
            11573,
            11735,
            11439,
            kBluetoothCut,
            11815,
            11643,
            kPressNeedsReading,
            kKeyboardTakesNoMode2,
            10984,
            10985};
  }
  void Build(PageControls& c) const override {
    c.SetItems(1433, {"1", "2", "3", "4", "5"});
    c.SetItems(1003, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    for (int id : {1433, 1003}) c.SetIndex(id, -1);  // nothing chosen until a load
    // Three slider positions, 0 to 2, stand for stored levels 1 to 3; level 0 belongs to the off
    // radio.
    c.SetRange(trigger_page::kPowerSlider, 0, 2);
    // The error and auto-off groups share a place; the mode shows one.
    ShowControls(c, trigger_page::kAutoOffGroup, false);
    ShowControls(c, trigger_page::kOneShotTimeControls, false);
    ShowControls(c, trigger_page::kPresentationGroup, false);
  }
  // Frames 1288 and 1434 have caption 0 in the control table because their titles depend on the
  // model, and the first also on the link.
  void Texts(int link, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    PageControls& c = ctx.controls;
    c.SetText(1288, interface_switching::Title(link, s.TrigerA.availBluetoothcut,
                                               s.Triger.availNodriver, ids::a::kBluetoothCut));
    c.SetText(1434, LoadResString(s.Triger.availChangeStand ? 11815 : 11643));
  }
  // Splits the stored level over the radios and slider: level 3 checks the on radio and sets the
  // slider to 2, level 0 checks the off radio and leaves the slider alone. The closing note is
  // chosen from the checked mode radio, so the mode must already be on the page by then.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.Kept(kLevelHiddenByClick) = false;
    const int level = trigger_page::kPowerSave.get(s);
    // Kept as a plain int, the exact type Store asks for; another type would make its any_cast
    // return null. The raw level is kept even when it lies outside the slider's range.
    c.Kept(trigger_page::kPowerSlider) = level;
    c.SetChecked(trigger_page::kPowerOff, level == 0);
    c.SetChecked(trigger_page::kPowerOn, level != 0);
    if (level >= 1 && level <= 3) c.SetIndex(trigger_page::kPowerSlider, level - 1);
    if (s.Triger.availMode) Note(c, ModeNote(ctx, trigger_page::CheckedMode(c), true));
  }
  // The reverse of Load: off stores 0, on stores the slider position plus one, so position 0
  // becomes level 1 and position 2 becomes level 3.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    if (c.Checked(trigger_page::kPowerOff)) {
      trigger_page::kPowerSave.set(s, 0);
    } else if (c.Checked(trigger_page::kPowerOn)) {
      trigger_page::kPowerSave.set(s, c.Index(trigger_page::kPowerSlider) + 1);
    } else if (const int* kept = std::any_cast<int>(&c.Kept(trigger_page::kPowerSlider))) {
      // With neither radio checked, the loaded level goes back unchanged, so a page without a
      // choice does not alter the record. Nothing is written if no level was ever kept.
      trigger_page::kPowerSave.set(s, *kept);
    }
  }
  // Lays out the page in steps: first the mode radios, then the groups that depend on the model
  // alone, then those that also depend on the checked mode. Availability comes from the passed
  // settings, the choices from the controls.
  void Enable(const SETTINGS& passed, const SETTINGS& current, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const auto& t = passed.Triger;
    const PageModel model = ctx.host.Model();

    c.SetVisible(trigger_page::kModeGroup, t.availMode);
    // All three switch modes must be missing. If even one is offered, the usual order applies,
    // since the other order has no place for it.
    const bool senseFirst = t.availAutoOffOff && t.availMomentaryOff && t.availAlternateOff;
    const std::span<const int> order =
        senseFirst ? std::span<const int>(kSenseFirstOrder) : std::span<const int>(kUsualOrder);
    // Every radio is hidden first because the loop below visits only the modes in the chosen
    // order; with the sense-first order, modes 0, 1 and 2 would otherwise stay as they were.
    for (int id : trigger_page::kModeRadios) c.SetVisible(id, false);
    // At most five rows stand in the sense-first order, so they can be spaced wider: the last is
    // at 10 + 14 * 4 = 66. Eight usual rows end at 10 + 11 * 7 = 87, still inside the frame of
    // height 102.
    const int rowStep = senseFirst ? 14 : 11;
    int placed = 0;
    for (int mode : order) {
      const bool offered = t.availMode && Offered(t, mode);
      c.SetVisible(trigger_page::kModeRadios[mode], offered);
      // The row counter moves only for an offered mode, so a missing one leaves no gap. Without
      // mode 7, modes 0, 1 and 2 stand at 10, 21 and 32.
      if (offered) c.Place(trigger_page::kModeRadios[mode], -1, 10 + rowStep * placed++);
    }

    ShowControls(c, kFullGroup, passed.TrigerA.availFullpress);
    ShowControls(c, kHalfGroup, passed.TrigerA.availHalfpress);
    ShowControls(c, trigger_page::kHandsFreeGroup, t.availHandsFree);
    ShowControls(c, kIfGroup, t.availIfchanged);

    // The option groups of the chosen mode.
    const int mode = trigger_page::CheckedMode(c);
    const bool handsFreeAuto = c.Checked(kHandsFreeAuto);
    // A checked auto radio counts here only if the model offers the hands-free group; a hidden
    // radio may still be checked.
    const bool byStand = t.availHandsFree && handsFreeAuto;
    bool level = false;
    // Modes 5 and 6 always show the level. Mode 7 needs the auto stand choice and no hiding click,
    // modes 0 to 4 need the stand choice alone, and with no mode checked the level stays hidden.
    if (mode == 5 || mode == 6)
      level = true;
    else if (mode == 7)
      level = !LevelHiddenByClick(c) && byStand;
    else if (mode >= 0)
      level = byStand;
    ShowControls(c, trigger_page::kLevelGroup, level);
    // The dark levels never show without the ordinary ones, and need both the model's flag and its
    // service options.
    const bool dark = level && passed.FamilyA.availMagicAutosensedpm && model.serviceOptions;
    ShowControls(c, kTriggerADarkLevels, dark);

    ShowControls(c, trigger_page::kErrorGroup, (mode == 3 || mode == 4) && t.availNgErrsend);
    const bool power = t.availAutopowlevel && (mode == 5 || (mode >= 0 && handsFreeAuto));
    ShowControls(c, trigger_page::kPowerGroup, power);
    // The slider and its labels stay visible but grey while power saving is off.
    for (int id : {1374, 1376, 1377, 1378}) c.SetEnabled(id, c.Checked(trigger_page::kPowerOn));

    // Modes 0 and 6 show this group and modes 3 and 4 the error group, so the two frames at the
    // same place are never visible together.
    const bool autoOff = (mode == 0 || mode == 6) && t.availOneshot;
    ShowControls(c, trigger_page::kAutoOffGroup, autoOff);
    ShowControls(c, trigger_page::kOneShotTimeControls,
                 autoOff && c.Checked(trigger_page::kOneShotRadio));

    c.SetVisible(1434, mode == 6);
    ShowControls(c, kStandRadios, mode == 6 && t.availChangeStand);
    // The time shows in mode 6 unless the manual choice is both offered and checked. On a model
    // without that choice, a checked but hidden manual radio is ignored.
    ShowControls(c, trigger_page::kStandTimeControls,
                 mode == 6 && !(t.availChangeStand && c.Checked(trigger_page::kStandManual)));

    const bool presentation = mode >= 3 && mode <= 6 && t.availPrsntmode && model.extraPages;
    ShowControls(c, trigger_page::kPresentationGroup, presentation);
    c.SetEnabled(1444, presentation);
  }
  // Handles a click in three stages: the level flag, the possible turn from mode 4 to mode 3, then
  // the note. Mode radios get their note from ModeNote; other radios are answered one by one, and
  // controls without a case leave the note as it is.
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    // A control that has just lost its check needs no answer.
    if (!c.Checked(id)) return;
    if (IsModeRadio(id) || id == kHandsFreeAuto || id == 1009)
      c.Kept(kLevelHiddenByClick) = id == 1120;
    // Continuous mode 2 cannot go out through the keyboard interface: the
    // keyboard page turns it into mode 1, with these words, whenever it shows.
    // Chosen here, it is turned at once, so that the page shows what is kept.
    if (id == trigger_page::kModeRadios[4] && roles::InterfaceKind(s) == 1) {
      // The radio is changed before the note is made, because ModeNote asks the page which mode is
      // checked and must find 3, not 4.
      c.SetChecked(trigger_page::kModeRadios[3], true);
      ShowResMessage(ctx.Ui(), plat::MsgKind::Warning, kKeyboardTakesNoMode2,
                     LoadResString(kKeyboardTakesNoMode2));
      // From here on the click counts as one on mode 3.
      id = trigger_page::kModeRadios[3];
    }
    if (IsModeRadio(id)) {
      Note(c, ModeNote(ctx, trigger_page::CheckedMode(c), false));
      return;
    }
    const std::string word = SwitchWord();
    switch (id) {
      case 1430:
      case 1431:
        Note(c, FormatResString(id == 1430 ? 11665 : 11666, {word}));
        break;
      case trigger_page::kStandManual:
        Note(c, FormatResString(ids::a::kAutoStandTriplePress, {word}));
        break;
      case trigger_page::kStandAutoSwitch:
        Note(c, FormatResString(11664, {word}));
        break;
      case kIfEnabled:
        Note(c, interface_switching::EnabledNote(s.Head.interfaceType, s.TrigerA.availBluetoothcut,
                                                 s.Triger.availNodriver, 11490, word));
        break;
      case kIfDisabled:
        // An empty text clears the note left by an earlier choice.
        Note(c, {});
        break;
      case trigger_page::kPowerOn:
        Note(c, LoadResString(11573));
        break;
      default:
        break;
    }
  }
  // The page is left only when a press reads; a group the model hides
  // counts with its stored choice and never traps the user.
  bool Validate(PageContext& ctx) const override {
    // Passes if either press reads. With only the full press shown and set to 1482, the page can
    // be left when the stored half press is 1, but is refused with a message when it is 0.
    PageControls& c = ctx.controls;
    const bool full = c.Shown(kFullGroup[0]), half = c.Shown(kHalfGroup[0]);
    // With both groups hidden the user could not correct anything, so there is nothing to check.
    if (!full && !half) return true;
    if (c.Checked(kFullReading) || c.Checked(kHalfReading)) return true;
    const SETTINGS& s = ctx.host.CurrentSettings();
    // Tests the hidden group by its stored value: 0 is reading for the full press, while the next
    // test uses 1 for the half press.
    if (!full && kFullPress.get(s) == 0) return true;
    if (!half && kHalfPress.get(s) == 1) return true;
    const int text = ids::a::kPressNeedsReading;
    ShowResMessage(ctx.Ui(), plat::MsgKind::Error, text, LoadResString(text));
    return false;
  }
  // Runs through the four levels, off and the three slider positions; a shift of 5 gives level 1.
  void Sample(SETTINGS& s, int shift) const override { trigger_page::kPowerSave.set(s, shift % 4); }

 private:
  static void Note(PageControls& c, const std::string& text) { c.SetText(ctl::kNoteBox, text); }

  // Picks the note for a mode by model, options and radios. Load passes true and a click passes
  // false, which matters only for modes 3 and 4.
  static std::string ModeNote(PageContext& ctx, int mode, bool onLoad) {
    const SETTINGS& s = ctx.host.CurrentSettings();
    const auto& t = s.Triger;
    const PageModel model = ctx.host.Model();
    PageControls& c = ctx.controls;
    // The special notes for the continuous modes appear only on a click; on load the same models
    // show the general ones, 10566 and 10567.
    const bool wp5 = !onLoad && model.In(a_rule::kContinuousNotes);
    int id = 0;
    switch (mode) {
      case 0:
        // The order of the tests counts: the model's own note wins, then the lack of the one-shot
        // option, and only then does the checked radio decide.
        id = model.In(a_rule::kAutoOffNote)           ? ids::a::kAutoOffTenSeconds
             : !t.availOneshot                        ? 10266
             : c.Checked(trigger_page::kOneShotRadio) ? 11666
                                                      : 11665;
        break;
      case 1:
        id = 10268;
        break;
      case 2:
        id = 10565;
        break;
      case 3:
        id = wp5 ? 11578 : 10566;
        break;
      case 4:
        id = wp5 ? 11579 : 10567;
        break;
      case 5:
        // A model in both sets gets the marker note, since that set is asked first.
        id = model.In(a_rule::kAutoSenseNote)     ? ids::a::kAutoSenseMarker
             : model.In(a_rule::kContinuousNotes) ? 11568
                                                  : 10271;
        break;
      case 6:
        id = t.availChangeStand && c.Checked(trigger_page::kStandManual)
                 ? ids::a::kAutoStandTriplePress
                 : 11664;
        break;
      case 7:
        id = 11678;
        break;
      default:
        // No checked mode gives an empty text, which clears the note box.
        return {};
    }
    return FormatResString(id, {SwitchWord()});
  }
};

// Guards the presentation check box in both directions: where the flag is not 1, the box is
// neither loaded nor stored, so the record keeps its value.
bool TriggerAPresentation(const SETTINGS& s) { return s.Triger.availPrsntmode == 1; }

// Looks at the interface type alone. The mode enters through the radios these rules are attached
// to with OnChosen.
bool KeepsReaderAwake(const SETTINGS& s) { return s.Head.interfaceType == 2; }

// Modes that keep the reader reading switch off what would cut it off on a
// Bluetooth link.
const std::vector<CrossRule> kAwakeRules = {
    {[](const SETTINGS& s) {
       // Applies only while a disconnect time is set, so choosing the mode again after it was
       // cleared does not trigger the rule a second time.
       return KeepsReaderAwake(s) && s.Bluetooth.autoDisconnectMinutes != 0;
     },
     10984, [](SETTINGS& s) { s.Bluetooth.autoDisconnectMinutes = 0; }},
    {[](const SETTINGS& s) { return KeepsReaderAwake(s) && s.ConsCurrent.autoPowerOff != 0; },
     10985, [](SETTINGS& s) { s.ConsCurrent.autoPowerOff = 0; }},
};

// Auto sense as the trigger mode leaves the magic key nothing to switch on
// a wired link.
constexpr int kMagicAutoSenseSwitching = 6;
// Wants any interface type but 2, the opposite of the awake rules, so this rule and those never
// apply to the same settings.
const CrossRule kMagicKeyOff = {[](const SETTINGS& s) {
                                  return s.Head.interfaceType != 2 &&
                                         s.Magickey.mode == kMagicAutoSenseSwitching;
                                },
                                0, [](SETTINGS& s) { s.Magickey.mode = 0; }};

// Works on a copy, so that the magic-key rule reaches only auto sense, while the two continuous
// radios keep the awake rules alone.
std::vector<CrossRule> AutoSenseRules() {
  std::vector<CrossRule> rules = kAwakeRules;
  rules.push_back(kMagicKeyOff);
  return rules;
}

}  // namespace

// Builds the page once, on the first call, from rule objects set up at namespace scope above, so
// it must not be called while another file's globals are still being initialised.
const PageDeclaration& FamilyATriggerPage() {
  using K = ControlKind;
  // In the Radios bindings the position in the list is the value: 1120 stands last because it is
  // mode 7, though its row is third, and 1008 follows 1009 although it stands above it. Reordering
  // a list would change the meaning of stored settings. The mode rows given here are only the full
  // usual layout; Enable places the offered ones again.
  static const PageDeclaration page{
      .id = PageId::Triger,
      .className = "CFrameTriger",
      .dialogId = 140,
      .treeTextId = ids::a::kTrigger,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 335,
      .heightDu = 300,
      .controls = {{1153, K::GroupBox, 10256, 0, 0, 162, 102},
                   {1111, K::Radio, 10485, 8, 10, 150, 10},
                   {1112, K::Radio, 10486, 8, 21, 150, 10},
                   {1120, K::Radio, 11677, 8, 32, 150, 10},
                   {1113, K::Radio, 10487, 8, 43, 150, 10},
                   {1171, K::Radio, 10488, 8, 54, 150, 10},
                   {1172, K::Radio, 10489, 8, 65, 150, 10},
                   {1019, K::Radio, 10490, 8, 76, 150, 10},
                   {1119, K::Radio, ids::a::kAutoStandMode, 8, 87, 150, 10},
                   {1288, K::GroupBox, 0, 0, 106, 162, 34},
                   {1024, K::Radio, 10222, 8, 116, 130, 10},
                   {1010, K::Radio, 10221, 8, 127, 130, 10},
                   {1480, K::GroupBox, ids::a::kFullPress, 0, 144, 162, 46},
                   {1481, K::Radio, 10216, 8, 154, 130, 10},
                   {1482, K::Radio, 10493, 8, 165, 130, 10},
                   {1483, K::Radio, 10285, 8, 176, 130, 10},
                   {1484, K::GroupBox, ids::a::kHalfPress, 0, 194, 162, 46},
                   {1485, K::Radio, 10493, 8, 204, 130, 10},
                   {1486, K::Radio, 10216, 8, 215, 130, 10},
                   {1487, K::Radio, 10285, 8, 226, 130, 10},
                   {1222, K::GroupBox, 10594, 166, 0, 166, 34},
                   {1006, K::Radio, 10277, 174, 10, 150, 10},
                   {1007, K::Radio, 10279, 174, 21, 150, 10},
                   {1429, K::GroupBox, 11642, 166, 0, 166, 34},
                   {1430, K::Radio, 11640, 174, 10, 80, 10},
                   {1431, K::Radio, 11641, 174, 21, 80, 10},
                   {1433, K::Combo, 0, 260, 19, 40, 12},
                   {1379, K::Static, 10960, 304, 21, 24, 9},
                   {1287, K::GroupBox, 11271, 166, 38, 166, 34},
                   {1008, K::Radio, 10265, 174, 48, 150, 10},
                   {1009, K::Radio, 11272, 174, 59, 150, 10},
                   {1434, K::GroupBox, 0, 166, 76, 166, 34},
                   {1435, K::Radio, 11813, 174, 86, 80, 10},
                   {1436, K::Radio, 11814, 174, 97, 80, 10},
                   {1003, K::Combo, 0, 260, 95, 40, 12},
                   {1380, K::Static, 10960, 304, 97, 24, 9},
                   {1129, K::GroupBox, 11273, 166, 114, 166, 46},
                   {1011, K::Radio, 10280, 174, 124, 70, 10},
                   {1012, K::Radio, 10281, 174, 135, 70, 10},
                   {1013, K::Radio, 10282, 174, 146, 70, 10},
                   {1488, K::Radio, 11397, 250, 124, 78, 10},
                   {1489, K::Radio, 11398, 250, 135, 78, 10},
                   {1490, K::Radio, 11399, 250, 146, 78, 10},
                   {1375, K::GroupBox, 11569, 166, 164, 166, 46},
                   {1025, K::Radio, 10393, 174, 175, 60, 10},
                   {1026, K::Radio, 10394, 174, 188, 60, 10},
                   {1378, K::Static, 11572, 240, 173, 90, 9},
                   {1374, K::Slider, 0, 240, 183, 90, 12},
                   {1376, K::Static, 11570, 240, 196, 40, 9},
                   {1377, K::Static, 11571, 290, 196, 40, 9},
                   {1443, K::GroupBox, 11822, 166, 214, 166, 22},
                   {1444, K::CheckBox, 10394, 174, 224, 100, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 246, 330, 40}},
      .bindings = {Radios({1111, 1112, 1113, 1171, 1172, 1019, 1119, 1120}, trigger_page::kMode),
                   Radios({1011, 1012, 1013, 1488, 1489, 1490}, trigger_page::kLevel),
                   Radios({1006, 1007}, trigger_page::kError),
                   Radios({1481, 1482, 1483}, kFullPress), Radios({1485, 1486, 1487}, kHalfPress),
                   Radios({1009, 1008}, trigger_page::kStand),
                   Radios({1024, 1010}, trigger_page::kIfSwitch),
                   Radios({1430, 1431}, trigger_page::kOneShot),
                   Combo(1433, trigger_page::kOneShotTime, {}),
                   Radios({1435, 1436}, trigger_page::kStandSwitch),
                   Combo(1003, trigger_page::kStandTime, {}),
                   StoreIf(TriggerAPresentation,
                           LoadIf(TriggerAPresentation, Check(1444, trigger_page::kPresentation))),
                   OnChosen(1171, kAwakeRules), OnChosen(1172, kAwakeRules),
                   OnChosen(1019, AutoSenseRules()), std::make_shared<TriggerRulesA>()},
  };
  return page;
}

}  // namespace tarnel
