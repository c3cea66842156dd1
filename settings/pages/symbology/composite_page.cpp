// GS1 Composite page: reading, the linear components each with their 2D
// components, and the FNC1 transmission. A component's 2D boxes show only
// while its linear box is ticked and the reading is on.
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {
namespace {

constexpr int kCompositeCodeType = 18;
// Control ids are unique only within a page: the Code 39 page uses 1014 to 1016 for its Code 32
// boxes.
constexpr int kDataBarGroup = 1228, kDataBar = 1014, kDataBarA = 1015, kDataBarB = 1016;
constexpr int kUpcGroup = 1229, kUpc = 1018, kUpcA = 1019, kUpcB = 1020;
constexpr int kGs1Group = 1230, kGs1 = 1021, kGs1A = 1022, kGs1B = 1023, kGs1C = 1024;
constexpr int kCompositeFnc1Group = 1148, kCompositeFnc1Off = 1109, kCompositeFnc1Gs = 1114,
              kCompositeFnc1User = 1115;
constexpr int kCompositeCharFrame = 1434, kCompositeCharBox = 1426, kCompositeSelect = 1427,
              kCompositeClear = 1428;
// Text ids of the two refusals. Each also serves as the id passed along with its message.
constexpr int kNoLinear = 10692, kNo2d = 10676;

// Ties a linear check box to the 2D boxes that belong to it, so that the rules below can loop over
// components instead of naming each box.
struct Component {
  int linear;
  // A vector because the number differs: two boxes for DataBar and UPC, three for GS1.
  std::vector<int> twoD;
};
// Complete, the clearing of ticks and the 2D check all work from this table. The check for a
// missing linear component names the three linear boxes itself, so a new row here needs a matching
// term there.
const Component kComponents[] = {
    {kDataBar, {kDataBarA, kDataBarB}},
    {kUpc, {kUpcA, kUpcB}},
    {kGs1, {kGs1A, kGs1B, kGs1C}},
};

// A component is complete when its linear box and at least one of its 2D boxes are ticked. With
// kUpc and kUpcB ticked the result is true; with kUpcB alone, or kUpc alone, it is false.
bool Complete(const Component& c, const PageControls& controls) {
  // Tested first because 2D boxes can still be ticked while they are hidden behind an unticked
  // linear box, and such leftovers must not count.
  if (!controls.Checked(c.linear)) return false;
  for (int id : c.twoD)
    if (controls.Checked(id)) return true;
  // Reached with the linear box ticked and no 2D box, which is the state that ComponentChecks
  // refuses.
  return false;
}

// Switching the reading off drops the ticks of every incomplete component,
// its hidden 2D ticks included; complete ones keep theirs.
class DropIncomplete : public Binding {
 public:
  // Clears what would otherwise block the page: ComponentChecks refuses an incomplete component
  // even with the reading off, when the gates hide its boxes and the user could not correct it.
  void Changed(int id, PageContext& ctx) const override {
    // Reacts only when the "off" radio is the control that changed and is now the chosen one. A
    // change that leaves it unticked, as when the reading is switched on, clears nothing.
    if (id != ctl::kDisabled || !ctx.controls.Checked(ctl::kDisabled)) return;
    for (const Component& c : kComponents) {
      // If DataBar is ticked without a 2D box and GS1 is ticked with kGs1C, DataBar is cleared and
      // GS1 stays as it was.
      if (Complete(c, ctx.controls)) continue;
      ctx.controls.SetChecked(c.linear, false);
      // The 2D ticks go too, since an unticked linear box with leftover 2D ticks is also
      // incomplete. Otherwise they would reappear when the linear box is ticked again.
      for (int twoD : c.twoD) ctx.controls.SetChecked(twoD, false);
    }
  }
};

// Reading on needs a linear component; every ticked linear component needs a
// 2D component, whatever the reading.
class ComponentChecks : public Binding {
 public:
  // Has to list the ids that Validate can pass to Refuse.
  std::vector<int> TextIds() const override { return {kNoLinear, kNo2d}; }
  // Stops at the first broken rule, so the user gets one message per attempt. The missing linear
  // component is reported before a missing 2D component.
  bool Validate(PageContext& ctx) const override {
    auto& c = ctx.controls;
    // With the reading off, a page without a single linear tick passes.
    if (c.Checked(ctl::kEnabled) && !c.Checked(kDataBar) && !c.Checked(kUpc) && !c.Checked(kGs1))
      return Refuse(kNoLinear, ctx);
    // Runs in table order. If DataBar and UPC both lack a 2D box, the loop ends at DataBar.
    for (const Component& comp : kComponents)
      if (c.Checked(comp.linear) && !Complete(comp, c)) return Refuse(kNo2d, ctx);
    return true;
  }

 private:
  // Shows the message and returns false, so that a failed check can report and leave in one
  // statement.
  static bool Refuse(int textId, PageContext& ctx) {
    ctx.host.Messages().Show(plat::MsgKind::Error, LoadResString(textId), plat::MsgButtons::Ok,
                             textId);
    return false;
  }
};

// Last of the checks: the page is stored and the 2 of 5 minimums re-checked
// only once everything else on the page has passed.
class CommitAfterChecks : public Binding {
 public:
  // A failed commit fails the validation. This binding must stay behind ComponentChecks and
  // PickedCells in the page's list, or values they would refuse could be stored.
  bool Validate(PageContext& ctx) const override { return ctx.host.CommitCurrentPage(); }
};

using C = GroupRefs<&SETTINGS::Composite>;

}  // namespace

// Declares the page once: positions first, then one binding per stored field, then the rules that
// span several boxes, then the gates. The order of the bindings matters for the commit, which
// stands after the component checks and the picked FNC1 character.
const PageDeclaration& CompositePage() {
  using V = CompositeValues;
  using Av = CompositeAvail;
  // Shared by five gates: alone for the groups and linear boxes, and combined with a linear tick
  // or with availability for the 2D boxes and the FNC1 controls.
  const GateCondition reading = WhenChecked(ctl::kEnabled);
  // Several gates cover the same control, each with its own reason. kDataBarA, for example,
  // depends on the availability of DataBar and on a second gate that wants both the reading on and
  // kDataBar ticked. Hiding a box does not untick it, which is why DropIncomplete exists. The FNC1
  // character holds a single cell and is tied to the user-defined radio.
  static const PageDeclaration page{
      .id = PageId::Composite,
      .className = "CFrameComposite",
      .dialogId = 186,
      .treeTextId = 10604,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{C::Field<&V::read>()}},
      .commitOnClose = true,
      .widthDu = 367,
      .heightDu = 282,
      .controls = {{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 120, 34},
                   {ctl::kDisabled, ControlKind::Radio, 10034, 9, 10, 100, 10},
                   {ctl::kEnabled, ControlKind::Radio, 10033, 9, 21, 100, 10},
                   {kDataBarGroup, ControlKind::GroupBox, 11656, 0, 40, 120, 70},
                   {kDataBar, ControlKind::CheckBox, 11645, 9, 52, 100, 10},
                   {kDataBarA, ControlKind::CheckBox, 10606, 20, 66, 80, 10},
                   {kDataBarB, ControlKind::CheckBox, 10607, 20, 78, 80, 10},
                   {kUpcGroup, ControlKind::GroupBox, 10608, 124, 40, 120, 70},
                   {kUpc, ControlKind::CheckBox, 10609, 133, 52, 100, 10},
                   {kUpcA, ControlKind::CheckBox, 10606, 144, 66, 80, 10},
                   {kUpcB, ControlKind::CheckBox, 10607, 144, 78, 80, 10},
                   {kGs1Group, ControlKind::GroupBox, 11654, 248, 40, 115, 70},
                   {kGs1, ControlKind::CheckBox, 11651, 257, 52, 100, 10},
                   {kGs1A, ControlKind::CheckBox, 10606, 268, 66, 80, 10},
                   {kGs1B, ControlKind::CheckBox, 10607, 268, 78, 80, 10},
                   {kGs1C, ControlKind::CheckBox, 10612, 268, 90, 80, 10},
                   {kCompositeFnc1Group, ControlKind::GroupBox, 10231, 0, 116, 244, 54},
                   {kCompositeFnc1Off, ControlKind::Radio, 10233, 9, 127, 100, 10},
                   {kCompositeFnc1Gs, ControlKind::Radio, 10234, 9, 138, 100, 10},
                   {kCompositeFnc1User, ControlKind::Radio, 11036, 9, 149, 100, 10},
                   {kCompositeCharFrame, ControlKind::GroupBox, 0, 112, 126, 126, 40},
                   {kCompositeCharBox, ControlKind::CellsBox, 0, 118, 134, 114, 12},
                   {kCompositeSelect, ControlKind::Button, 10290, 118, 149, 54, 14},
                   {kCompositeClear, ControlKind::Button, 10291, 178, 149, 54, 14},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 230, 360, 40}},
      .bindings =
          {Radios({ctl::kDisabled, ctl::kEnabled}, C::Field<&V::read>()),
           Check(kDataBar, C::Field<&V::dataBar>()),
           Check(kDataBarA, C::Field<&V::dataBarCcA>()),
           Check(kDataBarB, C::Field<&V::dataBarCcB>()),
           Check(kUpc, C::Field<&V::upcEan>()),
           Check(kUpcA, C::Field<&V::upcEanCcA>()),
           Check(kUpcB, C::Field<&V::upcEanCcB>()),
           Check(kGs1, C::Field<&V::gs1128>()),
           Check(kGs1A, C::Field<&V::gs1128CcA>()),
           Check(kGs1B, C::Field<&V::gs1128CcB>()),
           Check(kGs1C, C::Field<&V::gs1128CcC>()),
           Radios({kCompositeFnc1Off, kCompositeFnc1Gs, kCompositeFnc1User}, C::Field<&V::fnc1>()),
           Readings({{ctl::kDisabled, ctl::kEnabled, kCompositeCodeType, C::Field<&V::read>()}}),
           std::make_shared<DropIncomplete>(),
           std::make_shared<ComponentChecks>(),
           PickedCells({.boxId = kCompositeCharBox,
                        .selectId = kCompositeSelect,
                        .clearId = kCompositeClear,
                        .cells = C::Cells<&V::fnc1Char>(),
                        .options = {.capacity = 1, .tableSwitch = true},
                        .shownWhileChecked = kCompositeFnc1User,
                        .emptyWarningId = 11684}),
           std::make_shared<CommitAfterChecks>(),
           Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                WhenAvail({C::Avail<&Av::availRead>()})),
           Gate({kDataBarGroup, kDataBar, kDataBarA, kDataBarB},
                WhenAvail({C::Avail<&Av::availReadRss>()})),
           Gate({kUpcGroup, kUpc, kUpcA, kUpcB}, WhenAvail({C::Avail<&Av::availReadUpcean>()})),
           Gate({kGs1Group, kGs1, kGs1A, kGs1B, kGs1C},
                WhenAvail({C::Avail<&Av::availReadEan128>()})),
           Gate({kDataBarGroup, kDataBar, kUpcGroup, kUpc, kGs1Group, kGs1}, reading,
                GateMode::Hide),
           Gate({kDataBarA, kDataBarB}, AllOf({reading, WhenChecked(kDataBar)}), GateMode::Hide),
           Gate({kUpcA, kUpcB}, AllOf({reading, WhenChecked(kUpc)}), GateMode::Hide),
           Gate({kGs1A, kGs1B, kGs1C}, AllOf({reading, WhenChecked(kGs1)}), GateMode::Hide),
           Gate({kCompositeFnc1Group, kCompositeFnc1Off, kCompositeFnc1Gs, kCompositeFnc1User,
                 kCompositeCharFrame, kCompositeCharBox, kCompositeSelect, kCompositeClear},
                AllOf({reading, WhenAvail({C::Avail<&Av::availFnc1>()})}), GateMode::Hide),
           Gate({kCompositeCharBox, kCompositeSelect, kCompositeClear},
                WhenChecked(kCompositeFnc1User))},
  };
  return page;
}

}  // namespace tarnel
