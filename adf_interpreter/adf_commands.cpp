// The script commands, selected by the first character of a block.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "adf_interpreter/adf_fields.h"
#include "adf_interpreter/adf_limits.h"
#include "adf_interpreter/adf_numbers.h"
#include "adf_interpreter/adf_units.h"
#include "adf_interpreter/adf_wildcard.h"
#include "adf_interpreter/adformat.h"

namespace {

// Takes the place of a result in the output when a calculation fails, next to the error that is
// reported.
const std::string kFailed = "****";

// truncateToInt32 gives the smallest integer for a value beyond 32 bits, so 3E9 ends as 0 here,
// while 2000000 ends as 1000000.
int32_t clampWait(double value) { return std::clamp(adf::truncateToInt32(value), 0, 1000000); }

}  // namespace

// adfSub passes the first character of a block in upper case. A command reads its own arguments
// and normally leaves the closing bracket unread, because adfSub consumes it and lowers nestCount
// there. NotCommand makes adfSub handle the character as text or as a bracket.
CAdformat::CommandKind CAdformat::runCommand(uint16_t command, std::string& result) {
  switch (command) {
    case '%':
      result = modStr();
      break;
    case '&':
      result = compStr();
      break;
    case '*':
      result = multiStr();
      break;
    case '+':
      result = addStr();
      break;
    case '-':
      result = subStr();
      break;
    case '/':
      result = divStr();
      break;
    case '?':
      result = ifStr();
      break;
    case 'C':
      result = toUpperStr();
      break;
    case 'F':
      result = findPos();
      break;
    case 'L':
      result = leftStr();
      break;
    case 'M':
      result = midStr();
      break;
    case 'N':
      result = numChr();
      break;
    case 'R':
      result = rightStr();
      break;
    case 'S':
      result = toLowerStr();
      break;
    case 'W':
      result = doLoopStr();
      break;
    case 'X':
      result = replaceStr();
      break;
    case '=':
      setField();
      return CommandKind::Silent;
    case 'T':
      setWaitTimer();
      return CommandKind::Silent;
    case 'Z':
      sendCommand();
      return CommandKind::Silent;
    case 'P':
      return CommandKind::Silent;  // the rest of the block is text
    default:
      return CommandKind::NotCommand;
  }
  return CommandKind::Produces;
}

// The second operand is optional and counts as 0, so a division with one argument reports error 7.
// The arguments and the bracket are read before anything is calculated, which keeps the read
// position right on the failing paths too.
std::string CAdformat::arithmetic(char op) {
  const double a = getFldNo();
  double b = 0;
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    b = getFldNo();
    c = popNfch();
  }
  closingCheck(c);
  double value = 0;
  switch (op) {
    case '*':
      value = a * b;
      break;
    case '+':
      value = a + b;
      break;
    case '-':
      value = a - b;
      break;
    default:
      // Tested before dividing, because a floating-point division by zero gives an infinity or
      // NaN, which would be reported below as an overflow.
      if (b == 0) {
        ErrMsgDisplay(7);
        if (!std::isfinite(a)) ErrMsgDisplay(6);
        return kFailed;
      }
      value = a / b;
  }
  // An operand may already be infinite, and finite ones can overflow: 1E308 * 10 ends here with
  // error 6.
  if (!std::isfinite(value)) {
    ErrMsgDisplay(6);
    return kFailed;
  }
  return adf::formatNumber(value);
}

std::string CAdformat::modStr() {
  const double a = getFldNo();
  double b = 0;
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    b = getFldNo();
    c = popNfch();
  }
  closingCheck(c);
  const auto inRange = [](double v) { return v >= -2147483648.0 && v <= 2147483647.0; };
  // The range is tested before the casts, since converting a double that does not fit the integer
  // type is undefined. The fraction still counts here, so 2147483647.5 is refused.
  if (!inRange(a) || !inRange(b)) {
    // With a zero divisor, error 7 takes precedence over the range error of the dividend.
    ErrMsgDisplay(b == 0 ? 7 : 6);
    return kFailed;
  }
  const auto dividend = static_cast<int64_t>(std::trunc(a));
  const auto divisor = static_cast<int64_t>(std::trunc(b));
  // Tested after truncation, so a divisor of 0.5 counts as zero as well.
  if (divisor == 0) {
    ErrMsgDisplay(7);
    return kFailed;
  }
  // The sign follows the dividend: -7 and 3 give -1.
  return std::to_string(dividend % divisor);  // 64-bit: INT_MIN % -1 is 0
}

// Gives "1" for a match and "0" otherwise. A block without a pattern also gives "0", and the
// pattern "*" matches without asking wildMatch.
std::string CAdformat::compStr() {
  bool matched = false;
  const std::string text = getStr("");
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    const std::string pattern = getStr("");
    matched = pattern == "*" || adf::wildMatch(text, pattern);
    c = popNfch();
  }
  closingCheck(c);
  return std::string(1, matched ? '1' : '0');
}

