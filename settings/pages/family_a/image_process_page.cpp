// Pre-processing page, family A: one filter whose kinds and sizes the model
// keys list. Using it ends the magic key's pre-processing switching; a
// model without a choice of filter stores kind and size 0.
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/kept_values.h"
#include "settings/pages/framework/bindings/keyed_list.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using K = ControlKind;

// The magic key mode that cannot stand beside a filter in use. Storing the page with the filter on
// replaces it with 0; other modes are left alone.
constexpr int kMagicPreProcessSwitching = 8;

bool Read(const SETTINGS& s) { return s.ImageProcess.availRead == 1; }
// Both capabilities are needed. They also decide the size captions: the three named filters here,
// 3x3 to 7x7 otherwise.
bool AverageFilters(const SETTINGS& s) {
  return s.ImageProcess.availImgproc2 == 1 && s.ImageProcess.availAvefilt == 1;
}
// A function of its own because a list entry takes a plain condition and cannot negate one.
bool NotAverageFilters(const SETTINGS& s) { return !AverageFilters(s); }
// The first kind is listed on either capability. With READ off and the average filters available
// it is the only kind; with READ on, the other two join it.
bool MovingAverage(const SETTINGS& s) { return Read(s) || AverageFilters(s); }
bool Chosen(const SETTINGS& s) { return s.ImageProcess.select == 1; }

// This and the next two conditions divide all cases: for any settings exactly one of them holds,
// so kind and size are stored by one route only. Keep them exclusive when changing one.
bool NotUsed(const SETTINGS& s) { return s.PreProcess.use != 1; }
bool UsedWithChoice(const SETTINGS& s) { return s.PreProcess.use == 1 && Chosen(s); }
bool UsedWithoutChoice(const SETTINGS& s) { return s.PreProcess.use == 1 && !Chosen(s); }
// Independent of those three: it concerns the magic key's field, not the filter's.
bool UsedWhileMagicSwitches(const SETTINGS& s) {
  return s.PreProcess.use == 1 && s.Magickey.mode == kMagicPreProcessSwitching;
}

}  // namespace

const PageDeclaration& FamilyAImageProcessPage() {
  // The three fields are named once because the lists, the kept values and the constants all write
  // to the same ones.
  constexpr auto kUse = Field<&SETTINGS::PreProcess, &PreProcessValues::use>();
  constexpr auto kKind = Field<&SETTINGS::PreProcess, &PreProcessValues::filterType>();
  constexpr auto kSize = Field<&SETTINGS::PreProcess, &PreProcessValues::size>();
  // The radios come first in the bindings because the StoreIf conditions below them read the use
  // they store. Kind and size then come from the lists when there is a choice, from the kept
  // values when the filter is not used, and are 0 when it is used without a choice. The filter box
  // with its lists is hidden unless 1046 is checked and the model gives a choice, the same case in
  // which the lists are stored.
  static const PageDeclaration page{
      .id = PageId::ImageProcess,
      .className = "CFrameImageProcess",
      .dialogId = 218,
      .treeTextId = 11461,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1139, K::GroupBox, 11256, 0, 0, 130, 34},
                   {1045, K::Radio, 11257, 9, 10, 110, 10},
                   {1046, K::Radio, 11258, 9, 21, 110, 10},
                   {1299, K::GroupBox, 0, 0, 38, 200, 44},
                   {1277, K::Static, 11333, 9, 52, 60, 8},
                   {1002, K::Combo, 0, 74, 50, 115, 12},
                   {1278, K::Static, 11334, 9, 66, 60, 8},
                   {1003, K::Combo, 0, 74, 64, 115, 12},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1045, 1046}, kUse),
           StoreIf(UsedWhileMagicSwitches,
                   StoreConstant(Field<&SETTINGS::Magickey, &MagickeyValues::mode>(), 0)),
           StoreIf(UsedWithChoice, KeyedList(1002, kKind,
                                             {{.textId = 11339, .listed = MovingAverage},
                                              {.textId = 11434, .listed = Read},
                                              {.textId = 11435, .listed = Read}})),
           StoreIf(UsedWithChoice,
                   KeyedList(1003, kSize,
                             {{.textId = ids::a::kFilter1, .listed = AverageFilters},
                              {.textId = ids::a::kFilter2, .listed = AverageFilters},
                              {.textId = ids::a::kFilter3, .listed = AverageFilters},
                              {.fixedText = "3x3", .listed = NotAverageFilters},
                              {.fixedText = "5x5", .listed = NotAverageFilters},
                              {.fixedText = "7x7", .listed = NotAverageFilters}})),
           // "Do not use" keeps the kind and size loaded.
           StoreIf(NotUsed, KeptValues(1299, {kKind, kSize}, 0, 0)),
           StoreIf(UsedWithoutChoice, StoreConstant(kKind, 0)),
           StoreIf(UsedWithoutChoice, StoreConstant(kSize, 0)),
           Gate({1299, 1277, 1002, 1278, 1003},
                AllOf({WhenChecked(1046), [](const GateScope& g) { return Chosen(g.current); }}),
                GateMode::Hide),
           Gate({1139, 1045, 1046},
                WhenAvail({Avail<&SETTINGS::ImageProcess, &ImageProcessAvail::availRead>(),
                           Avail<&SETTINGS::ImageProcess, &ImageProcessAvail::availImgproc2>()})),
           LoadNote(kUse, {ids::a::kPreProcessOffNote}, ids::a::kPreProcessUseNote),
           Note(1045, ids::a::kPreProcessOffNote), Note(1046, ids::a::kPreProcessUseNote)},
  };
  return page;
}

}  // namespace tarnel
