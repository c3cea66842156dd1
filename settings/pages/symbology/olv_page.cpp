// oLV page: square and rectangular symbols are one code type read in two
// shapes, each with a readable version range, and the structured-append
// edit mode.
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {

// The rectangular block repeats the square one 51 units lower: the groups stand at y 0 and 51, the
// minimum boxes at 13 and 64, the maximum boxes at 28 and 79. A control moved in one block needs
// the same move in the other to keep them aligned.
const PageDeclaration& OlvPage() {
  using G = GroupRefs<&SETTINGS::oLV>;
  // kSquare and kRect each feed the icon, a radio pair and an entry of SiblingReadings, so a
  // shape's switch, icon and reading refer to the same setting.
  constexpr auto kSquare = G::Field<&oLVValues::readSquare>();
  constexpr auto kRect = G::Field<&oLVValues::readRect>();
  constexpr auto kEditMode = G::Field<&oLVValues::editMode>();
  // This key does more than gate the square group: it also goes into the square reading entry and,
  // through editMode, into the gates of the three edit-mode buttons.
  constexpr auto kSquareRead = G::Avail<&oLVAvail::availSquareRead>();
  constexpr auto kRectRead = G::Avail<&oLVAvail::availRectRead>();
  // Both shapes share this code type, which is why their two switches go into one SiblingReadings
  // binding instead of a Readings entry each.
  constexpr int kCodeType = 2;
  constexpr int kSquareGroup = 1324, kSquareOff = 1009, kSquareOn = 1010;
  constexpr int kRectGroup = 1325, kRectOff = 1011, kRectOn = 1012;
  // Three buttons for one field, kEditMode. Each has an availability key of its own, so a model
  // may offer some of them, and each gets its own gate for that reason.
  constexpr int kEditGroup = 1323, kNonEdit = 1006, kEdit = 1007, kBatch = 1008;
  constexpr int kSquareVer = 1326, kSquareMinLabel = 1327, kSquareMaxLabel = 1328;
  constexpr int kSquareMin = 1329, kSquareMax = 1330;
  constexpr int kRectVer = 1331, kRectMinLabel = 1332, kRectMaxLabel = 1333;
  constexpr int kRectMin = 1334, kRectMax = 1335;
  // An edit-mode button needs its own key and the square reading key: a model offering
  // availEditmode2 without availSquareRead does not show kEdit. The group box does not use this
  // rule; it follows availOlvEdit. The captures by reference are sound because the lambda runs
  // only while the page is being built, inside this call.
  auto editMode = [&](AvailRef key) { return AllOf({WhenAvail({key}), WhenAvail({kSquareRead})}); };
  // The number boxes accept two characters, enough for the upper limits 61 and 15, but 99 would
  // fit as well. The range itself comes from the DigitPair entries, 1 to 61 for square and 1 to 15
  // for rectangular versions, so a limit of three digits would need wider boxes too. Unlike the
  // MaxiCode and OCR pages, which have no digit boxes, this page sets validate to CheckKind::Own.
  static const PageDeclaration page{
      .id = PageId::oLV,
      .className = "CFrameoLV",
      .dialogId = 238,
      .treeTextId = 11515,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{kSquare, kRect}},
      .widthDu = 345,
      .heightDu = 263,
      .controls = {{kSquareGroup, ControlKind::GroupBox, 11516, 0, 0, 130, 34},
                   {kSquareOff, ControlKind::Radio, 10221, 9, 10, 80, 10},
                   {kSquareOn, ControlKind::Radio, 10222, 9, 21, 80, 10},
                   {kRectGroup, ControlKind::GroupBox, 11517, 0, 51, 130, 34},
                   {kRectOff, ControlKind::Radio, 10221, 9, 61, 80, 10},
                   {kRectOn, ControlKind::Radio, 10222, 9, 72, 80, 10},
                   {kSquareVer, ControlKind::GroupBox, 11518, 136, 0, 204, 46},
                   {kSquareMinLabel, ControlKind::Static, 10426, 144, 15, 160, 8},
                   {kSquareMin, ControlKind::NumberBox, 0, 308, 13, 24, 12, 2},
                   {kSquareMaxLabel, ControlKind::Static, 10427, 144, 30, 160, 8},
                   {kSquareMax, ControlKind::NumberBox, 0, 308, 28, 24, 12, 2},
                   {kRectVer, ControlKind::GroupBox, 11519, 136, 51, 204, 46},
                   {kRectMinLabel, ControlKind::Static, 10426, 144, 66, 160, 8},
                   {kRectMin, ControlKind::NumberBox, 0, 308, 64, 24, 12, 2},
                   {kRectMaxLabel, ControlKind::Static, 10427, 144, 81, 160, 8},
                   {kRectMax, ControlKind::NumberBox, 0, 308, 79, 24, 12, 2},
                   {kEditGroup, ControlKind::GroupBox, 12179, 0, 102, 340, 45},
                   {kNonEdit, ControlKind::Radio, 10422, 9, 113, 120, 10},
                   {kEdit, ControlKind::Radio, 10423, 9, 124, 120, 10},
                   {kBatch, ControlKind::Radio, 10424, 9, 135, 120, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({kSquareOff, kSquareOn}, kSquare),
           Radios({kRectOff, kRectOn}, kRect),
           Radios({kNonEdit, kEdit, kBatch}, kEditMode),
           DigitPair({kSquareMin, kSquareMax, G::Field<&oLVValues::squareMinVersion>(),
                      G::Field<&oLVValues::squareMaxVersion>(), 1, 61}),
           DigitPair({kRectMin, kRectMax, G::Field<&oLVValues::rectMinVersion>(),
                      G::Field<&oLVValues::rectMaxVersion>(), 1, 15}),
           Gate({kSquareGroup, kSquareOff, kSquareOn}, WhenAvail({kSquareRead}), GateMode::Hide),
           Gate({kRectGroup, kRectOff, kRectOn}, WhenAvail({kRectRead}), GateMode::Hide),
           Gate({kSquareVer, kSquareMinLabel, kSquareMaxLabel, kSquareMin, kSquareMax},
                WhenAvail({G::Avail<&oLVAvail::availSquareVer>()}), GateMode::Hide),
           Gate({kRectVer, kRectMinLabel, kRectMaxLabel, kRectMin, kRectMax},
                WhenAvail({G::Avail<&oLVAvail::availRectVer>()}), GateMode::Hide),
           Gate({kEditGroup}, WhenAvail({G::Avail<&oLVAvail::availOlvEdit>()}), GateMode::Hide),
           Gate({kNonEdit}, editMode(G::Avail<&oLVAvail::availEditmode1>()), GateMode::Hide),
           Gate({kEdit}, editMode(G::Avail<&oLVAvail::availEditmode2>()), GateMode::Hide),
           Gate({kBatch}, editMode(G::Avail<&oLVAvail::availEditmode3>()), GateMode::Hide),
           SiblingReadings(kCodeType,
                           {{kSquareOff, kSquareOn, kSquare, kSquareRead},
                            {kRectOff, kRectOn, kRect, kRectRead}},
                           false),
           LoadNote(kEditMode, {}, 0),  // every activation starts with an empty note
           Note(kSquareOn, 0),
           Note(kRectOn, 0),
           Note(kNonEdit, 11869),
           Note(kEdit, 11870),
           Note(kBatch, 12181)},
  };
  return page;
}

}  // namespace tarnel
