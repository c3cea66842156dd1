#pragma once
// Family A's own text ids: captions whose family-A text differs from the
// text family D's table keeps under the same number.
namespace tarnel::ids::a {

inline constexpr int kRmqr = 61826;               // page 4
inline constexpr int kRotationAngle = 61750;      // page 25
inline constexpr int kCodeInformation = 61762;    // page 55
inline constexpr int kTrigger = 61119;            // page 38
inline constexpr int kBeeperLed = 61074;          // page 41 on WP and ZE41
inline constexpr int kBeeperLedVibrator = 64490;  // page 41 where no series rule names it
inline constexpr int kAdapterCategory = 61183;    // category 11

// Trigger page.
inline constexpr int kAutoStandMode = 64401;
inline constexpr int kFullPress = 64402;
inline constexpr int kHalfPress = 64403;
inline constexpr int kPressNeedsReading = 64404;
inline constexpr int kBluetoothCut = 64405;
inline constexpr int kAutoStandTriplePress = 61789;
inline constexpr int kAutoOffTenSeconds = 11414;
inline constexpr int kAutoSenseMarker = 11415;
// Codabar and Code 39 pages.
inline constexpr int kStartStopNoteLong = 64420;
// rMQR page.
inline constexpr int kReadingRmqr = 61821;
inline constexpr int kRmqrVertical = 61822;
inline constexpr int kMinCellVersion = 61823;
inline constexpr int kMaxCellVersion = 61824;
inline constexpr int kRmqrHorizontal = 61825;
inline constexpr int kRmqrVerticalMaxTooLow = 64410;
inline constexpr int kRmqrVerticalMinTooHigh = 64411;

// The code-mark page: the mark of the EAN/UPC composites and the grid note.
inline constexpr int kCodeMarkNote2 = 64471;
inline constexpr int kCodeMarkHelpNote = 61834;
// The auto-sense level page's modes and values.
inline constexpr int kSenseMode1 = 64472;
inline constexpr int kSenseMode2 = 64473;
inline constexpr int kSenseChangeRate = 61785;
inline constexpr int kSenseMaxBrightness = 61786;
inline constexpr int kSenseBlocks = 61787;

// The scan mode listing: the stand's switching between manual reading and
// auto sense, the presentation mode and the scan-complete sound's buzzer.
inline constexpr int kSwitchingAutoSense = 61788;
inline constexpr int kAutoSenseManual = 64486;
inline constexpr int kAutoSenseAuto = 64487;
inline constexpr int kPresentationMode = 61765;
inline constexpr int kBuzzerSource = 61595;
// The interface listing's Bluetooth rows (the shared pages keep family D's
// captions under the shared numbers).
inline constexpr int kProfileLabel = 61723;
inline constexpr int kWaitingTimeAtSlave = 60959;
inline constexpr int kLocalDeviceLabel = 61716;
inline constexpr int kOtherDevice = 61717;
inline constexpr int kPeripheralKeyboard = 61718;
// The Bluetooth page's third security choice.
inline constexpr int kSspRadio = 64491;
// The pre-processing filters of the second pre-processing form.
inline constexpr int kFilter1 = 61806;
inline constexpr int kFilter2 = 61807;
inline constexpr int kFilter3 = 61808;

}  // namespace tarnel::ids::a
