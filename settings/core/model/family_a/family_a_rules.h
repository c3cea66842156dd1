#pragma once
// Names of family A's product rules on the series name (model-list column 3)
// and on the reader's replies. The table lives with the kit's model rules;
// code asks a rule by one of these names and never tests a series itself.
#include <string_view>

namespace tarnel::a_rule {

// Answer of the rules that only tell whether a name belongs.
inline constexpr std::string_view kYes = "yes";

// Model sets.
inline constexpr std::string_view kS7 = "S7";     // long "PARA" replies, Word and load commands
inline constexpr std::string_view kS5 = "S5";     // Code 39 start/stop, stacked minimum digits
inline constexpr std::string_view kGroupG = "G";  // wide exposure and OB clamp ranges
inline constexpr std::string_view kGroupK = "K";  // code ID mark types, ADF edit modes
inline constexpr std::string_view kGroupV = "V";  // data comparison block layout
inline constexpr std::string_view kRv52 = "RV52";
// Data comparison page.
inline constexpr std::string_view kVerificationMode = "verification mode";
inline constexpr std::string_view kRangeRule = "range rule";
inline constexpr std::string_view kKeyboardPreset = "keyboard preset";
// Buzzer and LED captions: "indicator" models, or "reversed tone" (WP).
inline constexpr std::string_view kIndicator = "indicator";
inline constexpr std::string_view kReversedTone = "reversed tone";
// Reader tools; JPEG-capable needs the row's version text as well.
inline constexpr std::string_view kJpegCapable = "JPEG capable";
inline constexpr std::string_view kSoundTiming = "sound timing";
inline constexpr std::string_view kCaptureSoftTrigger = "capture soft trigger";
inline constexpr std::string_view kScanTestPictureHeight = "scan test picture height";
inline constexpr std::string_view kScanTestLargerForm = "scan test larger form";
// Main window by model: bitmap and icon ids, help file, menus.
inline constexpr std::string_view kCategoryPicture = "category picture";
inline constexpr std::string_view kWindowIcon = "window icon";
inline constexpr std::string_view kHelpFile = "help file";
inline constexpr std::string_view kNoSettingBarcodes = "no setting barcodes";
inline constexpr std::string_view kNoImageCapture = "no image capture";
inline constexpr std::string_view kDefaultSelectedGroup = "default selected group";
// Page tree: the data-format category's name (a text id) where it differs.
inline constexpr std::string_view kDataOutputHeading = "data output heading";
// Firmware: the group of the rewrite command and of the file's model field.
inline constexpr std::string_view kFirmwareCommandGroup = "firmware command group";
inline constexpr std::string_view kFirmwareFileGroup = "firmware file group";
// Listing.
inline constexpr std::string_view kTriggerHeading = "trigger heading";
inline constexpr std::string_view kBeeperHeading = "beeper heading";
inline constexpr std::string_view kReportVerification = "report verification";
// The cell size of printed setting codes when none is chosen.
inline constexpr std::string_view kSettingCodeCell = "setting code cell";
// The report's beeping tones read low first; its indicator LED label.
inline constexpr std::string_view kReportToneLowFirst = "report tone low first";
inline constexpr std::string_view kReportIndicatorLabel = "report indicator label";
inline constexpr std::string_view kReportDataEdit = "report data edit";
inline constexpr std::string_view kReportMarkType = "report mark type";
inline constexpr std::string_view kPackagingToUo = "packaging to UO";
inline constexpr std::string_view kReverseCodesSwapped = "reverse codes swapped";
inline constexpr std::string_view kThumbnailMark = "thumbnail mark";
// What the reader answers to the picture tools' "VER" where not "Ver".
inline constexpr std::string_view kVersionReply = "version reply";
// The mark of a VGA camera's scan-test pictures.
inline constexpr std::string_view kScanTestMark = "scan test mark";
// Code-mark page: the list group and the new-type models.
inline constexpr std::string_view kCodeMarkGroup = "code mark group";
inline constexpr std::string_view kCodeMarkNewType = "code mark new type";
// Pages by model: the ADF help text, the light page's auto-sense group, the
// RTS rule of the serial page, the adapter page's pictures, the auto-off note.
inline constexpr std::string_view kIndicatorAdfHelp = "indicator ADF help";
inline constexpr std::string_view kVibratorAdfHelp = "vibrator ADF help";
inline constexpr std::string_view kLightSenseGroup = "light sense group";
// The light page's third LED radio greyed, and its reading-only note.
inline constexpr std::string_view kLightThirdGreyed = "light third greyed";
inline constexpr std::string_view kLightReadingOnlyNote = "light reading-only note";
inline constexpr std::string_view kRtsInverted = "RTS inverted";
// The serial page's handshake and time-out frames: "tall", "short", or the
// page's own sizes when no case answers.
inline constexpr std::string_view kSerialFrames = "serial frames";
inline constexpr std::string_view kAdapterPictureRow = "adapter picture row";
inline constexpr std::string_view kAutoOffNote = "auto-off note";
// The adapter sheet's instruction text by model (a text id; none: empty).
inline constexpr std::string_view kAdapterInstruction = "adapter instruction";
// Trigger page notes: the RV46 auto-sense note, the WP5 continuous notes.
inline constexpr std::string_view kAutoSenseNote = "auto-sense note";
inline constexpr std::string_view kContinuousNotes = "continuous notes";
// Symbology pages: the WP43 layout, and the models whose length note says
// the start/stop codes always count.
inline constexpr std::string_view kWp43Layout = "WP43 layout";
inline constexpr std::string_view kCodabarShortNote = "Codabar short note";
inline constexpr std::string_view kCode39ShortNote = "Code 39 short note";
// Converter by model: the special-USB times at bytes 46 and 47, the LED's
// third state, the lean HN57 that keeps its trigger, react-level and ADF bytes.
inline constexpr std::string_view kSpecialUsbLateTimes = "special USB late times";
inline constexpr std::string_view kLedThirdState = "LED third state";
inline constexpr std::string_view kLeanHn57 = "lean HN57";
// Asked on identification reply 3 with its own version, not on the series.
inline constexpr std::string_view kExtraIdentStep = "extra identification step";
// The sound download's step after identification, on the third reply.
inline constexpr std::string_view kSoundIdentStep = "sound identification step";
// Asked on the reader's assembly model text.
inline constexpr std::string_view kAssemblyConversion = "assembly conversion";

}  // namespace tarnel::a_rule
