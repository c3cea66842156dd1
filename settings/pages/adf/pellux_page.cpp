// ADF script page: how the reader splits read data into the script's input
// fields, the script itself, and a test run of it on sample data. Only the
// notice shows while the edit mode is not "ADF script".
#include "settings/pages/adf/script_fields.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Builds the declaration on the first call and hands out that one static object on later calls, so
// the reference stays good for the rest of the run. The page holds no logic itself: ScriptFields()
// loads, checks and stores, and the Gate entries tie groups of controls to the availAdf members of
// SETTINGS::Pellux. The two notice lines stand in no gate, because their showing depends on the
// edit mode, which RefreshScriptControls looks at.
const PageDeclaration& PelluxPage() {
  using namespace script_ctl;
  using K = ControlKind;
  using A = PelluxAvail;
  // The designated initializers must keep the member order of PageDeclaration. A control row gives
  // id, kind, text id, then x, y, width and height; boxes filled at run time have text id 0.
  // kNoticeTop at y 80 and kNoticeBottom at y 124 lie over the script group, which also starts at
  // y 80; this works because RefreshScriptControls shows either the notices or the content. The
  // lowest group ends at 258 + 52 = 310, just inside heightDu 311. As validate is AlwaysTrue,
  // refusing bad text rests on the Changed method of ScriptFields.
  static const PageDeclaration page{
      .id = PageId::Pellux,
      .className = "CFramePellux",
      .dialogId = 213,
      .treeTextId = 11123,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .ownLoad = true,
      .widthDu = 330,
      .heightDu = 311,
      .controls = {{kSplitGroup, K::GroupBox, 11126, 0, 0, 240, 76},
                   {kByWidths, K::Radio, 11127, 6, 10, 230, 10},
                   {kWidths, K::LineBox, 0, 16, 21, 216, 12, 250},
                   {kBySeparators, K::Radio, 11131, 6, 36, 230, 10},
                   {kComma, K::CheckBox, 11132, 16, 47, 40, 10},
                   {kSpace, K::CheckBox, 11133, 60, 47, 44, 10},
                   {kTab, K::CheckBox, 11134, 108, 47, 30, 10},
                   {kGs, K::CheckBox, 11135, 142, 47, 28, 10},
                   {kOthersLabel, K::Static, 11136, 16, 61, 34, 8},
                   {kOthers, K::LineBox, 0, 52, 59, 110, 12, 20},
                   {kUnitGroup, K::GroupBox, 11128, 246, 0, 80, 34},
                   {kChars, K::Radio, 11129, 252, 10, 70, 10},
                   {kBytes, K::Radio, 11130, 252, 21, 70, 10},
                   {kScriptGroup, K::GroupBox, 11151, 0, 80, 326, 176},
                   {kScriptLabel, K::Static, 11137, 6, 92, 90, 8},
                   {kTransmit, K::Button, 11125, 176, 89, 48, 13},
                   {kLoad, K::Button, 11138, 226, 89, 48, 13},
                   {kSave, K::Button, 11139, 276, 89, 46, 13},
                   {kScript, K::TextBox, 0, 6, 104, 316, 66},
                   {kTestLabel, K::Static, 11140, 6, 176, 90, 8},
                   {kAbort, K::Button, 11141, 226, 173, 48, 13},
                   {kTest, K::Button, 11142, 276, 173, 46, 13},
                   {kTestData, K::TextBox, 0, 6, 188, 316, 22},
                   {kResultLabel, K::Static, 11143, 6, 216, 60, 8},
                   {kAbortedMark, K::Static, 19301, 70, 216, 150, 8},
                   {kClear, K::Button, 11144, 276, 213, 46, 13},
                   {kResult, K::NoteBox, 0, 6, 228, 316, 24},
                   {kHelpGroup, K::GroupBox, 10106, 0, 258, 326, 52},
                   {kSyntaxLabel, K::Static, 11145, 6, 268, 156, 8},
                   {kSyntax, K::NoteBox, 0, 6, 278, 156, 28},
                   {kKeysLabel, K::Static, 11146, 166, 268, 156, 8},
                   {kKeys, K::NoteBox, 0, 166, 278, 156, 28},
                   {kNoticeTop, K::Static, 11216, 4, 80, 322, 40},
                   {kNoticeBottom, K::Static, 11217, 4, 124, 322, 60}},
      .bindings = {ScriptFields(),
                   Gate({kByWidths, kBySeparators, kComma, kSpace, kTab, kGs, kOthersLabel},
                        WhenAvail({Avail<&SETTINGS::Pellux, &A::availAdfField>()})),
                   Gate({kChars, kBytes},
                        WhenAvail({Avail<&SETTINGS::Pellux, &A::availAdfCount>()})),
                   Gate({kScript, kTestData, kResult},
                        WhenAvail({Avail<&SETTINGS::Pellux, &A::availAdfScredit>()})),
                   Gate({kSyntax, kKeys},
                        WhenAvail({Avail<&SETTINGS::Pellux, &A::availAdfShelp>()}))},
  };
  return page;
}

}  // namespace tarnel