// An invalid field number has become 0 by now, so the scratch field is read and the arguments are
// still consumed in step. The field is looked up only after the count has been evaluated, so a
// block nested in the count that sets this field takes effect first.
std::string CAdformat::leftRight(bool left) {
  const int n = readFieldNumber();
  std::string result;
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    int64_t count = adf::truncateToInt32(getFldNo());
    const uint64_t limit = adf::fieldLimit(n);
    if (limit != adf::kNoLimit && count > static_cast<int64_t>(limit))
      count = static_cast<int64_t>(limit);
    result = left ? cLeft(fields[n], count) : cRight(fields[n], count);
    c = popNfch();
  }
  closingCheck(c);
  return result;
}

// The start is 1-based and the count is optional; withCount keeps a missing count, which means the
// rest of the field, apart from a count of 0.
std::string CAdformat::midStr() {
  const int n = readFieldNumber();
  std::string result;
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    const int32_t start = adf::truncateToInt32(getFldNo());
    c = popNfch();
    bool withCount = false;
    int32_t count = 0;
    if (isSyntax(c, ',')) {
      withCount = true;
      count = adf::truncateToInt32(getFldNo());
      c = popNfch();
    }
    // A start outside the field gives an empty result and no error: for "ABC", 4 is already too
    // far.
    if (start >= 1 && start <= cLen(fields[n])) {
      result = withCount ? cMid2(fields[n], start, count) : cMid1(fields[n], start);
    }
  }
  closingCheck(c);
  return result;
}

// Without a second argument the text stays empty, so the field is cleared. An invalid number
// stores into the scratch field after reporting error 4.
void CAdformat::setField() {
  const int n = readFieldNumber();
  std::string text;
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    text = getStr("");
    c = popNfch();
  }
  closingCheck(c);
  const uint64_t limit = adf::fieldLimit(n);
  // size() counts bytes and a unit takes at least one byte, so a text that passes this test cannot
  // exceed the limit in units.
  if (limit != adf::kNoLimit && text.size() > limit)
    text = cLeft(text, static_cast<int64_t>(limit));
  fields[n] = std::move(text);
}

// Only the chosen branch is evaluated. The other goes through skipStr, so its nested blocks cannot
// set fields, raise calculation errors or start loops. The second branch may be left out, which
// gives an empty result when the condition is false.
std::string CAdformat::ifStr() {
  const bool condition = getBool();
  std::string result;
  uint16_t c = popNfch();
  // The character here is "]" or the end of the script. The first gives error 1 alone, the second
  // gives error 3 as well.
  if (!isSyntax(c, ',')) {
    ErrMsgDisplay(1);
    closingCheck(c);
    return result;
  }
  if (condition) {
    result = getStr("");
    c = popNfch();
    if (isSyntax(c, ',')) {
      skipStr("");
      c = popNfch();
    }
  } else {
    skipStr("");
    c = popNfch();
    if (isSyntax(c, ',')) {
      result = getStr("");
      c = popNfch();
    }
  }
  closingCheck(c);
  return result;
}

// Repeats by moving readPos back to the condition, so fields changed by the body are seen in the
// next pass. On leaving the loop, c is the last character read and goes back to the script for
// adfSub to close the block.
std::string CAdformat::doLoopStr() {
  const int32_t loopStart = readPos;
  std::string result;
  adf::UnitCounter units(byteMode != 0);
  uint16_t c;
  for (;;) {
    readPos = loopStart;  // condition and body are read again in every pass
    const bool condition = getBool();
    c = popNfch();
    if (!isSyntax(c, ',')) {
      ErrMsgDisplay(1);
      break;
    }
    // The body must still be passed over when the condition fails, so that reading goes on at the
    // closing bracket.
    if (!condition) {
      skipStr("");
      c = popNfch();
      if (!isSyntax(c, ']')) ErrMsgDisplay(3);
      break;
    }
    const std::string body = getStr("");
    // A body that does not fit is dropped whole and reported, but this alone does not end the
    // loop.
    appendLimited(result, units, body, adf::kOutputLimit);
    c = popNfch();
    if (!isSyntax(c, ']')) {
      ErrMsgDisplay(3);
      break;
    }
    // Ends the loop even while the condition holds; c is the closing bracket at this point, so the
    // block closes normally.
    if (loopMustEnd()) break;
  }
  pushNfch(c);
  return result;
}

// Gives the position just after the found text: found at 2 with a length of 2, the result is 4. A
// text that is not found gives "0", a missing argument an empty result.
std::string CAdformat::findPos() {
  const int n = readFieldNumber();
  std::string result;
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    const std::string text = getStr("");
    const int64_t p = cInstr(fields[n], text);
    result = std::to_string(p > 0 ? p + cLen(text) : 0);
    c = popNfch();
  }
  closingCheck(c);
  return result;
}

