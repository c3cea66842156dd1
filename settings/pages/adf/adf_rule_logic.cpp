/*
 * Decides, on plain values and texts, what the rule page shows and which entries it accepts. The
 * view reads its controls into a ViewState or an array of texts, calls a function here, and writes
 * the returned texts and findings back. Nothing is kept between calls: the checks work on copies
 * of their arguments, while StorePositions and EndGtinConversion change the record handed to them.
 * LoadPositions and StorePositions are a pair and must agree on what the start and end fields mean
 * in each start mode.
 */
#include "settings/pages/adf/adf_rule_logic.h"

#include <algorithm>

#include "settings/core/checks/field_checks.h"
#include "settings/core/vocab/symbology_list.h"

namespace tarnel::adf_rule {
namespace {

// A finding with this text also carries the low and high of the allowed range, which the page puts
// into its message.
constexpr int kTextRange = 10024;
constexpr int kTextSameBlock = 10527;
constexpr int kTextNoBlock = 10525;
constexpr int kMaxBlock = 99;
constexpr int kMaxPosition = 8192;
constexpr int kTextStartAfterEnd = 10933;
// These two stand in for a stored end of 0 when the edits are filled, so they must not exceed the
// limit the page passes to CheckPositionEdit, or a freshly loaded page would fail its own check.
constexpr int kMaxDigits = 9999;
constexpr int kMaxZeroPadded = 99;
// The extractType value of zero padding, that is the second radio of the cut type group, not the
// control id of the same name.
constexpr int kZeroPadding = 1;

// Text of blanks alone gives an empty string. That case must leave first, because substr throws
// when its start is npos. For "  12 " first is 2 and the last kept index 3, so two characters
// remain.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The outer choice is the mode and the inner one the extraction method. The condition group
// depends on the VER flag except in block sorting, which inserts it unconditionally. Cut types
// appear with string extraction alone, and the AI split rows only in split mode.
std::set<Group> ShownGroups(const ViewState& v) {
  std::set<Group> shown;
  switch (v.editMode) {
    case kExtraction:
      shown.insert(Group::ExtractionMethod);
      if (v.modelVer) shown.insert(Group::Condition);
      if (v.extractMethod == kStringExtraction) {
        shown.insert(Group::Positions);
        if (v.modelCutType) shown.insert(Group::CutType);
      } else if (v.extractMethod == kBlockExtraction) {
        shown.insert(Group::Blocks);
      } else if (v.extractMethod == kAiExtraction) {
        shown.insert(Group::AiMode);
        if (v.aiSplitMode) shown.insert(Group::AiSplit);
      }
      break;
    case kDelimitedText:
      if (v.modelVer) shown.insert(Group::Condition);
      break;
    case kConversion:
      if (v.modelVer) shown.insert(Group::Condition);
      shown.insert(Group::Conversion);
      break;
    case kBlockSorting:
      shown.insert(Group::Condition);
      shown.insert(Group::BlockSorting);
      break;
    default:  // non-edit, ADF script and values outside the modes
      break;
  }
  return shown;
}

// Setting slot 0 of {1,2,3,0,0} to 3 swaps to {3,2,1,0,0}. Setting slot 3 to 1 moves the empty
// value into slot 0, giving {0,2,3,1,0}, which packs to {2,3,1,0,0}. A slot outside 0..4 returns
// the order unchanged.
std::array<int, 5> SetOutputOrder(std::array<int, 5> slots, int slot, int value) {
  if (slot < 0 || slot >= 5) return slots;
  // Emptying a slot must not swap: the other empty slots would match 0 and each take over the old
  // block, which would then appear several times.
  if (value > 0)
    for (int i = 0; i < 5; ++i)
      if (i != slot && slots[i] == value) slots[i] = slots[slot];
  // Written after the loop, since the loop still needs the slot's old value for the swap.
  slots[slot] = value;
  std::array<int, 5> packed{};
  int n = 0;
  for (int v : slots)
    if (v > 0) packed[n++] = v;
  return packed;
}

std::vector<Finding> CheckBlockNumber(std::array<std::string, 3> texts, int index) {
  std::vector<Finding> out;
  if (index < 0 || index > 2) return out;
  for (std::string& t : texts) t = Trimmed(t);
  if (!texts[index].empty() && !IsDigitsInRange(texts[index], 1, kMaxBlock)) {
    texts[index].clear();
    out.push_back({index, "", kTextRange, 1, kMaxBlock});
    return out;
  }
  // Two empty edits are no duplicate, so an empty one must not reach the comparison.
  if (texts[index].empty()) return out;
  for (int other = 0; other < 3; ++other) {
    if (other == index || texts[other] != texts[index]) continue;
    // The edit to empty is the one further right, not the one just left. Typing 7 into edit 0
    // while edit 2 holds 7 empties edit 2.
    const int later = std::max(index, other);
    out.push_back({later, "", kTextSameBlock});
    break;
  }
  return out;
}

// Range errors are cleared first, so a bad entry is not reported as a duplicate as well. With 5 in
// all three edits, the third and then the second are emptied and block 5 remains in the first.
BlocksCheck ValidateBlocks(std::array<std::string, 3> texts) {
  BlocksCheck check;
  for (std::string& t : texts) t = Trimmed(t);
  for (int i = 0; i < 3; ++i) {
    if (texts[i].empty() || IsDigitsInRange(texts[i], 1, kMaxBlock)) continue;
    texts[i].clear();
    check.findings.push_back({i, "", kTextRange, 1, kMaxBlock});
    check.ok = false;
  }
  if (!texts[2].empty() && (texts[2] == texts[1] || texts[2] == texts[0])) {
    texts[2].clear();
    check.findings.push_back({2, "", kTextSameBlock});
    check.ok = false;
  }
  if (!texts[1].empty() && texts[1] == texts[0]) {
    texts[1].clear();
    check.findings.push_back({1, "", kTextSameBlock});
    check.ok = false;
  }
  // Tested on what the steps above left. If the only entry was out of range, the result holds both
  // the range finding and this one, whose edit of -1 changes no text.
  if (texts[0].empty() && texts[1].empty() && texts[2].empty()) {
    check.findings.push_back({-1, "", kTextNoBlock});
    check.ok = false;
  }
  return check;
}

PositionsCheck ValidateSeparatePositions(std::array<std::string, 4> texts, int blocks) {
  PositionsCheck check;
  const int n = std::clamp(blocks, 2, 5);
  int previous = 0;
  for (int k = 1; k <= n - 1; ++k) {
    const int low = k == 1 ? 1 : previous + 1;
    // Leaves one position for each later boundary. With 5 blocks the upper bounds are 8189, 8190,
    // 8191 and 8192, so low can never pass high.
    const int high = kMaxPosition - (n - 1 - k);
    const std::string text = Trimmed(texts[k - 1]);
    if (IsDigitsInRange(text, low, high)) {
      // std::stoi throws on text without a number, so it must stay behind the range check.
      previous = std::stoi(text);
      continue;
    }
    // The next boundary counts on from the correction, not from the rejected text. With 3 blocks
    // and the texts 50 and 40, the second edit must be at least 51 and is set to 51.
    previous = low;
    check.findings.push_back({k - 1, std::to_string(low), kTextRange, low, high});
    check.focus = k - 1;
    check.ok = false;
  }
  return check;
}

// Leading blanks are not skipped, so " 5" gives 0, while "12a" gives 12. The limit on value ends
// the loop once nine significant digits are read, so the result stays at or below 999999999 and
// cannot overflow an int.
int LeadingNumber(const std::string& text) {
  int value = 0;
  for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

PositionTexts LoadPositions(const AdfValues& adf) {
  const int start = adf.startPosition;
  int end = adf.endPosition;
  if (end == 0) end = adf.extractType == kZeroPadding ? kMaxZeroPadded : kMaxDigits;
  // Only a start at a position has a true end position. Start 5 and end 12 give 8 digits. For the
  // first and last character modes StorePositions put the digit count itself into endPosition.
  const int digits = adf.startMode == kStartAt ? end - start + 1 : end;
  return {std::to_string(start == 0 ? 1 : start), std::to_string(digits), std::to_string(end)};
}

void StorePositions(AdfValues& adf, int startKind, int endKind, const PositionTexts& texts) {
  const int digits = LeadingNumber(texts[kDigitsEdit]);
  // The start kind decides what endPosition means: a digit count after the first two kinds, a
  // position or 0 after the third. A startPosition of 0 marks counting from the last character.
  switch (startKind) {
    case kFirstChar:
      adf.startPosition = 1;
      adf.endPosition = digits;
      break;
    case kLastChar:
      adf.startPosition = 0;
      adf.endPosition = digits;
      break;
    case kStartAt:
      adf.startPosition = LeadingNumber(texts[kStartEdit]);
      if (endKind == kEndToLast) adf.endPosition = 0;
      // The reverse of LoadPositions: start 5 with 8 digits ends at 12.
      if (endKind == kEndDigits) adf.endPosition = digits + adf.startPosition - 1;
      if (endKind == kEndAt) adf.endPosition = LeadingNumber(texts[kEndEdit]);
      break;
    default:
      break;
  }
}

PositionCheck CheckPositionEdit(PositionTexts texts, int startKind, int endKind, int index, int max,
                                bool warn) {
  PositionCheck check;
  // Text id 0 marks a silent correction: ok turns false, but no message is added.
  auto fail = [&](int textId, int low, int high) {
    check.ok = false;
    if (textId) check.messages.push_back({-1, "", textId, low, high});
  };
  if (index < 0 || index > 2) {
    check.texts = texts;
    return check;
  }
  const int fallback = index == kStartEdit ? 1 : max;
  std::string own = Trimmed(texts[index]);
  if (own.empty()) own = std::to_string(fallback);
  // A value out of range on its own is reported even without warn, and the other two edits are
  // left as they are.
  if (!IsDigitsInRange(own, 1, max)) {
    texts[index] = std::to_string(fallback);
    check.texts = texts;
    fail(kTextRange, 1, max);
    return check;
  }
  texts[index] = own;
  const int s = LeadingNumber(texts[kStartEdit]);
  const int d = LeadingNumber(texts[kDigitsEdit]);
  const int e = LeadingNumber(texts[kEndEdit]);
  const bool startAt = startKind == kStartAt;
  if (index == kEndEdit && startAt && endKind == kEndAt) {
    // With start 10 and end 4 the end is raised to 10, which leaves one digit.
    if (e < s) {
      texts[kEndEdit] = std::to_string(s);
      texts[kDigitsEdit] = "1";
      fail(warn ? kTextStartAfterEnd : 0, 0, 0);
    } else {
      texts[kDigitsEdit] = std::to_string(e - s + 1);
    }
  } else if (index == kDigitsEdit && startAt && endKind == kEndDigits) {
    // The end is s - 1 + d. With start 9995, 10 digits and max 9999 it would be 10004, so the
    // digits shrink to 5 and the end becomes 9999.
    if (s - 1 + d > max) {
      texts[kDigitsEdit] = std::to_string(max - s + 1);
      texts[kEndEdit] = std::to_string(max);
      fail(warn ? kTextRange : 0, 1, max - s + 1);
    } else {
      texts[kEndEdit] = std::to_string(s - 1 + d);
    }
  } else if (index == kStartEdit) {
    if (endKind == kEndDigits) {
      // Here the start yields and the digits stay: start 9995 with 10 digits moves back to 9990,
      // so that the end is 9999.
      if (s - 1 + d > max) {
        texts[kStartEdit] = std::to_string(max - d + 1);
        texts[kEndEdit] = std::to_string(max);
        fail(warn ? kTextRange : 0, 1, max - d + 1);
      } else {
        texts[kEndEdit] = std::to_string(s - 1 + d);
      }
    } else if (endKind == kEndAt) {
      // A start beyond the end is pulled back to it: 20 with end 12 becomes 12, one digit.
      if (s > e) {
        texts[kStartEdit] = std::to_string(e);
        texts[kDigitsEdit] = "1";
        fail(warn ? kTextStartAfterEnd : 0, 0, 0);
      } else {
        texts[kDigitsEdit] = std::to_string(e - s + 1);
      }
    }
  }
  check.texts = texts;
  return check;
}

int ModeNoteText(int editMode, bool ocrModel) {
  static constexpr int kPlain[] = {10936, 10577, 10578, 11394, 11173, 11393};
  static constexpr int kOcr[] = {10936, 12110, 10578, 12111, 11173, 12112};
  // The mode indexes both tables directly, so this also catches the -1 of a page with no mode
  // checked. The tables differ at modes 1, 3 and 5.
  if (editMode < 0 || editMode > 5) return 0;
  return ocrModel ? kOcr[editMode] : kPlain[editMode];
}

// Builds the full list by code-type number and then removes what the model cannot read. Names
// behind a removed one move up, so an index into the result is not always the code-type number.
std::vector<std::string> CodeTypeNames(const FamilyProfile& family, const SETTINGS& s) {
  const int count = s.Head.availCode93Plus ? 21 : 20;
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.emplace_back(CodeTypeName(family, i));
  // Highest first, so that the earlier positions still hold.
  const bool dropped[] = {
      !s.Standard.availRead,
      !s.Head.availCode32,
      !s.Aztec.availFullRead && !s.Aztec.availCompactRead && !s.Aztec.availRunesRead,
      !s.oLV.availSquareRead && !s.oLV.availRectRead,
  };
  // Runs parallel to dropped. The size test below keeps erase within a list that may hold only 20
  // names.
  const int positions[] = {kStf, kCode32, kAztec, kOlv};
  for (int i = 0; i < 4; ++i)
    if (dropped[i] && positions[i] < static_cast<int>(names.size()))
      names.erase(names.begin() + positions[i]);
  return names;
}

// Clearing convert makes a second call return false, so the page warns once and not at each
// further mode change.
bool EndGtinConversion(SETTINGS& current, int editMode) {
  if (editMode == kNonEdit || !current.Gtin.availRead || current.Gtin.convert == 0) return false;
  current.Gtin.convert = 0;
  return true;
}

}  // namespace tarnel::adf_rule
