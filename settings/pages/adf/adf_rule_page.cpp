// Data-editing rule page: the edit mode the reader applies to every read
// code, the code type it applies to, and the parameters of the chosen mode.
// The groups of the different modes share one place below the edit mode
// and the condition; only the chosen mode's groups show.
#include "settings/pages/adf/adf_rule_fields.h"
#include "settings/pages/adf/adf_rule_ids.h"
#include "settings/pages/adf/adf_rule_view.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

namespace {

// Shortens a reference to a member of the Adf part of the settings record. The template argument
// is a pointer to a member of AdfValues, and SETTINGS::Adf is supplied here, so
// AdfField<&AdfValues::mode>() means the mode inside SETTINGS::Adf. The member is named at compile
// time, so a binding to a member that does not exist fails to build.
template <auto M>
constexpr FieldRef AdfField() {
  return Field<&SETTINGS::Adf, M>();
}
template <auto M, int I>
constexpr FieldRef AdfAt() {
  return FieldAt<&SETTINGS::Adf, M, I>();
}

// Guards both loading and storing below, so the output radios and the outputFormat field are
// either both in play or both left out. With the load guarded alone, a store could write the state
// of radios that were never filled from the record.
bool OffersOutputFormat(const SETTINGS& s) { return s.Adf.availOutputMode != 0; }

}  // namespace

