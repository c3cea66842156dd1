#pragma once
// The rows of shared converters that another family's form reuses around
// the rows it drops, moves or re-gates. Sizes are part of the declaration so
// that a changed table shows up where the forms cut it.
#include "settings/core/image/codec_rows.h"

namespace tarnel {

extern const Row kInterfaceCommonRows[1];
extern const Row kUsbKeyboardRows[14];
extern const Row kBluetoothLinkRows[31];
extern const Row kRemoteWakeupRows[2];
extern const Row kReconnectRows[1];
extern const Row kUpcEanRows[16];
extern const Row kCode39Rows[10];
extern const Row kQrCodeRows[11];
extern const Row kUoUsbHidRows[7];
extern const Row kSpUsbRows[18];
extern const Row kDecodeLevelRows[5];
extern const Row kDecodeOptionRows[14];
extern const Row kDecodeCountRows[2];
extern const Row kTriggerAfterCutRows[1];

// Point scanning at byte 71 bits 0x0C and the second mode at byte 74 bit
// 0x40; aux 1 writes byte 74 on every model, aux 0 only with the second mode.
void MarkerPosRow(CodecRun& run, const Row& row);
void OwnMarkerMode2(uint8_t* owned, int size, const ParamImageEnv& env);

// The Bluetooth communication mode at byte 17 bits 0xE8.
void CommModeRow(CodecRun& run, const Row& row);

// The 16 bytes from the line byte, cleared before the Bluetooth link is
// written, and their place in the owned map.
void ClearLineRow(CodecRun& run, const Row& row);
void OwnLine(uint8_t* owned, int size, const ParamImageEnv& env);

}  // namespace tarnel
