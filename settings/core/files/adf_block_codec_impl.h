#pragma once
// The ADF block codec on any group that carries the ADF script fields
// (separateByChars, countUnit, fieldCounts, sepComma, sepSpace, sepTab,
// sepGs, sepOthers, script). The settings entry points use it on the
// record's Pellux group.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/files_strings.h"

namespace tarnel::adf_detail {

enum class ByteOrder { LowFirst, HighFirst };  // reader block, file form

// One two-byte entry: a single byte (high 0) or a double-byte character.
struct Entry {
  uint8_t high;
  uint8_t low;
};

inline void PutEntry(uint8_t* at, Entry e, ByteOrder order) {
  at[0] = order == ByteOrder::LowFirst ? e.low : e.high;
  at[1] = order == ByteOrder::LowFirst ? e.high : e.low;
}

inline Entry GetEntry(const uint8_t* at, ByteOrder order) {
  return order == ByteOrder::LowFirst ? Entry{at[1], at[0]} : Entry{at[0], at[1]};
}

template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}

template <size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  text.substr(0, N - 1).copy(field, N - 1);
}

// The fixed separators in block order: ',', space, TAB, GS.
inline constexpr uint8_t kFixedSeparators[] = {',', ' ', '\t', 0x1D};

template <class P>
auto* FixedFlag(P& p, size_t i) {
  switch (i) {
    case 0:
      return &p.sepComma;
    case 1:
      return &p.sepSpace;
    case 2:
      return &p.sepTab;
    default:
      return &p.sepGs;
  }
}

// The switched-on fixed separators, then the further characters (a valid
// double-byte character is one entry, a lone lead byte a one-byte entry).
template <class P>
std::vector<Entry> SeparatorEntries(const P& p) {
  std::vector<Entry> entries;
  for (size_t i = 0; i < std::size(kFixedSeparators); ++i)
    if (*FixedFlag(p, i) != 0) entries.push_back({0, kFixedSeparators[i]});
  std::string_view others = FieldText(p.sepOthers);
  for (size_t i = 0; i < others.size(); ++i) {
    auto c = static_cast<uint8_t>(others[i]);
    if (IsAdfLeadByte(c) && i + 1 < others.size() &&
        IsAdfTrailByte(static_cast<uint8_t>(others[i + 1])))
      entries.push_back({c, static_cast<uint8_t>(others[++i])});
    else
      entries.push_back({0, c});
  }
  return entries;
}

template <class P>
bool WriteSeparators(const plat::UiServices& ui, const P& p, uint8_t* block, ByteOrder order) {
  std::vector<Entry> entries = SeparatorEntries(p);
  // The block holds ten entries; more would be cut off without a word.
  if (entries.size() > kAdfMaxSeparators) {
    ShowFilesMessage(ui, ids::kAdfTooManySeparators);
    return false;
  }
  for (size_t i = 0; i < entries.size(); ++i)
    PutEntry(block + kAdfSeparatorOffset + 2 * i, entries[i], order);
  block[kAdfSeparatorCountOffset] = static_cast<uint8_t>(entries.size());
  return true;
}

inline void PutCount(uint8_t* block, size_t index, uint32_t value, ByteOrder order) {
  PutEntry(block + kAdfFieldCountOffset + 2 * index,
           {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)}, order);
}

// Reader block: checked parse. A zero count is dropped (a zero entry would end
// the list, and the file form drops it too), so entries stay two-byte aligned.
template <class P>
bool WriteCheckedFieldCounts(const plat::UiServices& ui, const P& p, uint8_t* block) {
  std::string_view text = FieldText(p.fieldCounts);
  size_t stored = 0, i = 0;
  while (stored < kAdfMaxFieldCounts && i < text.size()) {
    while (i < text.size() && text[i] == '0') ++i;
    int value = 0, digits = 0;
    for (; i < text.size() && text[i] != ','; ++i) {
      if (text[i] < '0' || text[i] > '9') {
        ShowFilesMessage(ui, ids::kAdfOnlyNumbers);
        return false;
      }
      if (++digits > 4) {
        ShowFilesMessage(ui, ids::kAdfCountAbove8192);
        return false;
      }
      value = value * 10 + (text[i] - '0');
    }
    if (value > kAdfMaxFieldCount) {
      ShowFilesMessage(ui, ids::kAdfCountAbove8192);
      return false;
    }
    if (i < text.size()) ++i;  // the ','
    if (value != 0) PutCount(block, stored++, static_cast<uint32_t>(value), ByteOrder::LowFirst);
  }
  return true;
}

// File form: unchecked; each number's leading digits, modulo 65,536.
template <class P>
void WriteFileFieldCounts(const P& p, uint8_t* form) {
  std::string_view text = FieldText(p.fieldCounts);
  size_t stored = 0, i = 0;
  while (stored < kAdfMaxFieldCounts && i < text.size()) {
    uint32_t value = 0;
    bool inDigits = true;
    for (; i < text.size() && text[i] != ','; ++i) {
      if (text[i] < '0' || text[i] > '9') inDigits = false;
      if (inDigits) value = (value * 10 + static_cast<uint32_t>(text[i] - '0')) & 0xFFFF;
    }
    if (i < text.size()) ++i;
    if (value != 0) PutCount(form, stored++, value, ByteOrder::HighFirst);
  }
}

