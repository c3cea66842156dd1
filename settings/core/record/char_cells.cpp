/*
 * Builds, compares and converts arrays of cells, each pairing a code with a display name. The code
 * is the data: comparing and converting back to bytes read nothing else, while the name is looked
 * up from it. A specific key's name also depends on whether its transfer is on, so when that
 * changes, UpdateSpecificCharCellTexts has to run to bring stored names in line.
 */
#include "settings/core/record/char_cells.h"

#include <algorithm>
#include <cstring>

#include "settings/core/family_profile.h"
#include "settings/core/vocab/char_names.h"

namespace tarnel {
namespace {

void SetCell(CHAR_CELL& cell, std::string_view text, int32_t code) {
  SetCellText(cell, text);
  cell.code = code;
}

const char* PlainName(int code) {
  return code < 128 ? ControlCharName(code) : ExtendedCharName(code);
}

}  // namespace

void SetCellText(CHAR_CELL& cell, std::string_view text) {
  // One byte is held back for the terminator: a 15-byte text is cut to 11, and the fill below
  // still zeroes the twelfth.
  size_t n = std::min(text.size(), sizeof cell.text - 1);
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (n > 0) std::memcpy(cell.text, text.data(), n);
  std::memset(cell.text + n, 0, sizeof cell.text - n);
}

bool ClearCharCells(CHAR_CELL* cells, int count) {
  for (int i = 0; i < count; ++i) SetCell(cells[i], {}, kCellEnd);
  return true;
}

bool ClearCharCellsEmpty(CHAR_CELL* cells, int count) {
  for (int i = 0; i < count; ++i) SetCell(cells[i], {}, kCellEmpty);
  return true;
}

int CountCharCells(const CHAR_CELL* cells, int capacity) {
  int n = 0;
  while (n < capacity && cells[n].code != kCellEnd) ++n;
  return n;
}

bool CompareCharCells(const CHAR_CELL* a, const CHAR_CELL* b, int count) {
  for (int i = 0; i < count; ++i) {
    if (a[i].code != b[i].code) return false;
    // The codes were just found equal, so both strings end here; leftovers behind the end do not
    // count.
    if (a[i].code == kCellEnd) return true;
  }
  return true;
}

void BytesToCharCells(const SETTINGS& s, CHAR_CELL* cells, int count, const uint8_t* bytes) {
  // Needed because 0xFF bytes are skipped below and must leave an empty cell behind.
  ClearCharCellsEmpty(cells, count);
  // This conversion never offers BackSpace (228), whatever the model.
  const int first = s.Head.availSpkeyHe == 1 ? 229 : 231;
  const bool transferOn = IsSpecificTransferOn(s);
  for (int i = 0; i < count; ++i) {
    int code = bytes[i];
    if (code == 0xFF) continue;
    SetCell(cells[i], PlainName(code), code);
    if (transferOn && code >= first && code <= kLastSpecificKey)
      SetCellText(cells[i], SpecificCharName(code));
  }
}

// Each pass overwrites one cleared cell, so with a count of 5 all five hold byte codes and none
// keeps 256.
bool BytesToCharCellsEx(CHAR_CELL* cells, int count, const uint8_t* bytes, bool specificNames) {
  ClearCharCells(cells, count);
  for (int i = 0; i < count; ++i) {
    int code = bytes[i];
    if (code < 128)
      SetCell(cells[i], ControlCharName(code), code);
    else
      SetCell(cells[i], specificNames ? SpecificCharName(code) : ExtendedCharName(code), code);
  }
  return true;
}

// Codes 65, 257, 256 with a count of 5 give 65, 0, 0, 0, 0, so a written NUL looks the same as the
// padding.
bool CharCellsToBytes(const CHAR_CELL* cells, int count, uint8_t* bytes) {
  int i = 0;
  for (; i < count && cells[i].code != kCellEnd; ++i)
    bytes[i] = cells[i].code == kCellNul ? 0 : static_cast<uint8_t>(cells[i].code & 0xFF);
  for (; i < count; ++i) bytes[i] = 0;
  return true;
}

// Either box is enough, whatever the interface type; IsSpecificCharEnabled instead looks at the
// box of the selected interface.
bool IsSpecificTransferOn(const SETTINGS& s) {
  return (s.Keyboard.specialKeyTransfer == 1 || s.Bluetooth.specialKeyTransfer == 1) &&
         s.Bluetooth.profile == 1;
}

int FirstCodePageSpecificCode(const SETTINGS& s) { return s.Head.availSpkeyHe == 1 ? 229 : 231; }

int FirstSpecificCode(const FamilyProfile& family, const SETTINGS& s) {
  // Family and model must both offer the key before the range starts at 228.
  if (family.hasBackSpaceKey && s.Head.availSpkeyBs == 1) return 228;
  return FirstCodePageSpecificCode(s);
}

bool IsSpecificCharAvailable(const SETTINGS& s) {
  if (s.Head.attachedCradle != 0) return s.Head.viaCradle != 1 && s.Bluetooth.profile == 1;
  switch (s.Head.interfaceType) {
    case 0:
      return s.Bluetooth.profile == 1 && s.Keyboard.availSpecific == 1;
    case 2:
      return s.Bluetooth.profile == 1 && s.Bluetooth.availSpecific == 1;
    default:
      return false;
  }
}

bool IsSpecificCharEnabled(const SETTINGS& s) {
  if (s.Head.attachedCradle != 0) {
    // This answers true without asking for the profile or the box, while IsSpecificCharAvailable
    // answers false for the same state, so enabled does not imply available.
    if (s.Head.viaCradle == 1) return true;
    return s.Bluetooth.profile == 1 && s.Bluetooth.specialKeyTransfer == 1;
  }
  switch (s.Head.interfaceType) {
    case 0:
      return s.Bluetooth.profile == 1 && s.Keyboard.availSpecific == 1 &&
             s.Keyboard.specialKeyTransfer == 1;
    case 2:
      return s.Bluetooth.profile == 1 && s.Bluetooth.availSpecific == 1 &&
             s.Bluetooth.specialKeyTransfer == 1;
    default:
      return false;
  }
}

void UpdateSpecificCharCellTexts(const FamilyProfile& family, const SETTINGS& s, CHAR_CELL* cells,
                                 int count) {
  const int first = FirstSpecificCode(family, s);
  const bool transferOn = IsSpecificTransferOn(s);
  for (int i = 0; i < count; ++i) {
    int code = cells[i].code;
    // Codes stay untouched and cells outside the range, such as 255 to 257, keep their text, so
    // repeated calls are harmless.
    if (code < first || code > kLastSpecificKey) continue;
    SetCellText(cells[i], transferOn ? std::string_view(SpecificCharName(code))
                                     : std::string_view(ExtendedCharName(code)));
  }
}

}  // namespace tarnel
