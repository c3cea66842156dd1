/*
 * Gives display names for codes from three tables: fixed control names, generated character and
 * hex names, and key names from the string table. Codes out of range get an empty text instead of
 * an error.
 */
#include "settings/core/vocab/char_names.h"

#include <cstdio>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"

namespace tarnel {
namespace {

constexpr const char* kControlNames[33] = {
    "NULL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",   "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN",  "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP"};

struct NameTables {
  // Row 0, code 32, is left unfilled because ControlCharName answers that code with "SP" from
  // kControlNames. "A" (65) sits in row 33.
  char printable[95][2];  // 32..126
  char extended[128][3];  // "%02X"
  NameTables() {
    for (int c = 33; c < 127; ++c)
      printable[c - 32][0] = static_cast<char>(c), printable[c - 32][1] = 0;
    for (int c = 128; c < 256; ++c) std::snprintf(extended[c - 128], 3, "%02X", c);
  }
};

const NameTables& Names() {
  static const NameTables tables;
  return tables;
}

std::array<std::string, 128>& SpecificNames() {
  static std::array<std::string, 128> names;
  return names;
}

}  // namespace

const char* ControlCharName(int code) {
  if (code < 0 || code > 127) return "";
  if (code <= 32) return kControlNames[code];
  if (code == 127) return "DEL";
  return Names().printable[code - 32];
}

const char* ExtendedCharName(int code) {
  if (code < 128 || code > 255) return "";
  return Names().extended[code - 128];
}

void InitSpecificCharNames() {
  auto& names = SpecificNames();
  for (auto& n : names) n.clear();
  names[228 - 128] = LoadResString(ids::kBackSpace);
  names[229 - 128] = LoadResString(ids::kHome);
  names[230 - 128] = LoadResString(ids::kEnd);
  // Relies on the string ids from kLeftShift on being consecutive in code order: 231 takes
  // kLeftShift itself, 253 takes kLeftShift + 22.
  for (int code = 231; code <= kLastSpecificKey; ++code)
    names[code - 128] = LoadResString(ids::kLeftShift + (code - 231));
}

const std::string& SpecificCharName(int code) {
  static const std::string empty;
  if (code < 128 || code > 255) return empty;
  auto& names = SpecificNames();
  // An empty BackSpace name marks the table as not yet loaded. The returned reference points into
  // the shared table, so a later InitSpecificCharNames changes its text.
  if (names[228 - 128].empty()) InitSpecificCharNames();
  return names[code - 128];
}

}  // namespace tarnel
