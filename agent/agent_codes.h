#pragma once
// The result codes of the exports: phase, operation and step in three
// hexadecimal digits; 0 success, 1 stopped.
namespace voskel {

enum Code : int {
  kOk = 0,
  kStopped = 1,
  kRefused = 0x101,
  kInfoLinkNotOpened = 0x353,
  kInfoIdentifyFailed = 0x354,
  kCradleInfoLinkNotOpened = 0x363,
  kCradleInfoIdentifyFailed = 0x364,
  kInfoEndFailed = 0x551,
};

// Results of the raw-command exchange.
enum RawResult : int { kRawDone = 0, kRawNotOpened = 1, kRawTimeout = 2 };

}  // namespace voskel
