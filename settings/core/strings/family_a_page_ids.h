#pragma once
// Ids of family A's imaging, DPM, lighting and output pages whose family-A
// text differs from the text family D's table keeps under the same number.
namespace tarnel::ids::a {

inline constexpr int kPreProcessUseNote = 61259;
inline constexpr int kPreProcessOffNote = 61260;
inline constexpr int kFilterStage = 61299;
inline constexpr int kAdUpper = 61225;  // the A/D change page's labels
inline constexpr int kAdLower = 61226;
inline constexpr int kTimesOf100Ms = 61304;  // units of the read mode's times
inline constexpr int kMilliseconds = 61305;
inline constexpr int kBarcodeReaderModeNote = 61713;
// The decoder page.
inline constexpr int kDecodeLevel = 61790;
inline constexpr int kDecodeLevelNote = 61791;
inline constexpr int kPosClassicRead = 61766;
inline constexpr int kQrFp1 = 61796;
inline constexpr int kWideBar = 61797;
inline constexpr int kQrPixless = 61798;
inline constexpr int kLcdMode2 = 61799;
inline constexpr int kFpDetectAuto = 61800;
inline constexpr int kLightAuto2 = 61801;
inline constexpr int kReadingMode = 61802;
inline constexpr int kGeneralMode = 61803;
inline constexpr int kGlossyMode = 61804;
inline constexpr int kGlossyNote = 61805;
// Beside a setting the reader keeps in the bits of another page's setting.
inline constexpr int kSetOnDoubleReadPage = 62170;
inline constexpr int kSetByReadingSubject = 62171;
inline constexpr int kSetByDpmCondition = 62172;
inline constexpr int kManualForDpmReadMode = 62173;
// The code ID page's reason for its greyed settings on the older models.
inline constexpr int kMarksKeptByScanner = 62180;
// Beside a setting of the interface pages that no byte of the block and no
// key of the setting file holds.
inline constexpr int kNotKept = 62146;
// Beside the connection method, where the block does not tell it.
inline constexpr int kMethodNotRead = 62147;

}  // namespace tarnel::ids::a
