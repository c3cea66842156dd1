// GS1 DataBar page. Two forms by the model: the grouped one (non-stacked and
// stacked variants read together) and the detailed one (each variant, the
// Limited edition, readable digits and the FNC1 transmission). Only the
// shown form's readings are loaded and stored; the rest of the record stays.
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {
namespace {

// Given to the default check and to the sibling readings of the grouped form. The detailed form
// passes -1 instead, which goes with its refusing no "Disabled".
constexpr int kRssCodeType = 17;
// Grouped form.
constexpr int kGroupA = 1139, kGroupAOff = 1045, kGroupAOn = 1046;
// These ids do not run in step with those of the other groups, and kExpStackedOff and
// kExpStackedOn below are far apart. A range test such as the one in LoftPdfBinding would not work
// on this page; list the ids instead.
constexpr int kGroupB = 1227, kGroupBOff = 1008, kGroupBOn = 1009;
// Detailed form.
constexpr int kOuterLeft = 1375, kOuterRight = 1374;
constexpr int kRssDataBar = 1368, kDataBarOff = 1010, kDataBarOn = 1011;
// Follows kDataBarOn: with availRssDetailStacked set but kDataBarOff checked, this group stays
// visible and is greyed.
constexpr int kStacked = 1369, kStackedOff = 1012, kStackedOn = 1013;
constexpr int kLimited = 1370, kLimitedOff = 1014, kLimitedOn = 1015;
// The frame and both radios have text id 0 in the control table. EditionCaptions fills in the
// radio captions, and the radios stay greyed through a Never() gate.
constexpr int kEdition = 1429, kEdition2006 = 1019, kEdition2011 = 1020, kEditionNote = 1431;
constexpr int kExpanded = 1371, kExpandedOff = 1006, kExpandedOn = 1007;
// Tied to kExpandedOn in the same way as kStacked is to kDataBarOn.
constexpr int kExpStacked = 1372, kExpStackedOff = 1373, kExpStackedOn = 1018;
constexpr int kRssFnc1Group = 1148, kRssFnc1Off = 1109, kRssFnc1Gs = 1114, kRssFnc1User = 1115;
// The character box and its two buttons serve only the kRssFnc1User choice: the last gate enables
// them while it is checked. PickedCells has a capacity of 1, so a single character can be held.
constexpr int kRssCharFrame = 1434, kRssCharBox = 1426, kRssSelect = 1427, kRssClear = 1428;

using R = GroupRefs<&SETTINGS::Rss>;

// Any nonzero flag selects the detailed form. The flag is taken from the record passed in, so
// loading, storing, the icon and the default check each judge the record they work on.
bool Detailed(const SETTINGS& s) { return s.Rss.availRssDetail != 0; }
// Defined as the negation so that exactly one form applies to any record. With two separate flag
// tests, a record could match both forms and store both sets of readings, or match neither.
bool Grouped(const SETTINGS& s) { return !Detailed(s); }

// Turns the form test into a gate condition. WhenDetailed(false) on a record with availRssDetail 1
// compares true with false and fails, so the grouped controls are hidden. The flag is captured by
// value because the condition is kept in the static page long after this call has returned.
GateCondition WhenDetailed(bool on) {
  return [on](const GateScope& g) { return Detailed(g.passed) == on; };
}

// Default is refused when the model default of the shown form reads no
// variant while another setting uses GS1 DataBar.
class RssDefaultCheck : public Binding {
 public:
  std::vector<int> TextIds() const override { return {10694}; }
  // Returning true allows the default, and false refuses it after the message. The readings come
  // from the model defaults, since those are what the page would receive, while use elsewhere is
  // asked of the current settings.
  bool CheckDefault(PageContext& ctx) const override {
    const SETTINGS& d = ctx.host.ModelDefaults();
    const auto& r = d.Rss;
    // Only the form that the defaults themselves select is counted. If the defaults are detailed
    // with all five variants at 0, the sum is 0 even when groupStacked is 1. Adding the flags
    // works as an "any of them" test as long as none is negative.
    const int sum = Detailed(d) ? r.dataBar + r.stacked + r.limited + r.expanded + r.expandedStacked
                                : r.groupNonStacked + r.groupStacked;
    // The host is asked about other uses only when the sum is 0; a default that reads at least one
    // variant passes at once.
    if (sum != 0 || !ctx.host.IsCodeTypeUsedElsewhere(ctx.host.CurrentSettings(), kRssCodeType))
      return true;
    ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(10694), plat::MsgButtons::Ok,
                             10694);
    return false;
  }
};

// The edition radios carry the standard's names, the same in every language.
class EditionCaptions : public Binding {
 public:
  // The int argument is ignored, so each call sets the same two captions again, whatever it is.
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(kEdition2006, "ISO/IEC 24724:2006");
    // The line break needs two lines of room: the control table gives kEdition2011 a height of 20,
    // against 10 for kEdition2006. Keep the two in step if the caption or the layout changes.
    ctx.controls.SetText(kEdition2011, "ISO/IEC\n24724:2011");
  }
};

