/*
 * Holds the working values of the settings as plain aggregates, one struct for each group, with no
 * methods and no default member initialisers. Members lean on each other only by convention: a
 * mode, kind or count elsewhere in the same struct tells how an array or character cell is to be
 * taken, and code that changes one has to keep the other in step. Zero is not a neutral value
 * throughout, because several fields use -1 for none and 0 for a real choice, so clearing a struct
 * does not empty it. Nothing here sets packing, so padding may sit between uint8_t and int32_t
 * members, and a struct should be filled member by member rather than from raw record bytes.
 */
#pragma once
// Setting values of each group of the settings record, in record order.
// Availability bytes of the groups are kept apart in group_avail.h.
// Check boxes hold 0/1, lists hold their index; fields the reader keeps as a
// single byte are uint8_t.
#include <cstdint>

#include "settings/core/record/char_cell.h"

namespace tarnel {

// Written as text length plus one, which leaves room for the terminating NUL after 8 characters.
inline constexpr int kPinCodeChars = 8 + 1;
// Shared by BluetoothValues and UoBluetoothValues, so a change resizes both destination fields. An
// address of 12 hexadecimal digits fits within the 16 usable characters.
inline constexpr int kBtDestinationChars = 16 + 1;
inline constexpr int kIsbtStructureFlags = 67;
inline constexpr int kIsbtConcatEntries = 10;
// Sizes both itemKinds and itemValues, which are read in pairs; they must stay the same length.
inline constexpr int kIsbtConcatItems = 20;
inline constexpr int kMultiCodes = 8;

// The four uint8_t members come first and fill four bytes together. The order here is baud, data
// bits, stop bits, parity, whereas UoSerialValues puts parity before stop bits, so copy between
// the two by member name.
struct SerialValues {
  uint8_t baudIndex;
  uint8_t dataBitsIndex;
  uint8_t stopBitsIndex;
  uint8_t parityIndex;
  int32_t rtsControl;
  int32_t noCtsMonitoring;
  int32_t commMode;
  // Counted in tenths of a second, as ackNakTime is: a value of 5 means 500 ms.
  int32_t ctsTime;     // 100 ms
  int32_t ackNakTime;  // 100 ms
  int32_t reconnect;
  int32_t cmdResponseExpansion;
};

struct KeyboardValues {
  int32_t keyboardType;
  int32_t specialKeyTransfer;
  int32_t remoteWakeup;
  int32_t remoteWakeupCom;
  int32_t capsLockStatus;
  int32_t codePage;
  int32_t fastTransfer;
  int32_t transmitInterval;
  int32_t numericKeys;
  int32_t binaryConversion;
  int32_t capsMode;
  int32_t connectionType;
  int32_t scanCodeSet;
};

// The position of a member matters here: those up to specialKeyTransfer lie ahead of the block
// that the specific-setting dialog edits, so a new field must be placed on the side where it
// belongs. Several names also occur in KeyboardValues and SerialValues, but these are separate
// storage, and setting one does not alter the other.
struct BluetoothValues {
  int32_t profile;  // 1 keyboard (HID), 0 serial (SPP)
  int32_t connectKind;
  char connectData[kConnectDataChars];
  int32_t connectMethod;
  int32_t security;
  int32_t specialKeyTransfer;
  // The specific-setting dialog edits the block from here on.
  int32_t connectionDevice;  // 0 charger, 1 Windows PC/Android, 2 iPhone/iPad
  // Works in the negative sense: 1 leaves the settings as they are, so a zeroed struct means that
  // they may change.
  int32_t settingsChange;    // 1 do not change
  int32_t windowsAndroid;
  // Agrees with profile for 0 and 1, but 2 (iAP) has no counterpart there, so service cannot be
  // copied to profile unchecked.
  int32_t service;  // 0 SPP, 1 HID, 2 iAP
  int32_t commMode;
  int32_t ackNakTime;
  int32_t keyboardType;
  int32_t numericKeys;
  int32_t capsMode;
  int32_t capsLockStatus;
  int32_t transmitInterval;
  int32_t binaryConversion;
  char pinCode[kPinCodeChars];
  // The codes differ from UoBluetoothValues::linkRole, where 1 is central and 2 is peripheral.
  // Copying the number across would turn a peripheral (1) into a central.
  int32_t linkRole;         // 0 central, 1 peripheral
  // Tells how the text in destination is to be read, so the two have to be changed together.
  int32_t destinationKind;  // 0 address, 1 local name
  char destination[kBtDestinationChars];
  int32_t autoDisconnectMinutes;
  int32_t waitingTimeIndex;
  uint8_t clearBufferOnBreak;
  uint8_t stealthMode;
  uint8_t sniffModeOff;
  int32_t localClassOfDevice;
  int32_t virtualKeyboard;
  int32_t virtualKeyboardTimer;
  int32_t virtualKeyboardSwitch;
  int32_t fastTransfer;
};

struct UpceanValues {
  int32_t readUpcaEan13;
  int32_t readUpce;
  int32_t readEan8;
  int32_t upcaCheckDigit;
  int32_t upcaNumberSystem;
  int32_t upcaLeadingZero;
  int32_t upceCheckDigit;
  int32_t upceLeadingZero;
  int32_t upceToUpca;
  int32_t upceNumberSystem;
  int32_t ean13CheckDigit;
  int32_t ean13CountryCode;
  int32_t ean13ToIsbn;
  int32_t ean8CheckDigit;
  int32_t ean8ToEan13;
};

struct UpceanAddonValues {
  int32_t readAddon2;
  int32_t readAddon5;
  int32_t addonOnly;
  int32_t checkLevel;
  int32_t addonData[20];
};

struct Code128Values {
  int32_t read;
  int32_t minDigits;
  int32_t maxDigits;
  int32_t fnc1;  // 0 disabled, 1 GS, 2 user-defined
  // Gives the character for fnc1 value 2; values 0 and 1 are complete choices without it.
  CHAR_CELL fnc1Char;
};

// Has the same members in the same order as Code128Values but is a distinct type, so the compiler
// rejects passing one group where the other is expected.
struct Ean128Values {
  int32_t read;
  int32_t minDigits;
  int32_t maxDigits;
  int32_t fnc1;
  CHAR_CELL fnc1Char;
};

// One output table of ISBT 128 concatenated reading.
struct Isbt128ConcatEntry {
  uint8_t enabled;
  uint8_t cutId;
  uint8_t separatorOn;
  int32_t tableType;
  int32_t readType;
  int32_t messageId;
  // Entry i gives the meaning of itemValues[i]. With kind 2 a value of 65 stands for the letter A,
  // while with kind 1 the same 65 denotes a data item, so neither array can be reordered alone.
  int32_t itemKinds[kIsbtConcatItems];  // 0 none, 1 data item, 2 ASCII character
  uint8_t itemValues[kIsbtConcatItems];
  // Must stay within 0 to kIsbtConcatItems, since both item arrays end at index 19.
  int32_t itemCount;
  CHAR_CELL separatorChar;  // shown by the output-table dialog only
};

struct ISBT128Values {
  int32_t read;
  int32_t minDigits;
  int32_t maxDigits;
  int32_t fnc1;
  CHAR_CELL fnc1Char;
  int32_t idSelect;
  uint8_t structureFlags[kIsbtStructureFlags];
  int32_t concatRead;
  int32_t concatCount;
  int32_t concatTimeout;
  int32_t concatOutput;
  uint8_t concatFlag;
  uint8_t removeId;
  int32_t timeoutOutput;
  CHAR_CELL concatChar;
  Isbt128ConcatEntry concatEntries[kIsbtConcatEntries];
};

struct CodabarValues {
  int32_t read;
  int32_t checkDigit;
  int32_t checkDigitSend;
  int32_t checkMethod;
  int32_t startStopSend;
  int32_t minDigits;
  int32_t maxDigits;
  int32_t separatorRead;
};

struct Code39Values {
  int32_t read;
  int32_t checkDigit;
  int32_t checkDigitSend;
  int32_t startStopSend;
  int32_t fullAscii;
  int32_t toCode32;
  int32_t code32Lead;
  int32_t code32CheckDigit;
  int32_t minDigits;
  int32_t maxDigits;
};

struct InterleavedValues {
  int32_t read;
  int32_t checkDigit;
  int32_t checkDigitSend;
  int32_t minDigits;
  int32_t maxDigits;
};

struct StandardValues {
  int32_t read;
  int32_t checkDigit;
  int32_t checkDigitSend;
  int32_t carriedFlag;
  int32_t minDigits;
  int32_t maxDigits;
};

struct RssValues {
  int32_t dataBar;
  int32_t stacked;
  int32_t limited;
  int32_t expanded;
  int32_t expandedStacked;
  int32_t groupNonStacked;
  int32_t groupStacked;
  // The upper limit comes before the lower one, the reverse of the other groups with digit limits.
  // A positional initialiser copied from one of those would swap the two without a compile error.
  int32_t maxDigits;
  int32_t minDigits;
  int32_t fnc1;
  CHAR_CELL fnc1Char;
  int32_t limitedStandard;  // ISO/IEC 24724 edition: 0 of 2006, 1 of 2011
};

struct CompositeValues {
  int32_t read;
  int32_t upcEan;
  int32_t upcEanCcA;
  int32_t upcEanCcB;
  int32_t gs1128;
  int32_t gs1128CcA;
  int32_t gs1128CcB;
  int32_t gs1128CcC;
  int32_t dataBar;
  int32_t dataBarCcA;
  int32_t dataBarCcB;
  int32_t fnc1;
  CHAR_CELL fnc1Char;
};

struct Code93Values {
  int32_t read;
  int32_t minDigits;
  int32_t maxDigits;
};

struct OcrValues {
  int32_t readIsbn;
  int32_t readT;
  int32_t outputMethod;
  int32_t passportRead;
  int32_t passportLines;
  int32_t passportWarning;
  int32_t passportReplaceMisread;
  int32_t passportScanLevel;
  int32_t readNonPassport;
  int32_t countryCheck;
};

struct QrCodeValues {
  int32_t readOff;
  int32_t editMode;
  int32_t minVersion;
  int32_t maxVersion;
  int32_t soiledScan;
  int32_t readMicro;
  int32_t microMinVersion;
  int32_t microMaxVersion;
  int32_t readVeqa;
  int32_t keyMismatch;
  int32_t keyMatch;
};

struct PdfValues {
  int32_t read;
  int32_t readMicro;
  int32_t readLoftPdf;
};

struct DataMatrixValues {
  int32_t readSquare;
  int32_t readRect;
  // Square and rectangular symbols have separate minimum and maximum pairs, so narrowing one range
  // leaves the other as it was.
  int32_t squareMinCode;
  int32_t squareMaxCode;
  int32_t rectMinCode;
  int32_t rectMaxCode;
  int32_t multipleReading;  // 0 disabled, 1 output when one is read, 2 when two are
};

struct MaxiCodeValues {
  int32_t read;
};

struct oLVValues {
  int32_t readSquare;
  int32_t readRect;
  int32_t squareMinVersion;
  int32_t squareMaxVersion;
  int32_t rectMinVersion;
  int32_t rectMaxVersion;
  int32_t editMode;
};

struct AztecValues {
  int32_t readFull;
  int32_t readCompact;
  int32_t readRunes;
  int32_t fullMinLayer;
  int32_t fullMaxLayer;
  int32_t compactMinLayer;
  int32_t compactMaxLayer;
};

struct TessikCodeValues {
  int32_t read;
};

struct StackedValues {
  StackedLine line[3];
  int32_t enabled;
  // Two lines give 0 and three lines give 1, the largest value that the three-element line array
  // allows. Compare with 1 to detect a third line: a plain truth test would also accept -1, which
  // means fewer than two lines.
  int32_t thirdLine;  // line count minus 2; -1 fewer than two lines
};

struct BarCodeRdrModeValues {
  int32_t read;
};

struct WbReversalValues {
  int32_t mode;
  int32_t individual[8];
  int32_t carriedForm;
};

struct FrReversalValues {
  int32_t mode;
  int32_t qrAutoReverse;
  int32_t individual[8];
};

struct DirRestrictValues {
  int32_t angle;
  int32_t range;
};

struct MarkerPosValues {
  int32_t mode;
};

struct ReadTargetValues {
  int32_t subject;
  int32_t filter;
  int32_t filterSize;
};

struct TchAndGoValues {
  int32_t highSpeed;
};

struct PreProcessValues {
  int32_t use;
  int32_t size;
  int32_t filterType;
};

// One code of multiple-code reading.
struct MultiCode {
  // Valid rows are 0 to 21. Because 0 is a real row, an unused entry has to be set to -1
  // explicitly; zeroing it would select the first symbology.
  int32_t code;  // index into the 22-row symbology list, -1 none
  CHAR_CELL heading[2];
  int32_t minLimit;
  int32_t maxLimit;
};

struct MltCodeReadValues {
  int32_t read;
  int32_t individual;
  int32_t outputFormat;
  int32_t externalSignal;
  CHAR_CELL separator[2];
  int32_t timer;
  // Add 2 to get the loop bound over codes: 0 means two codes and 6 means all eight. A larger
  // value would run past the end of the array.
  int32_t codeCount;  // number of codes minus 2
  MultiCode codes[kMultiCodes];
};

struct TrigerValues {
  int32_t mode;
  int32_t standOperation;
  int32_t ifSwitchAtPowerOn;
  int32_t sensitivity;
  int32_t errorOnFail;
  int32_t oneShot;
  int32_t oneShotTime;
  int32_t autoSenseSwitch;
  int32_t autoSenseTime;
  int32_t autoSensePowerSave;
  int32_t presentation;
  int32_t shutterTime;
  int32_t analogGain;
  int32_t digitalGain;
  int32_t oneShotTime10ms;
  int32_t timingControl;
  int32_t switchSensitivity;
  int32_t touchSwitch;
};

struct MagickeyValues {
  CHAR_CELL chars[10];
  int32_t readCode1;
  int32_t readCode2;
  int32_t codeRef3;
  int32_t mode;
  int32_t ifSwitchAtPowerOn;
  int32_t keyReset;
  int32_t btAfterDisconnect;
  int32_t btAfterDisconnect2;
};

struct BlvValues {
  int32_t forcedOff;
  int32_t buzzer;
  int32_t volume;
  int32_t led;
  int32_t vibrator;
  int32_t vibrateEnabled;
  int32_t vibrateOnOk;
  int32_t vibrateOnNg;
  int32_t vibrateOnTrigger;
  int32_t vibratorStrength;
  int32_t blinking;
  int32_t marker;
  int32_t tone;
  int32_t beepTime;
  int32_t powerOnSound;
  int32_t scanCompleteSound;
  int32_t audioData;
  int32_t soundSetting1;
  int32_t soundSetting2;
  int32_t soundSetting3;
  int32_t soundSetting4;
  int32_t soundSetting5;
  int32_t hapticOnSwitch;
  int32_t findMe;
};

struct LightValues {
  int32_t led;
  int32_t lightDuringDetection;
  int32_t brightness;
  int32_t visibleLevel;
};

struct BatteryValues {
  int32_t levelCheck;
  int32_t levelDisplay;
  int32_t type;
};

struct OutPutValues {
  int32_t mode;
  // Held in milliseconds rather than as a step number, so 50 means 50 ms and not 500 ms.
  int32_t time;  // ms, steps of 10
};

struct ConsCurrentValues {
  int32_t powerSaving;
  // Held in minutes, not as a step number: 15 is the third step of five minutes.
  int32_t autoPowerOff;  // minutes, steps of 5
};

struct VoltageValues {
  int32_t mode;
};

struct PsfixValues {
  CHAR_CELL prefix[8];
  int32_t prefixCount;
  CHAR_CELL suffix[8];
  int32_t suffixCount;
  int32_t prefixOn;
  int32_t suffixOn;
};

struct HeadTermValues {
  int32_t header;
  int32_t headerUser;
  CHAR_CELL headerChars[4];
  int32_t terminator;
  int32_t terminatorUser;
  CHAR_CELL terminatorChars[4];
  int32_t keyboardHeader;
  int32_t keyboardHeaderUser;
  CHAR_CELL keyboardHeaderChars[4];
  int32_t keyboardTerminator;
  int32_t keyboardTerminatorUser;
  CHAR_CELL keyboardTerminatorChars[4];
};

struct MarkdigValues {
  CHAR_CELL codeMarks[kCodeMarkCells];
  int32_t markType;
  int32_t markSend;
  int32_t markPosition;
  int32_t digitsSend;
  int32_t bccSend;
  int32_t outputMode;
};

struct FmtstackedValues {
  // A zeroed struct selects header/terminator output here; no format has to be written as -1.
  int32_t outputFormat;  // -1 none, 0 header/terminator, 1 comma, 2 code ID mark
  int32_t lineCondition;
  int32_t checkOrder;
};

struct GtinValues {
  int32_t convert;
  int32_t toEanType;
  int32_t toGtinType;
  int32_t piAdded;
};

struct ScannerIdValues {
  int32_t scanMode;
};

struct CodeInfoValues {
  int32_t rotationAngles;
};

struct DatacmpValues {
  int32_t presetCode;
  CHAR_CELL presetData[99];
  char presetFile[kPathChars];
  int32_t scanLock;
  int32_t mode;
  int32_t target;
  int32_t startPosition;
  int32_t presetOn;
  int32_t charCount;
  int32_t blockPosition;
  int32_t report;
  int32_t whenOk;
  int32_t whenNg;
  int32_t retryAfterFail;
  int32_t range;
};

// AdfValues::mode while the ADF script (not the edit rules) is in use.
inline constexpr int32_t kAdfModeScript = 4;

// The edit rules live here, while the script and its field splitting are in PelluxValues. A mode
// equal to kAdfModeScript means that the script is in use instead of the rules, so check mode
// before acting on the remaining members.
struct AdfValues {
  CHAR_CELL searchChars[16];
  CHAR_CELL convertChars[16];
  int32_t mode;  // kAdfModeScript: the ADF script
  int32_t condCode;
  int32_t sendRegardless;
  int32_t includeStartStop;
  int32_t extractMode;
  int32_t extractType;
  int32_t aiSeparateMode;
  int32_t aiEnabled[3];
  // Row 0 is a valid table entry, so unused slots need -1, not 0. The same holds for
  // extractBlockNumbers, where -1 marks an empty slot.
  int32_t aiCodes[3];  // rows of the GS1 AI table, -1 none
  int32_t aiDelimiter;
  int32_t startMode;
  int32_t startPosition;
  int32_t endPosition;
  int32_t endMode;
  int32_t extractBlockNumbers[3];  // -1 empty
  int32_t searchCount;
  // A bit mask over the 16 convertChars cells, so bits 0 to 15 are meaningful. If cells 0 and 3
  // delete their character, the value is 1 + 8 = 9. The mask sets deletion apart from replacement
  // by a character, so moving a conversion cell means moving its bit too.
  int32_t convertNone;  // bit i: conversion cell i deletes
  int32_t outputFormat;
  int32_t blockCount;
  int32_t blockPositions[4];
  int32_t outputOrder[5];
};

inline constexpr int kAdfFieldCountsChars = 250;
inline constexpr int kAdfSepOthersChars = 21;
// A total array size, unlike kPinCodeChars, which adds its extra character visibly. Text kept with
// a terminating NUL can therefore be at most 39,999 chars long.
inline constexpr int kAdfScriptChars = 40000;

// ADF script page: how input is split into fields, and the script text.
struct PelluxValues {
  // Chooses which members apply: 1 uses the sep fields, and 0 uses fieldCounts together with
  // countUnit.
  int32_t separateByChars;  // 1: cut at separators, 0: by counts
  // Matters as soon as the input has multibyte characters: one character of two bytes uses up 2 of
  // a count in bytes but only 1 of a count in characters.
  int32_t countUnit;        // 1: counts are bytes, 0: characters
  char fieldCounts[kAdfFieldCountsChars];
  int32_t sepComma;
  int32_t sepSpace;
  int32_t sepTab;
  int32_t sepGs;
  char sepOthers[kAdfSepOthersChars];
  char script[kAdfScriptChars];
};

struct DecodeValues {
  int32_t level;
  int32_t typeLevel[6];
  int32_t peaks;
  int32_t barcodeOption[12];
  int32_t qrFp1;
  int32_t barcodeDecodeCount;
  int32_t readingMode;
  int32_t codabarMargin;
  int32_t c39CheckTightSp;
  int32_t barDecForMirror;
  int32_t gdBarLess;
  int32_t ghostWen;
  int32_t itfMarginLevel;
  int32_t markerLevel;
  int32_t addonGapNoCheck;
  int32_t newLabeling;
  int32_t smallMargin;
};

struct Read2preventValues {
  // A value of 10 stands for one second.
  int32_t period;  // 100 ms
  int32_t doubleReadEnabled;
};

struct ExpsrCtrlValues {
  int32_t mode;
};

struct DebuginfOutValues {
  int32_t codePosition;
  int32_t codeInfo;
  int32_t errorCorrections;
  int32_t errorNumber;
  int32_t idCode;
};

struct ReadingTimeValues {
  uint8_t output;
  uint8_t monitoring;
  // One byte in tenths of a second limits this to 255, or 25.5 seconds; a larger number would wrap
  // when stored.
  uint8_t monitorTime;  // 100 ms
};

struct AutoSenseLevelValues {
  int32_t areas;
  int32_t minDifference;
  int32_t threshold;
  int32_t manual;
};

struct OptionValues {
  int32_t bits[16];
  int32_t ecoMode;   // 8-bit option 1
  // Option n sits at index n - 1, so option 4 is bytes[3]. Option 1 is held in ecoMode, and
  // bytes[0] carries none of options 2 to 6.
  int32_t bytes[6];  // 8-bit options 2..6 in [1]..[5]
};

// The special-USB page also keeps a saved copy of this block.
struct SpUsbValues {
  int32_t antinoiseChange;
  int32_t antinoise;
  int32_t suspendedMonitor;
  int32_t defaultMonitor;
  int32_t defaultTime;
  int32_t addressMonitor;
  int32_t addressTime;
  int32_t configuredTime;
  int32_t transferMonitor;
  int32_t readNotify;
  int32_t errorBehavior;
  int32_t waitAfterConnect;
  int32_t waitAfterConnectTime;
  int32_t resetKind;
  int32_t suspendedTime;
  int32_t disconnectTime;
  int32_t specificInterface;
};

struct TecValues {
  int32_t beforeHandling;
  int32_t delay;
  // Holds a code and not the character itself: a comma is stored as 2, not as its ASCII value 44.
  int32_t separator;  // 0 none, 1 LF, 2 ','
  int32_t sameLabelSound;
};

struct UoSerialValues {
  // The adapter's host interface (0 RS-232C, 2 USB-COM, 3 USB-HID keyboard);
  // the pages call it UO41.hostInterface.
  int32_t hostInterface;
  uint8_t baudIndex;
  uint8_t dataBitsIndex;
  // Parity precedes stop bits here, the reverse of SerialValues. A bytewise copy of the four
  // indices would exchange those two settings.
  uint8_t parityIndex;  // 0 NONE, 1 ODD, 2 EVEN
  uint8_t stopBitsIndex;
  int32_t ctsMonitoring;
};

struct UoUsbserialValues {
  int32_t ctsMonitoring;
};

// Shares most member names with KeyboardValues but in another order, so values have to be carried
// over one by one.
struct UoUsbhidValues {
  int32_t transmitInterval;
  int32_t keyboardType;
  int32_t capsLockStatus;
  int32_t capsMode;
  int32_t numericKeys;
  int32_t specialKeyTransfer;
  int32_t kanjiMode;
};

struct UoBluetoothValues {
  int32_t splitPackets;
  // Where the adapter connects as central: 12 hexadecimal digits or a name.
  char destination[kBtDestinationChars];
  int32_t destinationIsAddress;
  // Has a third state that BluetoothValues::linkRole lacks: 0 is neither role here but central
  // there. Translate the value when moving it between the two.
  int32_t linkRole;  // 1 central, 2 peripheral, 0 neither
  int32_t iwtc;
  uint8_t clearBufferOnBreak;
  // The page has to invert this both when loading and when saving. A zeroed struct therefore shows
  // the box ticked.
  uint8_t seriesCommOff;  // stored inverted: 0 while its box is ticked
};

struct UoHeadTermValues {
  int32_t headerOn;
  int32_t headerCount;
  CHAR_CELL headerLead;
  CHAR_CELL headerChars[4];
  int32_t terminatorOn;
  int32_t terminatorCount;
  CHAR_CELL terminatorLead;
  CHAR_CELL terminatorChars[4];
};

// Has no values to hold, yet sizeof gives at least 1 for an empty C++ struct. Do not use its size
// as the length of the group's data; the same goes for DcdTestModeValues.
struct ImgCaptureValues {};

struct DcdTestModeValues {};

struct SoundDLValues {
  // A signed 32-bit byte count; compare it with a file size in a type wide enough that a large
  // file does not wrap to a small or negative number.
  int32_t maxFileSize;  // largest sound file in bytes, from the model definition
};

struct MenuValues {
  int32_t restrictQrMenu;
};

}  // namespace tarnel
