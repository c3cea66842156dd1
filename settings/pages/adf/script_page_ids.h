/*
 * Names the numeric control ids that the script page's layout, bindings and Kept slots share, so a
 * number may stand for only one control within the page.
 */
#pragma once
// Control ids of the ADF script page.
namespace tarnel::script_ctl {
inline constexpr int kSplitGroup = 1283;
inline constexpr int kByWidths = 1006;
// Its Kept slot holds the last accepted widths text, as that of kOthers does for the separators.
inline constexpr int kWidths = 1015;
inline constexpr int kBySeparators = 1007;
inline constexpr int kComma = 1014;
inline constexpr int kSpace = 1016;
inline constexpr int kTab = 1017;
inline constexpr int kGs = 1018;
inline constexpr int kOthersLabel = 1285;
inline constexpr int kOthers = 1028;
inline constexpr int kUnitGroup = 1284;
inline constexpr int kChars = 1008;
inline constexpr int kBytes = 1009;
inline constexpr int kScriptGroup = 1287;
inline constexpr int kScriptLabel = 1278;
inline constexpr int kTransmit = 1289;
inline constexpr int kLoad = 1029;
inline constexpr int kSave = 1030;
// Its Kept slot holds the loaded mark that Store looks for, not a text.
inline constexpr int kScript = 1005;
inline constexpr int kTestLabel = 1279;
inline constexpr int kAbort = 1197;
inline constexpr int kTest = 1268;
inline constexpr int kTestData = 1013;
inline constexpr int kResultLabel = 1280;
// Its Kept slot holds a bool, whether the last test was aborted.
inline constexpr int kAbortedMark = 1290;
inline constexpr int kClear = 1044;
inline constexpr int kResult = 1011;
inline constexpr int kHelpGroup = 1286;
inline constexpr int kSyntaxLabel = 1281;
inline constexpr int kSyntax = 1019;
inline constexpr int kKeysLabel = 1282;
inline constexpr int kKeys = 1025;
inline constexpr int kNoticeTop = 1204;
inline constexpr int kNoticeBottom = 1203;
}  // namespace tarnel::script_ctl
