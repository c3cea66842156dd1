/*
 * Moves one masked field between an image byte and a value byte, refusing bad arguments before
 * anything is stored.
 */
#include "settings/core/image/bit_field.h"

namespace tarnel {

bool ConvertBitField(uint8_t* imageByte, uint8_t* valueByte, int direction, uint8_t mask) {
  if (mask == 0 || imageByte == nullptr || valueByte == nullptr) return false;
  const int shift = MaskShift(mask);
  switch (direction) {
    case kDirWrite:
    case kDirWriteAdf: {
      // A value the field cannot hold is refused, never cut to fit.
      if (*valueByte > MaskMax(mask)) return false;
      // With mask 0x06 and value 2 the shift is 1 and the bits are 0x04, so an image byte of 0xFF
      // becomes 0xFD.
      const uint8_t bits = static_cast<uint8_t>((*valueByte << shift) & mask);
      *imageByte = static_cast<uint8_t>((*imageByte & ~mask) | bits);
      return true;
    }
    case kDirRead:
      *valueByte = static_cast<uint8_t>((*imageByte & mask) >> shift);
      return true;
    default:
      return false;
  }
}

}  // namespace tarnel
