// Output data page: whether data goes out with reading or after it. The
// unscanned-code transmission is no model's setting on this page: its
// controls stay hidden, the string passes through unchanged and the flag
// follows the trigger page's error choice, whose bits it shares.
#include "settings/pages/framework/bindings/cell_count.h"
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using K = ControlKind;

constexpr auto kUnscannedOn = Field<&SETTINGS::OutData, &OutDataValues::unscannedOn>();

// The reader keeps the unscanned-code flag in the bits of the trigger
// page's error on a failed read, and this page's section writes them after
// the trigger's: the hidden flag follows the trigger page's choice, so that
// both send what the user chose there.
bool SectionWritten(const SETTINGS& s) { return s.OutData.availRead == 1; }
int TriggerError(const SETTINGS& s) { return s.Triger.errorOnFail; }

constexpr int kCellBoxes[kUnscannedChars] = {1015, 1016, 1017, 1018, 1019, 1020, 1021};

std::vector<ControlDecl> OutputDataControls() {
  std::vector<ControlDecl> c = {{1305, K::GroupBox, 11368, 0, 0, 160, 34},
                                {1111, K::Radio, 11369, 9, 10, 140, 10},
                                {1112, K::Radio, 11370, 9, 21, 140, 10},
                                {1306, K::GroupBox, 11371, 0, 38, 324, 44},
                                {1014, K::CheckBox, 11372, 9, 49, 200, 10}};
  for (int i = 0; i < kUnscannedChars; ++i)
    c.push_back({kCellBoxes[i], K::CellsBox, 0, 9 + 18 * i, 62, 16, 12});
  c.insert(c.end(), {{1185, K::Button, 10290, 140, 62, 50, 14},
                     {1044, K::Button, 10291, 194, 62, 50, 14},
                     {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}});
  return c;
}

}  // namespace

const PageDeclaration& FamilyAOutputDataPage() {
  constexpr auto kCells = Cells<&SETTINGS::OutData, &OutDataValues::unscanned>();
  static const PageDeclaration page{
      .id = PageId::OutData,
      .className = "CFrameOutData",
      .dialogId = 224,
      .treeTextId = 11326,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = OutputDataControls(),
      .bindings = {Radios({1111, 1112}, Field<&SETTINGS::OutData, &OutDataValues::timing>()),
                   Follows(SectionWritten, kUnscannedOn, TriggerError, Check(1014, kUnscannedOn)),
                   PickedCells({.boxId = kCellBoxes[0],
                                .selectId = 1185,
                                .clearId = 1044,
                                .cells = kCells,
                                .options = {.capacity = kUnscannedChars},
                                .cellBoxIds = {std::begin(kCellBoxes), std::end(kCellBoxes)}}),
                   CellCount(Field<&SETTINGS::OutData, &OutDataValues::unscannedCount>(), kCells),
                   Gate({1306, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1185, 1044}, Never(),
                        GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
