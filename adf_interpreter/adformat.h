// The ADF script interpreter: runs a reader data-formatting script on sample
// input so that a script can be tried on the PC before it is sent to a reader.
// Texts are bytes (code page 932 double-byte characters), never converted.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace adf {
class UnitCounter;
}

#define PELLUX_API __attribute__((visibility("default")))

// Which table the error message comes from; System follows the user's locale
// environment (LC_ALL, LC_MESSAGES, LANG).
enum class AdfMsgLanguage : int32_t { System, English, Japanese };

// A stop request that another thread may set while a run is in progress.
// Copyable so that the interpreter object keeps its value semantics.
class PELLUX_API AdfStopFlag {
 public:
  AdfStopFlag() = default;
  AdfStopFlag(const AdfStopFlag& other) : flag_(other.isSet()) {}
  AdfStopFlag& operator=(const AdfStopFlag& other) {
    flag_.store(other.isSet(), std::memory_order_relaxed);
    return *this;
  }
  void set() noexcept { flag_.store(true, std::memory_order_relaxed); }
  void clear() noexcept { flag_.store(false, std::memory_order_relaxed); }
  bool isSet() const noexcept { return flag_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> flag_{false};
};

class PELLUX_API CAdformat {
 public:
  static constexpr int kFieldCount = 100;
  static constexpr int kWidthCount = 50;

  CAdformat();
  CAdformat(const CAdformat&);
  CAdformat& operator=(const CAdformat&);
  virtual ~CAdformat();

  // Runs scriptText on the input and returns everything it produced, also
  // after errors; errCode/errFlag/errPos tell what went wrong.
  std::string adfExec(std::string input);

  std::string fromEscapeStrings(const std::string& text);
  std::string toEscapeStrings(const std::string& text);

  // Thread-safe: ends the running W loop or X replacement at its next pass.
  // No run clears it, so a stop asked before a worker begins its run holds
  // for that run (and every later one): the caller clears it when it hands
  // the next run over, on the thread that asks for stops.
  void requestStop() noexcept { stopFlag_.set(); }
  void clearStop() noexcept { stopFlag_.clear(); }
  bool stopRequested() const noexcept { return stopFlag_.isSet(); }
  // The last run read `stepLimit` script characters and then ended its
  // loops as on a stop request.
  bool stepLimitReached() const noexcept { return stepLimitReached_; }

  // Read access to a field (0-99) for callers and tests.
  const std::string& field(int number) const;

  // Caller's settings.
  std::string scriptText;
  int32_t sepMode;   // 0: fixed widths from widthList, else separators
  int32_t byteMode;  // 0: characters (a double-byte character is one unit), else bytes
  std::string widthList;
  std::string sepChars;
  std::string fld90Text;
  AdfMsgLanguage msgLanguage = AdfMsgLanguage::System;
  // Script characters a run may read before it stops as on a stop request;
  // 0 = no limit.
  uint64_t stepLimit = 0;

  // Results of the run.
  int32_t errFlag;
  bool running;
  bool showErr;    // report the next error as a message; cleared when one is reported
  int32_t errPos;  // byte index in the script of the reported error
  int32_t errCode;
  bool errReported = false;  // a message was reported in the last run
  std::string errMessage;    // its text (UTF-8)
  int32_t waitTime1;
  int32_t waitTime2;
  int32_t fldWidths[kWidthCount];

 private:
  // Run state.
  std::string workScript;
  int32_t readPos = 0;
  int32_t nestCount = 0;
  std::string fields[kFieldCount];
  uint32_t lastChLen = 0;  // wider than a character: comments are counted in it
  bool escaped = false;
  AdfStopFlag stopFlag_;
  uint64_t steps_ = 0;
  bool stepLimitReached_ = false;
  int realDepth_ = 0;

  // Errors.
  void ErrMsgDisplay(int code);
  bool loopMustEnd() const { return errFlag != 0 || stepLimitReached_ || stopFlag_.isSet(); }

  // Script reading and block evaluation.
  std::string adfSub();
  uint16_t popCh();
  void doComment();
  uint16_t popNfch();
  void pushNfch(uint16_t c);
  std::string getStr(const char* extra);
  void skipStr(const char* extra);
  double getFldNo();
  bool getBool();
  std::string evalNested();
  void skipNestedBlock();
  bool isSyntax(uint16_t c, char ch) const {
    return c == static_cast<unsigned char>(ch) && !escaped;
  }
  void closingCheck(uint16_t c);
  int readFieldNumber();
  bool appendLimited(std::string& out, adf::UnitCounter& units, std::string_view piece,
                     uint64_t limit);
  void appendChar(std::string& out, adf::UnitCounter& units, uint16_t c);

  // Commands.
  std::string multiStr() { return arithmetic('*'); }
  std::string addStr() { return arithmetic('+'); }
  std::string subStr() { return arithmetic('-'); }
  std::string divStr() { return arithmetic('/'); }
  std::string arithmetic(char op);
  std::string modStr();
  std::string compStr();
  std::string leftStr() { return leftRight(true); }
  std::string rightStr() { return leftRight(false); }
  std::string leftRight(bool left);
  std::string midStr();
  void setField();
  std::string ifStr();
  std::string doLoopStr();
  std::string findPos();
  std::string numChr();
  std::string toUpperStr();
  std::string toLowerStr();
  std::string replaceStr();
  void setWaitTimer();
  void sendCommand();
  void sendCommandArguments(bool required);
  enum class CommandKind { Produces, Silent, NotCommand };
  CommandKind runCommand(uint16_t command, std::string& result);

  // Text units and field separation.
  void fldSeparate(const std::string& input);
  int64_t cLen(const std::string& text) const;
  std::string cLeft(const std::string& text, int64_t n) const;
  std::string cRight(const std::string& text, int64_t n) const;
  std::string cMid1(const std::string& text, int64_t p) const;
  std::string cMid2(const std::string& text, int64_t p, int64_t n) const;
  int64_t cInstr(const std::string& text, const std::string& part) const;
};
