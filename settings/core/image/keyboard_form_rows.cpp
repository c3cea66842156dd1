/*
 * Converts the keyboard header and terminator between the record and two image forms: a preset
 * nibble with separate user characters, and the charger's four bytes. The functions work through
 * KeyboardForm, whose references lead into the record, so assigning to a form changes the
 * settings. On reading, the nibble row must run before the characters row, which looks at the user
 * switch it sets.
 */
#include "settings/core/image/keyboard_form_rows.h"

#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"

namespace tarnel {
namespace {
constexpr int32_t kUserNibble = 14;
}  // namespace

KeyboardForm KeyboardFormOf(SETTINGS& s, int which) {
  if (which == 0)
    return {s.HeadTerm.keyboardHeader, s.HeadTerm.keyboardHeaderUser,
            s.HeadTerm.keyboardHeaderChars};
  return {s.HeadTerm.keyboardTerminator, s.HeadTerm.keyboardTerminatorUser,
          s.HeadTerm.keyboardTerminatorChars};
}

void CradleBytesOfKeyboardForm(const KeyboardForm& form, uint8_t out[4]) {
  if (form.user != 1) return HeaderPresetBytes(form.preset, out);
  const int n = CountCellsBeforeEnd(form.chars, 4);
  // Two characters 'A' and 'B' give 0x41, 0x42, 0xFF, 0xFF.
  for (int i = 0; i < 4; ++i) out[i] = i < n ? CellToByte(form.chars[i]) : 0xFF;
}

void KeyboardFormOfCradleBytes(const KeyboardForm& form, const uint8_t bytes[4]) {
  // Presets are tried first, so a user-defined form that spells a preset's sequence comes back as
  // that preset.
  const int preset = HeaderPresetOfBytes(bytes);
  if (preset >= 0) {
    form.preset = preset;
    form.user = 0;
    return;
  }
  form.preset = 0;
  form.user = 1;
  ClearCells(form.chars, 4, kCellEnd);
  for (int i = 0; i < 4 && bytes[i] != 0xFF; ++i) CellFromByte(form.chars[i], bytes[i]);
}

void SettleKeyboardFormForCradle(SETTINGS& s, int which) {
  const KeyboardForm form = KeyboardFormOf(s, which);
  uint8_t bytes[4];
  CradleBytesOfKeyboardForm(form, bytes);
  KeyboardFormOfCradleBytes(form, bytes);
}

void KeyboardNibbleRow(CodecRun& run, const Row& row) {
  KeyboardForm f = KeyboardFormOf(run.s, row.aux);
  if (run.writing()) {
    // A preset outside 0 to 13 is written as 0, which keeps it from being read as the user-defined
    // mark 14.
    ImgPut(run, row.byte, row.mask,
           f.user == 1 ? kUserNibble : (f.preset >= 0 && f.preset < 14 ? f.preset : 0));
    return;
  }
  if (!run.at(row.byte)) return;
  const int32_t v = ImgGet(run, row.byte, row.mask);
  // A 14 reads as user-defined with preset 0; a 15 gives preset 0 with the user switch off.
  f.user = v == kUserNibble ? 1 : 0;
  f.preset = (v >= 0 && v < 14) ? v : 0;
}

void KeyboardPresetNibbleRow(CodecRun& run, const Row& row) {
  KeyboardForm f = KeyboardFormOf(run.s, row.aux);
  if (run.writing()) {
    ImgPut(run, row.byte, row.mask, f.preset >= 0 && f.preset < 14 ? f.preset : 0);
    return;
  }
  if (!run.at(row.byte)) return;
  const int32_t v = ImgGet(run, row.byte, row.mask);
  f.user = 0;
  f.preset = (v >= 0 && v < 14) ? v : 0;
}

void KeyboardCharsRow(CodecRun& run, const Row& row) {
  KeyboardForm f = KeyboardFormOf(run.s, row.aux);
  const int n = RowByte(run, row);
  if (n < 0) return;
  if (run.writing()) {
    // For a preset form the four bytes are left as they are.
    if (f.user == 1) CellsToBytes(f.chars, 4, run.image + n);
    return;
  }
  // The header's row clears the cells of both forms, so it must be read before the terminator's
  // row or it would erase what that row filled.
  if (row.aux == 0) {
    ClearCells(run.s.HeadTerm.keyboardHeaderChars, 4, kCellEmpty);
    ClearCells(run.s.HeadTerm.keyboardTerminatorChars, 4, kCellEmpty);
  }
  if (f.user != 1) return;
  ClearCells(f.chars, 4, kCellEnd);
  for (int i = 0; i < 4 && run.image[n + i] != 0; ++i) CellFromByte(f.chars[i], run.image[n + i]);
}

}  // namespace tarnel
