#pragma once
// The result codes of the exports: phase, operation and step in three
// hexadecimal digits; 0 success, 1 stopped.
namespace voskel {

enum Code : int {
  kOk = 0,
  kStopped = 1,
  kRefused = 0x101,
  // Reader firmware.
  kFirmwareFileMissing = 0x102,
  kFirmwareLinkNotOpened = 0x303,
  kFirmwareIdentifyFailed = 0x304,
  kFirmwareOtherModel = 0x305,
  kFirmwareRewriteBase = 0x400,
  // Configuration write.
  kConfigFileMissing = 0x112,
  kConfigFileUnread = 0x311,
  kConfigFileRefused = 0x312,
  kConfigLinkNotOpened = 0x313,
  kConfigIdentifyFailed = 0x314,
  kConfigOtherModel = 0x315,
  kConfigModeRefused = 0x411,
  kConfigRecordFailed = 0x412,
  kConfigNotConfirmed = 0x511,
  // ADF write.
  kAdfFileMissing = 0x122,
  kAdfFileUnread = 0x321,
  kAdfFileRefused = 0x322,
  kAdfLinkNotOpened = 0x323,
  kAdfIdentifyFailed = 0x324,
  kAdfOtherModel = 0x325,
  kAdfModeRefused = 0x421,
  kAdfRecordFailed = 0x422,
  kAdfNotConfirmed = 0x521,
  // Cradle firmware.
  kCradleFileMissing = 0x142,
  kCradleLinkNotOpened = 0x343,
  kCradleIdentifyFailed = 0x344,
  kCradleOtherModel = 0x345,
  kCradleRewriteBase = 0x440,
  // Cradle Bluetooth-module firmware.
  kModuleFileMissing = 0x182,
  kModuleLinkNotOpened = 0x383,
  kModuleIdentifyFailed = 0x384,
  kModuleNoMatch = 0x385,
  kModuleSixOnly = 0x387,
  kModuleRewriteBase = 0x480,
  // Identification.
  kInfoLinkNotOpened = 0x353,
  kInfoIdentifyFailed = 0x354,
  kCradleInfoLinkNotOpened = 0x363,
  kCradleInfoIdentifyFailed = 0x364,
  kInfoEndFailed = 0x551,
  // Configuration read.
  kReadLinkNotOpened = 0x373,
  kReadIdentifyFailed = 0x374,
  kReadLineFailed = 0x471,
  kReadFailed = 0x472,
  kReadFileNotWritten = 0x473,
  kReadLibraryFailed = 0x474,
  kReadConversionFailed = 0x475,
  kReadNoLibrary = 0x476,
  // ADF read.
  kAdfReadLinkNotOpened = 0x393,
  kAdfReadIdentifyFailed = 0x394,
  kAdfReadLineFailed = 0x491,
  kAdfReadFailed = 0x492,
  kAdfReadFileNotWritten = 0x493,
};

// Results of the raw-command exchange.
enum RawResult : int { kRawDone = 0, kRawNotOpened = 1, kRawTimeout = 2 };

// Results of the conversion exports.
enum ConvertResult : int {
  kConverted = 0,
  kConvertNoModel = 1,
  kConvertNoLibrary = 2,
  kConvertFailed = 3,
  kConvertNoFamily = 4,
};

}  // namespace voskel
