#include "settings/pages/adf/adf_rule_logic.h"

#include <algorithm>

#include "settings/core/checks/field_checks.h"

namespace tarnel::adf_rule {
namespace {

constexpr int kTextRange = 10024;
constexpr int kTextSameBlock = 10527;
constexpr int kTextNoBlock = 10525;
constexpr int kMaxBlock = 99;
constexpr int kMaxPosition = 8192;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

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

std::array<int, 5> SetOutputOrder(std::array<int, 5> slots, int slot, int value) {
  if (slot < 0 || slot >= 5) return slots;
  if (value > 0)
    for (int i = 0; i < 5; ++i)
      if (i != slot && slots[i] == value) slots[i] = slots[slot];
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
  if (texts[index].empty()) return out;
  for (int other = 0; other < 3; ++other) {
    if (other == index || texts[other] != texts[index]) continue;
    const int later = std::max(index, other);
    out.push_back({later, "", kTextSameBlock});
    break;
  }
  return out;
}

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
    const int high = kMaxPosition - (n - 1 - k);
    const std::string text = Trimmed(texts[k - 1]);
    if (IsDigitsInRange(text, low, high)) {
      previous = std::stoi(text);
      continue;
    }
    previous = low;
    check.findings.push_back({k - 1, std::to_string(low), kTextRange, low, high});
    check.focus = k - 1;
    check.ok = false;
  }
  return check;
}

bool EndGtinConversion(SETTINGS& current, int editMode) {
  if (editMode == kNonEdit || !current.Gtin.availRead || current.Gtin.convert == 0) return false;
  current.Gtin.convert = 0;
  return true;
}

}  // namespace tarnel::adf_rule
