#pragma once
// The one bit-field primitive of the parameter image and the ADF block.
#include <cstdint>

namespace tarnel {

// Directions of the image codecs: 0 (and 2, used by the ADF block codec)
// write the value into the image byte, 1 reads the image byte into the value.
inline constexpr int kDirWrite = 0;
inline constexpr int kDirRead = 1;
inline constexpr int kDirWriteAdf = 2;

// Moves the field `mask` of *imageByte to or from *valueByte. The value is
// shifted to the mask's lowest set bit and only the field's bits change.
// Returns false (and changes nothing) for a value the field cannot hold, any
// other direction or a zero mask.
bool ConvertBitField(uint8_t* imageByte, uint8_t* valueByte, int direction, uint8_t mask);

// Position of the lowest set bit of a non-zero mask.
constexpr int MaskShift(uint8_t mask) {
  int shift = 0;
  while (shift < 8 && !(mask & (1u << shift))) ++shift;
  return shift;
}

// Largest value a field of this mask can hold.
constexpr uint32_t MaskMax(uint8_t mask) { return mask == 0 ? 0 : (mask >> MaskShift(mask)); }

}  // namespace tarnel