// Applies the same sum as RssDefaultCheck, but to the record it is given instead of the model
// defaults. A variant added to one sum belongs in the other as well. In the grouped form
// groupStacked 1 alone gives true; in the detailed form the two group fields are not looked at.
bool RssIcon(const SETTINGS& s) {
  const auto& r = s.Rss;
  const int sum = Detailed(s) ? r.dataBar + r.stacked + r.limited + r.expanded + r.expandedStacked
                              : r.groupNonStacked + r.groupStacked;
  return sum != 0;
}

}  // namespace

// Holds both forms in one declaration: all controls are declared, and opposite WhenDetailed gates
// hide the set that does not apply. Further gates then grey single radios by availability, so a
// detailed radio such as kLimitedOn has to satisfy its form as well as its own flag.
const PageDeclaration& RssPage() {
  using V = RssValues;
  using Av = RssAvail;
  // Joined strings the parts together because the length group's controls and gates come as
  // ready-made lists from helpers. Each reading is wrapped twice: LoadIf keeps the other form's
  // fields out of the hidden radios, and StoreIf keeps those radios, which were never loaded, from
  // overwriting the fields. ValidateIf does the like for the digit pair, limited to 1 to 99: in
  // the grouped form its boxes are hidden, and a user could not correct a rejected value there.
  static const PageDeclaration page{
      .id = PageId::Rss,
      .className = "CFrameRss",
      .dialogId = 185,
      .treeTextId = 11644,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {.rule = RssIcon},
      .widthDu = 345,
      .heightDu = 365,
      .controls =
          Joined<ControlDecl>({{{kGroupA, ControlKind::GroupBox, 11706, 0, 0, 340, 34},
                                {kGroupAOff, ControlKind::Radio, 10034, 9, 10, 80, 10},
                                {kGroupAOn, ControlKind::Radio, 10033, 9, 21, 80, 10},
                                {kGroupB, ControlKind::GroupBox, 11707, 0, 38, 340, 34},
                                {kGroupBOff, ControlKind::Radio, 10034, 9, 48, 80, 10},
                                {kGroupBOn, ControlKind::Radio, 10033, 9, 59, 80, 10},
                                {kOuterLeft, ControlKind::GroupBox, 11645, 0, 78, 150, 96},
                                {kRssDataBar, ControlKind::GroupBox, 11645, 6, 88, 138, 36},
                                {kDataBarOff, ControlKind::Radio, 10034, 12, 99, 100, 10},
                                {kDataBarOn, ControlKind::Radio, 10033, 12, 110, 100, 10},
                                {kStacked, ControlKind::GroupBox, 11646, 6, 130, 138, 36},
                                {kStackedOff, ControlKind::Radio, 10034, 12, 141, 100, 10},
                                {kStackedOn, ControlKind::Radio, 10033, 12, 152, 100, 10},
                                {kLimited, ControlKind::GroupBox, 11647, 0, 180, 150, 104},
                                {kLimitedOff, ControlKind::Radio, 10034, 9, 191, 100, 10},
                                {kLimitedOn, ControlKind::Radio, 10033, 9, 202, 100, 10},
                                {kEdition, ControlKind::GroupBox, 0, 6, 214, 138, 66},
                                {kEdition2006, ControlKind::Radio, 0, 12, 222, 125, 10},
                                {kEdition2011, ControlKind::Radio, 0, 12, 236, 125, 20},
                                {kEditionNote, ControlKind::Static, 19954, 12, 258, 128, 18},
                                {kOuterRight, ControlKind::GroupBox, 11648, 156, 78, 184, 236},
                                {kExpanded, ControlKind::GroupBox, 11648, 162, 88, 172, 36},
                                {kExpandedOff, ControlKind::Radio, 10034, 168, 99, 100, 10},
                                {kExpandedOn, ControlKind::Radio, 10033, 168, 110, 100, 10},
                                {kExpStacked, ControlKind::GroupBox, 11649, 162, 128, 172, 36},
                                {kExpStackedOff, ControlKind::Radio, 10034, 168, 139, 100, 10},
                                {kExpStackedOn, ControlKind::Radio, 10033, 168, 150, 100, 10}},
                               LengthGroupControls({.group = {162, 168, 172, 46},
                                                    .minLabel = {168, 182, 125, 8},
                                                    .minBox = {302, 180, 24, 12},
                                                    .maxLabel = {168, 198, 125, 8},
                                                    .maxBox = {302, 196, 24, 12}}),
                               {{kRssFnc1Group, ControlKind::GroupBox, 10231, 162, 218, 172, 90},
                                {kRssFnc1Off, ControlKind::Radio, 10233, 168, 229, 100, 10},
                                {kRssFnc1Gs, ControlKind::Radio, 10234, 168, 240, 100, 10},
                                {kRssFnc1User, ControlKind::Radio, 11036, 168, 251, 100, 10},
                                {kRssCharFrame, ControlKind::GroupBox, 0, 166, 262, 164, 42},
                                {kRssCharBox, ControlKind::CellsBox, 0, 172, 276, 50, 12},
                                {kRssSelect, ControlKind::Button, 10290, 226, 275, 48, 14},
                                {kRssClear, ControlKind::Button, 10291, 278, 275, 48, 14},
                                {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 320, 340, 40}}}),
      .bindings = Joined<BindingPtr>(
          {{StoreIf(Grouped, LoadIf(Grouped, Radios({kGroupAOff, kGroupAOn},
                                                    R::Field<&V::groupNonStacked>()))),
            StoreIf(Grouped,
                    LoadIf(Grouped, Radios({kGroupBOff, kGroupBOn}, R::Field<&V::groupStacked>()))),
            StoreIf(Detailed,
                    LoadIf(Detailed, Radios({kDataBarOff, kDataBarOn}, R::Field<&V::dataBar>()))),
            StoreIf(Detailed,
                    LoadIf(Detailed, Radios({kStackedOff, kStackedOn}, R::Field<&V::stacked>()))),
            StoreIf(Detailed,
                    LoadIf(Detailed, Radios({kLimitedOff, kLimitedOn}, R::Field<&V::limited>()))),
            StoreIf(Detailed, LoadIf(Detailed, Radios({kExpandedOff, kExpandedOn},
                                                      R::Field<&V::expanded>()))),
            StoreIf(Detailed, LoadIf(Detailed, Radios({kExpStackedOff, kExpStackedOn},
                                                      R::Field<&V::expandedStacked>()))),
            Radios({kEdition2006, kEdition2011}, R::Field<&V::limitedStandard>()),
            Radios({kRssFnc1Off, kRssFnc1Gs, kRssFnc1User}, R::Field<&V::fnc1>()),
            ValidateIf(Detailed, DigitPair(LengthPair(R::Field<&V::minDigits>(),
                                                      R::Field<&V::maxDigits>(), 1, 99))),
            PickedCells({.boxId = kRssCharBox,
                         .selectId = kRssSelect,
                         .clearId = kRssClear,
                         .cells = R::Cells<&V::fnc1Char>(),
                         .options = {.capacity = 1, .tableSwitch = true},
                         .shownWhileChecked = kRssFnc1User,
                         .emptyWarningId = 11684}),
            // The grouped form refuses its last "Disabled"; the detailed one
            // refuses none, and its stacked switches leave the icon alone.
            SiblingReadings(kRssCodeType,
                            {{kGroupAOff, kGroupAOn, R::Field<&V::groupNonStacked>()},
                             {kGroupBOff, kGroupBOn, R::Field<&V::groupStacked>()}},
                            false, true),
            SiblingReadings(-1,
                            {{kDataBarOff, kDataBarOn, R::Field<&V::dataBar>()},
                             {kLimitedOff, kLimitedOn, R::Field<&V::limited>()},
                             {kExpandedOff, kExpandedOn, R::Field<&V::expanded>()}},
                            false, true),
            std::make_shared<RssDefaultCheck>(), std::make_shared<EditionCaptions>(),
            Gate({kGroupA, kGroupB, kGroupAOff, kGroupAOn, kGroupBOff, kGroupBOn},
                 WhenDetailed(false), GateMode::Hide),
            Gate({kGroupAOff, kGroupAOn}, WhenAvail({R::Avail<&Av::availRss14>()})),
            Gate({kGroupBOff, kGroupBOn}, WhenAvail({R::Avail<&Av::availRss14Stacked>()})),
            Gate({kOuterLeft,     kRssDataBar,       kDataBarOff,    kDataBarOn,
                  kStacked,       kStackedOff,       kStackedOn,     kLimited,
                  kLimitedOff,    kLimitedOn,        kOuterRight,    kExpanded,
                  kExpandedOff,   kExpandedOn,       kExpStacked,    kExpStackedOff,
                  kExpStackedOn,  ctl::kLengthGroup, ctl::kMinLabel, ctl::kMinDigits,
                  ctl::kMaxLabel, ctl::kMaxDigits,   kRssFnc1Group,  kRssFnc1Off,
                  kRssFnc1Gs,     kRssFnc1User,      kRssCharFrame,  kRssCharBox,
                  kRssSelect,     kRssClear},
                 WhenDetailed(true), GateMode::Hide),
            Gate({kEdition, kEdition2006, kEdition2011, kEditionNote},
                 AllOf({WhenDetailed(true), WhenAvail({R::Avail<&Av::availRssDetailLimitType>()})}),
                 GateMode::Hide),
            // No byte of the reader's parameters carries the edition.
            Gate({kEdition2006, kEdition2011}, Never()),
            Gate({kDataBarOff, kDataBarOn}, WhenAvail({R::Avail<&Av::availRssDetail14>()})),
            Gate({kLimitedOff, kLimitedOn}, WhenAvail({R::Avail<&Av::availRssDetailLimit>()})),
            Gate({kExpandedOff, kExpandedOn}, WhenAvail({R::Avail<&Av::availRssDetailExp>()})),
            // The stacked variants follow their base variant.
            Gate({kStacked, kStackedOff, kStackedOn},
                 AllOf({WhenAvail({R::Avail<&Av::availRssDetailStacked>()}),
                        WhenChecked(kDataBarOn)})),
            Gate({kExpStacked, kExpStackedOff, kExpStackedOn},
                 AllOf({WhenAvail({R::Avail<&Av::availRssDetailExpStacked>()}),
                        WhenChecked(kExpandedOn)}))},
           // The group itself shows with the detailed form.
           LengthGroupGates({.min = R::Avail<&Av::availReadDigitMin>(),
                             .max = R::Avail<&Av::availReadDigitMax>(),
                             .mode = GateMode::Grey,
                             .groupFollowsKeys = false}),
           {Gate({kRssCharBox, kRssSelect, kRssClear}, WhenChecked(kRssFnc1User))}}),
  };
  return page;
}

}  // namespace tarnel
