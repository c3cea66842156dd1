#pragma once
// Family A's vocabulary where it differs from the shared tables: its code
// letters (no ISBT 128 row, so OCR is row 20), the grouped UPC/EAN byte of
// the magic key and its own reader command texts. The baud lists, data bits,
// parity, stop bits and connection keywords are the shared ones.
#include <cstdint>
#include <span>

namespace tarnel {

// 21 letters, row 14 (Code 32) the byte 0xA1, row 20 (OCR) "O".
std::span<const uint8_t> CodeLettersA();
// The ADF rule offers rows 0..19 only, so its letter search stops before OCR.
inline constexpr int kAdfCodeRowsA = 20;
// The magic key's grouped "UPC/EAN" entry in place of "A".
inline constexpr uint8_t kMagicKeyUpcEanByteA = 0x81;

// Reader commands only family A sends.
inline constexpr const char* kVersionAssemblyQueryA = "VERASSY";
inline constexpr const char* kAssemblyTableWriteA = "ASSY_TBL_WRITE_";

}  // namespace tarnel
