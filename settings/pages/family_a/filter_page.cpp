// Filter page: a chain of up to five image filter stages behind one switch.
// A stage shows while the switch is on and no earlier stage is "None";
// hidden stages keep and store their choices.
#include <utility>

#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/flag_caption.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/stage_chain.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using K = ControlKind;

// Control ids of one stage: its frame, its two lists and their labels. They follow no common step
// from stage to stage, so they are listed instead of computed.
struct StageIds {
  int group, kind, size, kindLabel, sizeLabel;
};
// Row order is stage order, and the row number is also the index into the stored stage arrays. A
// larger kFilterStages needs more rows here, since a row left out would be filled with zero ids.
constexpr StageIds kStages[kFilterStages] = {{1299, 1002, 1003, 1277, 1278},
                                             {1300, 1008, 1009, 1282, 1279},
                                             {1301, 1010, 1011, 1283, 1280},
                                             {1302, 1012, 1013, 1284, 1281},
                                             {1303, 1014, 1015, 1285, 1286}};
// The stages start at 38, 70, 102, 134 and 166. Each frame is 28 high, which leaves a gap of 4,
// and the last ends at 194, above the note box at 206.
constexpr int kStageTop = 38, kStageHeight = 32;

std::vector<ControlDecl> FilterControls() {
  std::vector<ControlDecl> c = {{1307, K::GroupBox, 11332, 0, 0, 130, 34},
                                {1045, K::Radio, 10221, 9, 10, 110, 10},
                                {1046, K::Radio, 10222, 9, 21, 110, 10}};
  for (int i = 0; i < kFilterStages; ++i) {
    const StageIds& s = kStages[i];
    const int y = kStageTop + i * kStageHeight;
    // The frame has no text id of its own; AddStage gives it a numbered caption.
    c.push_back({s.group, K::GroupBox, 0, 0, y, 324, 28});
    c.push_back({s.kindLabel, K::Static, 11333, 9, y + 13, 56, 8});
    c.push_back({s.kind, K::Combo, 0, 68, y + 11, 100, 12});
    c.push_back({s.sizeLabel, K::Static, 11334, 176, y + 13, 40, 8});
    c.push_back({s.size, K::Combo, 0, 218, y + 11, 100, 12});
  }
  c.push_back({ctl::kNoteBox, K::NoteBox, 0, 0, 206, 330, 40});
  return c;
}

// The stage number is a template argument because FieldAt needs the array index at compile time.
template <int I>
void AddStage(std::vector<BindingPtr>& b) {
  const StageIds& s = kStages[I];
  b.push_back(Combo(s.kind, FieldAt<&SETTINGS::Filter, &FilterValues::stageType, I>(),
                    {11335, 11336, 11337, 11339}));
  // The sizes are literal texts, so the list of text ids stays empty.
  b.push_back(Combo(s.size, FieldAt<&SETTINGS::Filter, &FilterValues::stageSize, I>(), {},
                    {.fixedItems = {"3x3", "5x5", "7x7", "9x9", "11x11", "13x13", "15x15"}}));
  // Stages count from 1 on screen: I = 0 adds " 1" to the caption.
  b.push_back(SuffixCaption(s.group, ids::a::kFilterStage, " " + std::to_string(I + 1)));
}

// The integer sequence supplies 0 to kFilterStages - 1, and the fold calls AddStage for them in
// that order.
template <int... I>
std::vector<BindingPtr> Bindings(std::integer_sequence<int, I...>) {
  std::vector<BindingPtr> b = {
      Radios({1045, 1046}, Field<&SETTINGS::Filter, &FilterValues::processing>())};
  (AddStage<I>(b), ...);
  std::vector<ChainStage> chain;
  // Each link names the kind list whose choice is looked at, then all five controls that are shown
  // or hidden together. 1046 is the radio that switches the chain on.
  for (const StageIds& s : kStages)
    chain.push_back({s.kind, {s.group, s.kindLabel, s.kind, s.sizeLabel, s.size}});
  b.push_back(StageChain(1046, std::move(chain)));
  return b;
}

}  // namespace

const PageDeclaration& FamilyAFilterPage() {
  static const PageDeclaration page{
      .id = PageId::Filter,
      .className = "CFrameFilter",
      .dialogId = 223,
      .treeTextId = 11321,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = FilterControls(),
      .bindings = Bindings(std::make_integer_sequence<int, kFilterStages>()),
  };
  return page;
}

}  // namespace tarnel