// Counts what stands before the found text, so a hit at position 3 gives 2. Without a search text
// or without a hit it is the length of the whole field.
std::string CAdformat::numChr() {
  const int n = readFieldNumber();
  int64_t count;
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    const std::string text = getStr("");
    const int64_t p = cInstr(fields[n], text);
    count = p > 0 ? p - 1 : cLen(fields[n]);
    c = popNfch();
  } else {
    count = cLen(fields[n]);
  }
  closingCheck(c);
  return std::to_string(count);
}

std::string CAdformat::toUpperStr() {
  const std::string text = getStr("");
  closingCheck(popNfch());
  return adf::upperCase(text);
}

std::string CAdformat::toLowerStr() {
  const std::string text = getStr("");
  closingCheck(popNfch());
  return adf::lowerCase(text);
}

std::string CAdformat::replaceStr() {
  const int n = readFieldNumber();
  // A copy, because the arguments read below may contain blocks that set this same field.
  const std::string source = fields[n];
  uint16_t c = popNfch();
  if (!isSyntax(c, ',')) {
    closingCheck(c);
    return source;
  }
  const std::string oldText = getStr("");
  std::string newText;
  c = popNfch();
  if (isSyntax(c, ',')) {
    newText = getStr("");
    c = popNfch();
  }
  std::string result;
  // An empty search text would match without moving pos forward, so no search is made and the
  // result stays empty.
  if (!oldText.empty()) {
    adf::UnitCounter units(byteMode != 0);
    size_t pos = 0;
    for (;;) {
      const size_t at = adf::charAwareFind(source, oldText, pos);
      if (at == std::string::npos) {
        appendLimited(result, units, std::string_view(source).substr(pos), adf::kOutputLimit);
        break;
      }
      // Bounded like every other output, so a replacement cannot multiply
      // a long field without end.
      if (!appendLimited(result, units, source.substr(pos, at - pos) + newText, adf::kOutputLimit))
        break;
      // The search resumes behind the match in the source, so inserted text is not searched again
      // and replacing "a" with "aa" comes to an end. "A-B-C" with "-" replaced by "+" is built
      // from "A+", "B+" and the tail "C".
      pos = at + oldText.size();
      if (pos >= source.size() || loopMustEnd()) break;
    }
  }
  closingCheck(c);
  return result;
}

void CAdformat::setWaitTimer() {
  waitTime1 = clampWait(getFldNo());
  uint16_t c = popNfch();
  if (isSyntax(c, ',')) {
    waitTime2 = clampWait(getFldNo());
    c = popNfch();
  } else {
    // Cleared so that the second wait of an earlier command does not stay in force.
    waitTime2 = 0;
  }
  closingCheck(c);
}

namespace {
uint16_t upperLetter(uint16_t c, bool escaped) {
  if (escaped) return 0;  // an escaped letter names no sub-command
  return c >= 'a' && c <= 'z' ? static_cast<uint16_t>(c - 'a' + 'A') : c;
}
}  // namespace

// Validated only: nothing is sent to a reader from the PC.
void CAdformat::sendCommand() {
  const uint16_t kind = upperLetter(popNfch(), escaped);
  const uint16_t sub =
      kind == 'L' || kind == 'B' || kind == 'V' ? upperLetter(popNfch(), escaped) : 0;
  // L with R, G or B and V with O may carry numbers, B with 1 to 3 must close at once, and B with
  // Z needs at least one number.
  if (kind == 'L' && (sub == 'R' || sub == 'G' || sub == 'B')) {
    sendCommandArguments(false);
  } else if (kind == 'V' && sub == 'O') {
    sendCommandArguments(false);
  } else if (kind == 'B' && sub >= '1' && sub <= '3') {
    const uint16_t c = popNfch();
    if (!isSyntax(c, ']')) {
      ErrMsgDisplay(3);
      return;
    }
    pushNfch(c);
  } else if (kind == 'B' && sub == 'Z') {
    sendCommandArguments(true);
  } else {
    ErrMsgDisplay(11);
  }
}

// Accepts up to three numbers and discards their values. They are still evaluated, so nested
// blocks run and report their errors.
void CAdformat::sendCommandArguments(bool required) {
  uint16_t c = popNfch();
  if (isSyntax(c, ']')) {
    if (required) {
      ErrMsgDisplay(3);
      return;
    }
    pushNfch(c);
    return;
  }
  // This character is already part of the first number.
  pushNfch(c);
  getFldNo();
  c = popNfch();
  // Two more numbers at most: with "1,2,3,4" the loop stops on the third comma, which is then
  // reported as error 3.
  for (int more = 0; more < 2 && isSyntax(c, ','); ++more) {
    getFldNo();
    c = popNfch();
  }
  if (!isSyntax(c, ']')) {
    ErrMsgDisplay(3);
    return;
  }
  pushNfch(c);
}
