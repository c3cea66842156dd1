#pragma once
// The keyboard form of the header (aux 0) or terminator (aux 1): a preset
// nibble, 14 for user-defined, and four user characters. The USB keyboard
// and the data-format groups carry it at different bytes.
#include <cstdint>

#include "settings/core/image/codec_rows.h"

namespace tarnel {

struct KeyboardForm {
  int32_t& preset;
  int32_t& user;
  CHAR_CELL* chars;
};
KeyboardForm KeyboardFormOf(SETTINGS& s, int which);

// The four bytes the charger's copy of a form sends (image bytes 418-421 or
// 426-429): a user-defined form's characters up to its end, 0xFF after
// them; a preset's sequence.
void CradleBytesOfKeyboardForm(const KeyboardForm& form, uint8_t out[4]);
// The form those bytes read back as: a preset's sequence gives the preset,
// any other a user-defined form of the characters before the first 0xFF.
void KeyboardFormOfCradleBytes(const KeyboardForm& form, const uint8_t bytes[4]);
// Through the charger the block keeps the form only as those bytes: the
// form becomes what they read back as, so that everything else written of
// it (the nibble, the user characters, the count) is what a read keeps.
void SettleKeyboardFormForCradle(SETTINGS& s, int which);

// Preset nibble at the row's byte and mask.
void KeyboardNibbleRow(CodecRun& run, const Row& row);
// The header's (which 0) or terminator's (1) nibble of byte 37, naming the
// preset and the user-defined switch it converts, so that a model whose
// block has no place for them shows them as not kept.
constexpr Row KeyboardNibble(int which) {
  if (which == 0)
    return Custom(37, 0xF0, KeyboardNibbleRow, TARNEL_FIELD(HeadTerm.keyboardHeader))
        .alsoConverting(TARNEL_FIELD(HeadTerm.keyboardHeaderUser))
        .param(0);
  return Custom(37, 0x0F, KeyboardNibbleRow, TARNEL_FIELD(HeadTerm.keyboardTerminator))
      .alsoConverting(TARNEL_FIELD(HeadTerm.keyboardTerminatorUser))
      .param(1);
}
// The nibble of a form whose user characters have no place in the block:
// the preset alone. Writing never says user-defined (the reader would send
// other bytes), reading takes a user-defined nibble as the first preset.
void KeyboardPresetNibbleRow(CodecRun& run, const Row& row);
constexpr Row KeyboardPresetNibble(int which) {
  if (which == 0)
    return Custom(37, 0xF0, KeyboardPresetNibbleRow, TARNEL_FIELD(HeadTerm.keyboardHeader))
        .param(0);
  return Custom(37, 0x0F, KeyboardPresetNibbleRow, TARNEL_FIELD(HeadTerm.keyboardTerminator))
      .param(1);
}
// Four user-defined characters; reading fills them up to the first 0 byte.
void KeyboardCharsRow(CodecRun& run, const Row& row);
// The header's (which 0) or terminator's (1) four user characters at
// `byte`, naming the cells, so that a model whose block has no place for
// them shows them as not kept.
constexpr Row KeyboardChars(int which, uint16_t byte) {
  if (which == 0)
    return Custom(byte, 0xFF, KeyboardCharsRow, TARNEL_FIELD(HeadTerm.keyboardHeaderChars[0].code))
        .span(4)
        .param(0);
  return Custom(byte, 0xFF, KeyboardCharsRow,
                TARNEL_FIELD(HeadTerm.keyboardTerminatorChars[0].code))
      .span(4)
      .param(1);
}

}  // namespace tarnel
