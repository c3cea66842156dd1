/*
 * Runs a script over one input: adfExec splits the input into the numbered fields, resets the run
 * state and has adfSub evaluate a working copy of the script. Errors go through ErrMsgDisplay,
 * which records them in the object, and the text produced is returned either way. The text helpers
 * at the end pass byteMode on, so one setting governs both splitting and counting.
 */
#include "adf_interpreter/adformat.h"

#include "adf_interpreter/adf_escape.h"
#include "adf_interpreter/adf_fields.h"
#include "adf_interpreter/adf_messages.h"
#include "adf_interpreter/adf_units.h"

CAdformat::CAdformat()
    : sepMode(0),
      byteMode(0),
      errFlag(0),
      running(false),
      showErr(false),
      errPos(0),
      errCode(0),
      waitTime1(0),
      waitTime2(0),
      fldWidths{} {}

// Memberwise copying works because AdfStopFlag defines its own copy over the atomic; a pending
// stop request is copied too.
CAdformat::CAdformat(const CAdformat&) = default;
CAdformat& CAdformat::operator=(const CAdformat&) = default;
CAdformat::~CAdformat() = default;

std::string CAdformat::adfExec(std::string input) {
  fldSeparate(input);

  readPos = 0;
  nestCount = 0;
  errCode = 0;
  errFlag = 0;
  running = true;
  workScript = scriptText;
  steps_ = 0;
  stepLimitReached_ = false;
  realDepth_ = 0;
  errReported = false;
  errMessage.clear();

  std::string result = adfSub();
  // Code 3 replaces an errCode set earlier in the run, while a message already reported stays.
  if (nestCount != 0) ErrMsgDisplay(3);
  running = false;
  return result;
}

// Flag and code are set on every call, but position and message only while showErr is on.
// Reporting switches showErr off, so later errors leave the first message in place.
void CAdformat::ErrMsgDisplay(int code) {
  errFlag = 1;
  errCode = code;
  if (!showErr) return;
  errPos = readPos - 1;
  // The system's language, not the settings libraries' own switch.
  const bool japanese = msgLanguage == AdfMsgLanguage::System
                            ? plat::SystemLanguageIsJapanese()
                            : msgLanguage == AdfMsgLanguage::Japanese;
  // The interpreter never shows a window: the caller shows this text.
  errMessage = adf::LoadResString(adf::errorStringId(code),
                                  japanese ? plat::Language::Japanese : plat::Language::English);
  errReported = true;
  showErr = false;
}

const std::string& CAdformat::field(int number) const {
  static const std::string kEmpty;
  return number >= 0 && number < kFieldCount ? fields[number] : kEmpty;
}

std::string CAdformat::fromEscapeStrings(const std::string& text) { return adf::fromEscaped(text); }
std::string CAdformat::toEscapeStrings(const std::string& text) { return adf::toEscaped(text); }

void CAdformat::fldSeparate(const std::string& input) {
  adf::parseIntList(widthList, fldWidths, kWidthCount);
  if (sepMode != 0) {
    adf::splitBySeparators(input, sepChars, fields);
  } else {
    adf::splitByWidths(input, fldWidths, byteMode != 0, fields);
  }
  // Must follow the split, which fills the same array and could overwrite this entry.
  fields[90] = fld90Text;
}

// The bytes 0x82 0xA0 count as one unit with byteMode 0, otherwise as two.
int64_t CAdformat::cLen(const std::string& text) const {
  return adf::unitLength(text, byteMode != 0);
}
std::string CAdformat::cLeft(const std::string& text, int64_t n) const {
  return adf::unitLeft(text, n, byteMode != 0);
}
std::string CAdformat::cRight(const std::string& text, int64_t n) const {
  return adf::unitRight(text, n, byteMode != 0);
}
std::string CAdformat::cMid1(const std::string& text, int64_t p) const {
  return adf::unitMidToEnd(text, p, byteMode != 0);
}
std::string CAdformat::cMid2(const std::string& text, int64_t p, int64_t n) const {
  return adf::unitMid(text, p, n, byteMode != 0);
}
int64_t CAdformat::cInstr(const std::string& text, const std::string& part) const {
  return adf::unitFind(text, part, byteMode != 0);
}
