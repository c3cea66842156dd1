/*
 * Numbers the controls of one dialog page and gathers repeated controls into arrays whose index
 * carries meaning. The page declaration places and binds the controls by these constants, and the
 * view shows, enables and reads them by the same ones. The ids must stay distinct, since event
 * handling tells controls apart by id alone.
 */
#pragma once
// Control ids of the data-editing rule page.
#include <array>

namespace tarnel::adf_ctl {

// Edit mode, in the order of the field's values 0..5.
inline constexpr int kModeGroup = 1210;
inline constexpr int kNonEditRadio = 1211;
inline constexpr int kExtractionRadio = 1212;
inline constexpr int kDelimitedRadio = 1047;
inline constexpr int kConversionRadio = 1048;
inline constexpr int kScriptRadio = 1049;
inline constexpr int kSortingRadio = 1050;
// The index is the stored mode value, so the order must follow the EditMode enum: index 3 is
// kConversionRadio and means kConversion. It is neither the order of the ids nor that of the
// radios on the page.
inline constexpr std::array<int, 6> kModes = {kNonEditRadio,    kExtractionRadio, kDelimitedRadio,
                                              kConversionRadio, kScriptRadio,     kSortingRadio};

// Applicable condition.
inline constexpr int kConditionGroup = 1216;
inline constexpr int kCodeTypeLabel = 1226;
inline constexpr int kCodeType = 1002;
inline constexpr int kTransmitAlways = 1014;
inline constexpr int kStartStop = 1018;

// Data extraction.
inline constexpr int kExtractionGroup = 1219;
inline constexpr int kMethodGroup = 1213;
inline constexpr int kByString = 1214;
inline constexpr int kByBlock = 1215;
inline constexpr int kByAi = 1218;
inline constexpr int kBlocksGroup = 1217;
inline constexpr std::array<int, 3> kBlocks = {1072, 1073, 1074};
inline constexpr int kCutGroup = 1224;
inline constexpr int kCutNormal = 1125;
inline constexpr int kZeroPadding = 1126;
inline constexpr int kZeroSuppress = 1127;
inline constexpr int kStartGroup = 1220;
inline constexpr int kFromFirst = 1114;
inline constexpr int kFromLast = 1115;
inline constexpr int kFromPosition = 1116;
inline constexpr int kStart = 1015;
inline constexpr int kStartUnit = 1221;
inline constexpr int kEndGroup = 1222;
inline constexpr int kToLast = 1117;
inline constexpr int kToDigits = 1118;
inline constexpr int kToPosition = 1124;
inline constexpr int kDigits = 1016;
inline constexpr int kDigitsUnit = 1223;
inline constexpr int kEnd = 1017;
inline constexpr int kEndUnit = 1225;
// Indexed by PositionEdit: start 0, digits 1, end 2. The position check takes and returns its
// texts in this order.
inline constexpr std::array<int, 3> kPositionEdits = {kStart, kDigits, kEnd};

// AI extraction.
inline constexpr int kAiModeGroup = 1229;
inline constexpr int kAiSplit = 1122;
inline constexpr int kAiParenthesis = 1123;
inline constexpr int kAiSplitGroup = 1227;
inline constexpr std::array<int, 3> kAiOn = {1020, 1021, 1022};
// Entry k belongs to the check box kAiOn[k], so both arrays must keep the same length and order.
inline constexpr std::array<int, 3> kAiList = {1004, 1006, 1007};
inline constexpr int kDelimiterGroup = 1228;
inline constexpr int kByHeader = 1119;
inline constexpr int kByComma = 1120;
inline constexpr int kByTab = 1121;

// Data conversion.
inline constexpr int kConversionGroup = 1230;
inline constexpr int kGrid = 1191;
inline constexpr int kSelect = 1185;
inline constexpr int kClear = 1044;
inline constexpr int kOutputGroup = 1240;
inline constexpr int kOutputOnly = 1279;
inline constexpr int kOutputWithData = 1280;
inline constexpr int kOutputStandard = 1010;

// Block sorting.
inline constexpr int kSortingGroup = 1232;
inline constexpr int kBlockCountLabel = 1233;
inline constexpr int kBlockCount = 1286;
inline constexpr int kSeparateLabel = 1234;
// There is one boundary fewer than blocks, so four edits suffice for the largest count of five.
inline constexpr std::array<int, 4> kSeparate = {1031, 1032, 1033, 1034};
inline constexpr int kOrderLabel = 1235;
// Left to right on the page. The ids do not ascend, so step through the array instead of adding to
// the first id.
inline constexpr std::array<int, 5> kOrder = {1012, 1005, 1008, 1009, 1011};

}  // namespace tarnel::adf_ctl