// Compacts the script into the reader block: a comment and its line end are
// dropped, escapes and double-byte characters copied whole, brackets counted.
template <class P>
bool WriteCompactedScript(const plat::UiServices& ui, const P& p, uint8_t* block, size_t& written) {
  std::string_view script = FieldText(p.script);
  uint8_t* out = block + kAdfScriptOffset;
  written = 0;
  int nest = 0;
  size_t i = 0;
  while (i < script.size()) {
    auto c = static_cast<uint8_t>(script[i]);
    if (c == ';') {
      size_t lf = script.find('\n', i);
      i = lf == std::string_view::npos ? script.size() : lf + 1;
      continue;
    }
    size_t n = 1;
    if (i + 1 < script.size() &&
        (c == '\\' || (IsAdfLeadByte(c) && IsAdfTrailByte(static_cast<uint8_t>(script[i + 1])))))
      n = 2;
    if (written + n > kAdfBlockScriptBytes) {
      ShowFilesMessage(ui, ids::kAdfBufferOverflow);
      return false;
    }
    if (n == 1 && (c == '[' || c == ']')) {
      nest += c == '[' ? 1 : -1;
      if (nest > kAdfMaxBracketNest || nest < -kAdfMaxBracketNest) {
        ShowFilesMessage(ui, ids::kAdfNestCount);
        return false;
      }
    }
    std::memcpy(out + written, script.data() + i, n);
    written += n;
    i += n;
  }
  if (nest != 0) {
    ShowFilesMessage(ui, nest > 0 ? ids::kAdfBracketRequired : ids::kAdfTooManyRightBrackets);
    return false;
  }
  return true;
}

template <class P>
uint8_t Flags(const P& p) {
  return static_cast<uint8_t>((p.countUnit == 1 ? kAdfFlagCountBytes : 0) |
                              (p.separateByChars == 1 ? kAdfFlagSeparateByChars : 0));
}

// Mode 0.
template <class P>
bool EncodeReaderBlock(const plat::UiServices& ui, const P& p, bool scriptMode, ADF_IMAGE& block,
                       size_t* blockLength) {
  block.fill(0);
  block[kAdfFlagsOffset] = static_cast<uint8_t>(Flags(p) | (scriptMode ? kAdfFlagScriptMode : 0));
  size_t written = 0;
  if (!WriteSeparators(ui, p, block.data(), ByteOrder::LowFirst) ||
      !WriteCheckedFieldCounts(ui, p, block.data()) ||
      !WriteCompactedScript(ui, p, block.data(), written))
    return false;
  if (blockLength) *blockLength = kAdfScriptOffset + written;
  return true;
}

// Mode 2.
template <class P>
bool EncodeFileForm(const plat::UiServices& ui, const P& p, ADF_FILE_IMAGE& form) {
  form.fill(0);
  form[kAdfFlagsOffset] = Flags(p);
  if (!WriteSeparators(ui, p, form.data(), ByteOrder::HighFirst)) return false;
  WriteFileFieldCounts(p, form.data());
  std::string_view script = FieldText(p.script);
  if (script.size() > kAdfFileScriptMaxBytes) {
    ShowFilesMessage(ui, ids::kAdfBufferOverflow);
    return false;
  }
  std::memcpy(form.data() + kAdfScriptOffset, script.data(), script.size());
  return true;
}

// Mode 1. Leaves p unchanged and returns false when the counts do not fit
// its text.
template <class P>
bool DecodeFileForm(const ADF_FILE_IMAGE& form, P& p) {
  std::string others;
  int fixed[std::size(kFixedSeparators)] = {};
  for (size_t at = kAdfSeparatorOffset; at < kAdfSeparatorEnd; at += 2) {
    Entry e = GetEntry(form.data() + at, ByteOrder::HighFirst);
    if (e.high == 0 && e.low == 0) break;
    if (e.high != 0) {
      others += static_cast<char>(e.high);
      if (e.low != 0) others += static_cast<char>(e.low);
      continue;
    }
    // The first of each fixed separator sets its switch; repeats are kept
    // as further characters.
    size_t s = 0;
    while (s < std::size(kFixedSeparators) && !(e.low == kFixedSeparators[s] && fixed[s] == 0)) ++s;
    if (s < std::size(kFixedSeparators))
      fixed[s] = 1;
    else
      others += static_cast<char>(e.low);
  }

  std::string counts;
  for (size_t at = kAdfFieldCountOffset; at < kAdfFieldCountEnd; at += 2) {
    Entry e = GetEntry(form.data() + at, ByteOrder::HighFirst);
    if (e.high == 0 && e.low == 0) break;
    if (!counts.empty()) counts += ',';
    counts += std::to_string(e.high * 256 + e.low);
  }
  if (counts.size() >= sizeof p.fieldCounts || others.size() >= sizeof p.sepOthers) return false;

  const uint8_t flags = form[kAdfFlagsOffset];
  p.countUnit = (flags & kAdfFlagCountBytes) ? 1 : 0;
  p.separateByChars = (flags & kAdfFlagSeparateByChars) ? 1 : 0;
  // Only the further characters start afresh; a switch the form does not
  // name keeps the value it had.
  for (size_t s = 0; s < std::size(kFixedSeparators); ++s)
    if (fixed[s]) *FixedFlag(p, s) = 1;
  SetFieldText(p.sepOthers, others);
  SetFieldText(p.fieldCounts, counts);
  const auto* script = reinterpret_cast<const char*>(form.data() + kAdfScriptOffset);
  SetFieldText(p.script, std::string_view(script, strnlen(script, form.size() - kAdfScriptOffset)));
  return true;
}

}  // namespace tarnel::adf_detail
