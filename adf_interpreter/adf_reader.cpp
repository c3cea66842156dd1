// Script reading and block evaluation.
#include <cstring>

#include "adf_interpreter/adf_escape.h"
#include "adf_interpreter/adf_fields.h"
#include "adf_interpreter/adf_limits.h"
#include "adf_interpreter/adf_numbers.h"
#include "adf_interpreter/adf_units.h"
#include "adf_interpreter/adformat.h"

namespace {

uint16_t upperChar(uint16_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<uint16_t>(c - 'a' + 'A') : c;
}

// The bytes of a script character, in a small buffer.
struct CharBytes {
  explicit CharBytes(uint16_t c) {
    // A double-byte character travels as one value with its lead byte in the high half.
    if (c > 0xFF) {
      bytes[0] = static_cast<char>(c >> 8);
      bytes[1] = static_cast<char>(c & 0xFF);
      size = 2;
    } else {
      bytes[0] = static_cast<char>(c);
    }
  }
  std::string_view view() const { return {bytes, size}; }
  char bytes[2] = {};
  size_t size = 1;
};

bool isTerminator(uint16_t c, const char* extra) {
  if (c == ',' || c == ']') return true;
  // strchr looks only at the low byte and also finds the closing zero of extra, so double-byte
  // characters and 0 are kept out.
  return c < 0x100 && c != 0 && std::strchr(extra, c) != nullptr;
}

}  // namespace

// Returns 0 at the end of the script. lastChLen adds up the bytes taken since popNfch reset it,
// which is what pushNfch needs to step back.
uint16_t CAdformat::popCh() {
  if (readPos < 0 || static_cast<size_t>(readPos) >= workScript.size()) return 0;
  // A stepLimit of 0 means no limit. Going over it only sets a flag; reading itself continues.
  if (stepLimit != 0 && ++steps_ > stepLimit) stepLimitReached_ = true;
  const size_t len = adf::charBytesAt(workScript, static_cast<size_t>(readPos));
  const auto first = static_cast<unsigned char>(workScript[readPos]);
  uint16_t c = first;
  if (len == 2)
    c = static_cast<uint16_t>(first << 8 | static_cast<unsigned char>(workScript[readPos + 1]));
  readPos += static_cast<int32_t>(len);
  lastChLen += static_cast<uint32_t>(len);
  return c;
}

void CAdformat::doComment() {
  for (;;) {
    const uint16_t c = popCh();
    if (c == 0 || c == '\n') return;
  }
}

// Gives the next character with comments removed and escapes resolved. Only the form "\" plus a
// character that is no hex digit sets escaped: "\]" is plain text, while "\5D" yields an ordinary
// "]" that closes a block.
uint16_t CAdformat::popNfch() {
  lastChLen = 0;
  escaped = false;
  uint16_t c = popCh();
  while (c == ';') {
    doComment();
    c = popCh();
  }
  if (c != '\\') return c;
  c = popCh();
  if (!adf::isHexDigit(c)) {
    escaped = true;
    return c;
  }
  const unsigned high = adf::hexValue(c);
  // Saved so that a second character that is no hex digit can be given back without giving back
  // the escape.
  const int32_t before = readPos;
  const uint32_t lengthBefore = lastChLen;
  const uint16_t next = popCh();
  if (adf::isHexDigit(next)) return static_cast<uint16_t>(high * 16 + adf::hexValue(next));
  readPos = before;  // one digit only: the next character is read again
  lastChLen = lengthBefore;
  return static_cast<uint16_t>(high);
}

// Undoes the latest popNfch as a whole, with any comments and escape it passed. Only one step is
// possible, because lastChLen describes that call alone. The end of the script needs no step back,
// since it is met again anyway.
void CAdformat::pushNfch(uint16_t c) {
  if (c == 0 || readPos <= static_cast<int64_t>(lastChLen)) return;
  readPos -= static_cast<int32_t>(lastChLen);
}

// Adds the piece whole or not at all; a piece that does not fit is reported as error 9 and out
// stays as it was.
bool CAdformat::appendLimited(std::string& out, adf::UnitCounter& units, std::string_view piece,
                              uint64_t limit) {
  if (units.unitsWith(out, piece) > limit) {
    ErrMsgDisplay(9);
    return false;
  }
  units.append(out, piece);
  return true;
}

void CAdformat::appendChar(std::string& out, adf::UnitCounter& units, uint16_t c) {
  const CharBytes bytes(c);
  // Each byte of a double-byte character counts as one unit in this test.
  if (units.units() + bytes.size > adf::kOutputLimit) {
    ErrMsgDisplay(9);
    return;
  }
  units.append(out, bytes.view());
}

// Called with the "[" already read. nestCount is the script's count of open blocks and is lowered
// where the "]" is read; realDepth_ counts the actual recursion and is lowered on return. The 21st
// open block raises error 10 but is still evaluated, up to the real depth limit.
std::string CAdformat::evalNested() {
  ++nestCount;
  bool raised = false;
  if (nestCount > adf::kNestLimit) {
    ErrMsgDisplay(10);
    raised = true;
  }
  if (realDepth_ >= adf::kMaxEvaluatedDepth) {
    // One block reports error 10 once, even when it breaks both limits.
    if (!raised) ErrMsgDisplay(10);
    skipNestedBlock();
    return {};
  }
  ++realDepth_;
  std::string output = adfSub();
  --realDepth_;
  return output;
}

// Passes over a block without evaluating it, keeping the count of open
// blocks as evaluation would.
void CAdformat::skipNestedBlock() {
  int level = 0;
  for (;;) {
    const uint16_t c = popNfch();
    if (c == 0) {
      // At the end of the script the open levels finish one by one, as each adfSub would, without
      // lowering nestCount.
      if (level == 0) return;
      --level;
      continue;
    }
    if (escaped) continue;
    if (c == '[') {
      ++nestCount;
      ++level;
    } else if (c == ']') {
      if (nestCount >= 1) --nestCount;
      if (level == 0) return;
      --level;
    }
  }
}