// Describes the page as data: a table of controls and a list of bindings between controls and
// record fields. Plain bindings tie a control or a radio group to one field. In a Radios list the
// position is the stored value, so kZeroPadding as the second entry is extractType 1, the value
// LoadPositions tests for. The adf_rule bindings take on what needs several controls together;
// RuleChecks validates the entries and ModeView picks the visible groups. ModeView reads radios
// and texts that other bindings fill, hence its place at the end of the list.
const PageDeclaration& AdfRulePage() {
  using namespace adf_ctl;
  using K = ControlKind;
  // A local static is built on the first call and lives until the program ends, so the returned
  // reference stays valid. Some rows overlap on purpose: the blocks, cut type and AI mode groups
  // all start at 6, 168, and two mode radios at 6, 33. ModeView keeps them apart, so a control
  // added to a shared place must also join one of its id lists. The number boxes end in 2 or 4,
  // the digit count of the largest values the checks accept: 99 for blocks, 8192 and 9999 for
  // positions. Designated initializers must keep the order of the struct's members.
  static const PageDeclaration page{
      .id = PageId::Adf,
      .className = "CFrameAdf",
      .dialogId = 184,
      .treeTextId = 10517,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .storeReloads = true,
      // The end of the extraction typed as a count of digits or as a
      // position: one setting, entered either way.
      .viewOnly = {kToDigits, kToPosition},
      .widthDu = 330,
      .heightDu = 345,
      .controls =
          {
              // Edit mode; the radios stand in the order the model offers them.
              {kModeGroup, K::GroupBox, 10463, 0, 0, 160, 70},
              {kNonEditRadio, K::Radio, 10464, 6, 11, 150, 10},
              {kExtractionRadio, K::Radio, 10465, 6, 22, 150, 10},
              {kDelimitedRadio, K::Radio, 10466, 6, 33, 150, 10},
              {kConversionRadio, K::Radio, 11308, 6, 33, 150, 10},
              {kSortingRadio, K::Radio, 11294, 6, 44, 150, 10},
              {kScriptRadio, K::Radio, 11171, 6, 55, 150, 10},
              // Applicable condition.
              {kConditionGroup, K::GroupBox, 10795, 0, 74, 326, 50},
              {kCodeTypeLabel, K::Static, 10796, 6, 88, 60, 8},
              {kCodeType, K::Combo, 0, 70, 85, 120, 12},
              {kTransmitAlways, K::CheckBox, 10797, 6, 100, 316, 10},
              {kStartStop, K::CheckBox, 11976, 6, 111, 316, 10},
              // Data extraction.
              {kExtractionGroup, K::GroupBox, 10761, 0, 128, 326, 154},
              {kMethodGroup, K::GroupBox, 10467, 6, 138, 314, 26},
              {kByString, K::Radio, 10468, 12, 150, 112, 10},
              {kByBlock, K::Radio, 10469, 128, 150, 100, 10},
              {kByAi, K::Radio, 10532, 232, 150, 80, 10},
              // Blocks, cut type, AI mode and output format share one place.
              {kBlocksGroup, K::GroupBox, 10474, 6, 168, 314, 28},
              {kBlocks[0], K::NumberBox, 0, 12, 179, 20, 12, 2},
              {kBlocks[1], K::NumberBox, 0, 36, 179, 20, 12, 2},
              {kBlocks[2], K::NumberBox, 0, 60, 179, 20, 12, 2},
              {kCutGroup, K::GroupBox, 11977, 6, 168, 314, 28},
              {kCutNormal, K::Radio, 11978, 12, 180, 70, 10},
              {kZeroPadding, K::Radio, 11980, 86, 180, 110, 10},
              {kZeroSuppress, K::Radio, 11982, 200, 180, 114, 10},
              {kAiModeGroup, K::GroupBox, 10532, 6, 168, 314, 28},
              {kAiSplit, K::Radio, 10789, 12, 180, 120, 10},
              {kAiParenthesis, K::Radio, 10790, 136, 180, 140, 10},
              {kOutputGroup, K::GroupBox, 11289, 6, 168, 314, 48},
              {kOutputOnly, K::Radio, 11290, 12, 180, 300, 10},
              {kOutputWithData, K::Radio, 11291, 12, 191, 300, 10},
              {kOutputStandard, K::Radio, 11292, 12, 202, 300, 10},
              // Start and end positions, or the AI split in their place.
              {kStartGroup, K::GroupBox, 10778, 6, 200, 154, 78},
              {kFromFirst, K::Radio, 10780, 12, 212, 140, 10},
              {kFromLast, K::Radio, 10781, 12, 223, 140, 10},
              {kFromPosition, K::Radio, 10782, 12, 234, 140, 10},
              {kStart, K::NumberBox, 0, 24, 247, 30, 12, 4},
              {kStartUnit, K::Static, 10786, 58, 249, 60, 8},
              {kEndGroup, K::GroupBox, 10779, 166, 200, 154, 78},
              {kToLast, K::Radio, 10783, 172, 212, 140, 10},
              {kToDigits, K::Radio, 10784, 172, 223, 140, 10},
              {kDigits, K::NumberBox, 0, 184, 235, 30, 12, 4},
              {kDigitsUnit, K::Static, 10788, 218, 237, 60, 8},
              {kToPosition, K::Radio, 10785, 172, 250, 140, 10},
              {kEnd, K::NumberBox, 0, 184, 262, 30, 12, 4},
              {kEndUnit, K::Static, 10787, 218, 264, 60, 8},
              {kAiSplitGroup, K::GroupBox, 10789, 6, 200, 314, 78},
              {kAiOn[0], K::CheckBox, 0, 12, 213, 40, 10},
              {kAiList[0], K::Combo, 0, 56, 212, 120, 12},
              {kAiOn[1], K::CheckBox, 0, 12, 227, 40, 10},
              {kAiList[1], K::Combo, 0, 56, 226, 120, 12},
              {kAiOn[2], K::CheckBox, 0, 12, 241, 40, 10},
              {kAiList[2], K::Combo, 0, 56, 240, 120, 12},
              {kDelimiterGroup, K::GroupBox, 10791, 12, 252, 302, 24},
              {kByHeader, K::Radio, 10792, 18, 263, 110, 10},
              {kByComma, K::Radio, 10793, 132, 263, 70, 10},
              {kByTab, K::Radio, 10794, 206, 263, 70, 10},
              // Data conversion in the place of the data extraction.
              {kConversionGroup, K::GroupBox, 11047, 0, 128, 326, 154},
              {kGrid, K::Grid, 0, 6, 132, 200, 140},
              {kSelect, K::Button, 10290, 212, 132, 50, 14},
              {kClear, K::Button, 10291, 212, 150, 50, 14},
              // Block sorting in the same place.
              {kSortingGroup, K::GroupBox, 11294, 0, 128, 326, 60},
              {kBlockCountLabel, K::Static, 11295, 6, 142, 70, 8},
              {kBlockCount, K::Combo, 0, 80, 140, 30, 12},
              {kSeparateLabel, K::Static, 11296, 6, 158, 70, 8},
              {kSeparate[0], K::NumberBox, 0, 80, 156, 28, 12, 4},
              {kSeparate[1], K::NumberBox, 0, 112, 156, 28, 12, 4},
              {kSeparate[2], K::NumberBox, 0, 144, 156, 28, 12, 4},
              {kSeparate[3], K::NumberBox, 0, 176, 156, 28, 12, 4},
              {kOrderLabel, K::Static, 11297, 6, 174, 70, 8},
              {kOrder[0], K::Combo, 0, 80, 172, 46, 12},
              {kOrder[1], K::Combo, 0, 128, 172, 46, 12},
              {kOrder[2], K::Combo, 0, 176, 172, 46, 12},
              {kOrder[3], K::Combo, 0, 224, 172, 46, 12},
              {kOrder[4], K::Combo, 0, 272, 172, 46, 12},
              {ctl::kNoteBox, K::NoteBox, 0, 0, 290, 330, 50},
          },
      .bindings =
          {
              Radios({kModes.begin(), kModes.end()}, AdfField<&AdfValues::mode>()),
              adf_rule::CodeTypeByName(),
              Check(kTransmitAlways, AdfField<&AdfValues::sendRegardless>()),
              Check(kStartStop, AdfField<&AdfValues::includeStartStop>()),
              Radios({kByString, kByBlock, kByAi}, AdfField<&AdfValues::extractMode>()),
              Radios({kCutNormal, kZeroPadding, kZeroSuppress},
                     AdfField<&AdfValues::extractType>()),
              Radios({kFromFirst, kFromLast, kFromPosition}, AdfField<&AdfValues::startMode>()),
              Radios({kToLast, kToDigits, kToPosition}, AdfField<&AdfValues::endMode>()),
              Radios({kAiSplit, kAiParenthesis}, AdfField<&AdfValues::aiSeparateMode>()),
              Check(kAiOn[0], AdfAt<&AdfValues::aiEnabled, 0>()),
              Check(kAiOn[1], AdfAt<&AdfValues::aiEnabled, 1>()),
              Check(kAiOn[2], AdfAt<&AdfValues::aiEnabled, 2>()),
              Combo(kAiList[0], AdfAt<&AdfValues::aiCodes, 0>(), {}),
              Combo(kAiList[1], AdfAt<&AdfValues::aiCodes, 1>(), {}),
              Combo(kAiList[2], AdfAt<&AdfValues::aiCodes, 2>(), {}),
              Radios({kByHeader, kByComma, kByTab}, AdfField<&AdfValues::aiDelimiter>()),
              adf_rule::Positions(),
              adf_rule::BlockNumbers(),
              adf_rule::Conversion(),
              // Only models with output formats keep one.
              StoreIf(
                  OffersOutputFormat,
                  LoadIf(OffersOutputFormat, Radios({kOutputOnly, kOutputWithData, kOutputStandard},
                                                    AdfField<&AdfValues::outputFormat>()))),
              Combo(kBlockCount, AdfField<&AdfValues::blockCount>(),
                    {}, {.fixedItems = {"2", "3", "4", "5"}}),
              adf_rule::SeparatePositions(),
              adf_rule::OutputOrder(),
              adf_rule::RuleChecks(),
              adf_rule::ModeView(),
          },
  };
  // The declaration itself does not depend on the model. What differs between models is decided
  // afterwards, by bindings that read the avail flags, so this one object serves whichever model
  // is current. The AI lists are declared without items for the same reason: ModeView's Texts
  // fills them from the table of the current model.
  return page;
}

}  // namespace tarnel
