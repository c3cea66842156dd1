// Binary conversion page (a maintenance page): an automatic threshold, or a
// manual one from 15% to 90% in steps of 5% shown only for "Manual".
#include "settings/core/image/family_a/dpm_byte46.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/bindings/slider.h"
#include "settings/pages/framework/bindings/slider_label.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// Control id of the line saying that the DPM condition sets the threshold; the layout and its gate
// below both use it.
constexpr int kThresholdDpmNote = 1324;

// A manual DPM read mode writes its condition into the threshold's bits
// later: the slider shows and keeps that position.
int ThresholdOfDpmCondition(const SETTINGS& s) { return DpmConditionCode(s.DpmRdMd.condition); }

}  // namespace

// The threshold is manual only while radio 1310 is checked: the slider, its number and its end
// marks are hidden otherwise. Where the DPM read mode writes the threshold, the slider stays
// visible but disabled, and the explaining line appears under it.
const PageDeclaration& FamilyABinaryPage() {
  using K = ControlKind;
  // Radio 1312 comes first and means automatic, 1310 second and means manual. The notes agree with
  // this: none for mode 0, 11451 for the other.
  constexpr auto kMode = Field<&SETTINGS::Binary, &BinaryValues::mode>();
  // The field holds the slider's position from 0 to 15, not a percentage. The label computes 15 +
  // 5 * position, so position 0 reads 15%, 3 reads 30% and 15 reads 90%.
  constexpr auto kThreshold = Field<&SETTINGS::Binary, &BinaryValues::threshold>();
  // Slider and label are wrapped in Follows with the same test and the same source. Wrapping only
  // one would let the number shown differ from the slider's position.
  static const PageDeclaration page{
      .id = PageId::Binary,
      .className = "CFrameBinary",
      .dialogId = 232,
      .treeTextId = 11446,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1309, K::GroupBox, 11446, 0, 0, 130, 34},
                   {1312, K::Radio, 11101, 9, 10, 110, 10},
                   {1310, K::Radio, 11100, 9, 21, 110, 10},
                   {1311, K::GroupBox, 11446, 0, 38, 324, 50},
                   {1307, K::Slider, 0, 9, 50, 250, 14},
                   {1323, K::Static, 0, 266, 53, 40, 8},
                   {1315, K::Static, 11444, 9, 70, 125, 8},
                   {1314, K::Static, 11445, 134, 70, 125, 8},
                   {kThresholdDpmNote, K::Static, ids::a::kSetByDpmCondition, 9, 92, 315, 18},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1312, 1310}, kMode),
                   Follows(DpmReadModeWritesByte46, kThreshold, ThresholdOfDpmCondition,
                           Slider(1307, kThreshold, 0, 15)),
                   Follows(DpmReadModeWritesByte46, kThreshold, ThresholdOfDpmCondition,
                           SliderLabel({1307, 1323, kThreshold, 0, 15, 15, 5, "%"})),
                   Gate({1311, 1307, 1315, 1314, 1323}, WhenChecked(1310), GateMode::Hide),
                   Gate({1307}, Not(WhenRecord(DpmReadModeWritesByte46))),
                   Gate({kThresholdDpmNote},
                        AllOf({WhenChecked(1310), WhenRecord(DpmReadModeWritesByte46)}),
                        GateMode::Hide),
                   LoadNote(kMode, {0}, 11451), Note(1312, 0), Note(1310, 11451)},
  };
  return page;
}

}  // namespace tarnel