// Evaluates one block up to its "]", or the top level up to the end of the script. Only the first
// character of a block can select a field or command; what follows is text and nested blocks.
std::string CAdformat::adfSub() {
  std::string out;
  adf::UnitCounter units(byteMode != 0);
  for (int handled = 0;; ++handled) {
    const uint16_t c = popNfch();
    if (c == 0) return out;
    // An escaped first character counts as handled, so the whole block becomes text.
    if (escaped) {
      appendChar(out, units, c);
      continue;
    }
    if (handled == 0 && nestCount >= 1) {
      const uint16_t first = upperChar(c);
      if (first >= '0' && first <= '9') {
        // The digit belongs to the field number, which getFldNo reads from its start. In "[12]" it
        // stops before the bracket, and the next pass closes the block.
        pushNfch(c);
        const int32_t number = adf::truncateToInt32(getFldNo());
        if (adf::isValidFieldNumber(number)) {
          appendLimited(out, units, fields[number], adf::kOutputLimit);
        } else {
          ErrMsgDisplay(4);
        }
        continue;
      }
      std::string result;
      switch (runCommand(first, result)) {
        case CommandKind::Produces:
          appendLimited(out, units, result, adf::kOutputLimit);
          continue;
        case CommandKind::Silent:
          continue;
        case CommandKind::NotCommand:
          break;  // "[", "]" and plain text as anywhere else
      }
    }
    if (c == '[') {
      const std::string inner = evalNested();
      appendLimited(out, units, inner, adf::kOutputLimit);
    } else if (c == ']') {
      if (nestCount >= 1) {
        --nestCount;
      } else {
        // A "]" with no open block also ends the evaluation at this point.
        ErrMsgDisplay(2);
      }
      return out;
    } else {
      appendChar(out, units, c);
    }
  }
}

// Reads one argument, evaluating nested blocks, up to an unescaped ",", "]" or character of extra.
// That terminator is put back, so the caller pops it to learn what ended the argument.
std::string CAdformat::getStr(const char* extra) {
  std::string argument;
  adf::UnitCounter units(byteMode != 0);
  uint16_t c;
  for (;;) {
    c = popNfch();
    if (c == 0) break;
    if (!escaped && isTerminator(c, extra)) break;
    if (!escaped && c == '[') {
      const std::string inner = evalNested();
      // The lower limit is checked against the whole argument so far, not just the nested output.
      appendLimited(argument, units, inner, adf::kNestedArgumentLimit);
      continue;
    }
    appendChar(argument, units, c);
  }
  pushNfch(c);
  return argument;
}

// Finds the end of an argument as getStr does, but evaluates nothing. Commas inside nested blocks
// do not count, because nestCount is then above its starting level.
void CAdformat::skipStr(const char* extra) {
  const int32_t startLevel = nestCount;
  uint16_t c;
  for (;;) {
    c = popNfch();
    if (c == 0) break;
    if (escaped) continue;
    if (c == '[') {
      ++nestCount;
    } else if (c == ']') {
      if (nestCount <= startLevel) break;
      --nestCount;
    } else if (isTerminator(c, extra) && nestCount == startLevel) {
      break;
    }
  }
  pushNfch(c);
}

// A text that is not a number gives 0 without an error.
double CAdformat::getFldNo() { return adf::parseNumber(getStr("")); }

bool CAdformat::getBool() {
  // The operator characters end only the left side; on the right side they are ordinary text.
  const std::string left = getStr("=<>");
  enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
  Op op;
  const uint16_t c = popNfch();
  if (isSyntax(c, '=')) {
    op = Op::Equal;
  } else if (isSyntax(c, '<') || isSyntax(c, '>')) {
    const bool less = c == '<';
    const uint16_t second = popNfch();
    // Both "<>" and "><" mean not equal.
    if (isSyntax(second, less ? '>' : '<')) {
      op = Op::NotEqual;
    } else if (isSyntax(second, '=')) {
      op = less ? Op::LessEqual : Op::GreaterEqual;
    } else {
      // Already the first character of the right side.
      pushNfch(second);
      op = less ? Op::Less : Op::Greater;
    }
  } else {
    pushNfch(c);
    int32_t value = 0;
    // Without an operator the leading integer decides: "2x" is true, "0.5" and "x" are false.
    return adf::parseLeadingInt(left, value) && value != 0;
  }
  const std::string right = getStr("");
  // Compares texts, not numbers, so "10" is less than "9".
  const int order = adf::charAwareCompare(left, right);
  switch (op) {
    case Op::Equal:
      return order == 0;
    case Op::NotEqual:
      return order != 0;
    case Op::Less:
      return order < 0;
    case Op::LessEqual:
      return order <= 0;
    case Op::Greater:
      return order > 0;
    case Op::GreaterEqual:
      return order >= 0;
  }
  return false;
}

// Returning 0 lets the caller read its remaining arguments as usual, with fields[0] as a harmless
// stand-by.
int CAdformat::readFieldNumber() {
  const int32_t number = adf::truncateToInt32(getFldNo());
  if (adf::isValidFieldNumber(number)) return number;
  ErrMsgDisplay(4);
  return 0;  // the scratch field
}

// Puts the character back whatever it is, so adfSub sees it next. In "[%7,4,2]" the extra comma
// raises error 3 and the block yields "3" followed by the text ",2".
void CAdformat::closingCheck(uint16_t c) {
  if (!isSyntax(c, ']')) ErrMsgDisplay(3);
  pushNfch(c);
}
