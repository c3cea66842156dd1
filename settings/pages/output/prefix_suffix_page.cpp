// Prefix and suffix page: the characters the reader puts before and after
// every code, picked with the character picker, above the message-layout
// strip.
#include "settings/core/record/affix_counts.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

constexpr auto kPrefixOn = Field<&SETTINGS::Psfix, &PsfixValues::prefixOn>();
constexpr auto kSuffixOn = Field<&SETTINGS::Psfix, &PsfixValues::suffixOn>();
// The two counts have no control of their own on this page; Counts derives them from the affix
// cells in the record.
constexpr auto kPrefixCount = Field<&SETTINGS::Psfix, &PsfixValues::prefixCount>();
constexpr auto kSuffixCount = Field<&SETTINGS::Psfix, &PsfixValues::suffixCount>();

constexpr int kEmptyPrefixText = 19990;
constexpr int kEmptySuffixText = 19991;

// The counts the setting file carries.
class Counts : public Binding {
 public:
  // The counts come from the cells in the record and not from the controls, so the cells must have
  // been written to `s` before this runs.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!ctx.controls.Kept(1092).has_value()) return;
    kPrefixCount.set(s, AffixCount(s.Psfix.prefix, PrefixCapacity(s)));
    kSuffixCount.set(s, AffixCount(s.Psfix.suffix, SuffixCapacity(s)));
  }
  // Sampling has no page context to ask, so both counts are set without a condition and agree with
  // the cells the record now holds.
  void Sample(SETTINGS& s, int) const override {
    kPrefixCount.set(s, AffixCount(s.Psfix.prefix, PrefixCapacity(s)));
    kSuffixCount.set(s, AffixCount(s.Psfix.suffix, SuffixCapacity(s)));
  }
};

// The reader marks a string as sent by its count: a ticked box needs a
// character.
PickedCellsDecl Picked(int box, int select, int clear, CellsRef cells,
                       int (*capacity)(const SETTINGS&), int sentBy, int emptyWarning) {
  PickedCellsDecl d{.boxId = box, .selectId = select, .clearId = clear, .cells = cells};
  // Two limits are handed on: a fixed 8 in the options, and capacityOf, which works out a value
  // from the current record.
  d.options.capacity = 8;
  d.capacityOf = capacity;
  d.emptyWarningId = emptyWarning;
  // This is the check box's id and not its state. It must be the same id that Check binds to the
  // on field: 1091 for the prefix, 1028 for the suffix.
  d.sentWhileChecked = sentBy;
  return d;
}

}  // namespace

const PageDeclaration& PrefixSuffixPage() {
  constexpr auto kPrefix = Avail<&SETTINGS::Psfix, &PsfixAvail::availPrefix>();
  constexpr auto kSuffix = Avail<&SETTINGS::Psfix, &PsfixAvail::availSuffix>();
  using K = ControlKind;
  // Built on the first call and kept for the rest of the run. CreatePage finds a page's class by
  // the address of its declaration, so a copy of this object would not match.
  static const PageDeclaration page = [&] {
    // A control added to one of the group boxes also belongs in that group's Gate list, or the
    // availability flag will not reach it.
    PageDeclaration p{
        .id = PageId::Psfix,
        .className = "CFramePsfix",
        .dialogId = 144,
        .treeTextId = 10127,
        .validate = CheckKind::Own,
        .checkDefault = CheckKind::AlwaysTrue,
        .widthDu = 335,
        .heightDu = 263,
        .controls = {{1166, K::GroupBox, 10315, 0, 0, 332, 40},
                     {1091, K::CheckBox, 10317, 8, 11, 150, 10},
                     {1092, K::CellsBox, 0, 8, 23, 200, 12},
                     {1026, K::Button, 10290, 214, 22, 54, 14},
                     {1027, K::Button, 10291, 272, 22, 54, 14},
                     {1167, K::GroupBox, 10316, 0, 44, 332, 40},
                     {1028, K::CheckBox, 10318, 8, 55, 150, 10},
                     {1093, K::CellsBox, 0, 8, 67, 200, 12},
                     {1029, K::Button, 10290, 214, 66, 54, 14},
                     {1030, K::Button, 10291, 272, 66, 54, 14}},
        .bindings =
            {Check(1091, kPrefixOn), Check(1028, kSuffixOn),
             PickedCells(Picked(1092, 1026, 1027, Cells<&SETTINGS::Psfix, &PsfixValues::prefix>(),
                                PrefixCapacity, 1091, kEmptyPrefixText)),
             PickedCells(Picked(1093, 1029, 1030, Cells<&SETTINGS::Psfix, &PsfixValues::suffix>(),
                                SuffixCapacity, 1028, kEmptySuffixText)),
             std::make_shared<Counts>(), Gate({1166, 1091, 1092, 1026, 1027}, WhenAvail({kPrefix})),
             Gate({1167, 1028, 1093, 1029, 1030}, WhenAvail({kSuffix})), FormatStrip()},
    };
    // The second group box ends at 44 + 40 = 84, so the strip at 90 starts below it. Its controls
    // are appended here because a braced list cannot take in a whole range.
    for (const ControlDecl& c : FormatStripControls(90)) p.controls.push_back(c);
    return p;
  }();
  return page;
}

}  // namespace tarnel
