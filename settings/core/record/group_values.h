#pragma once
// Setting values of each group of the settings record, in record order.
// Availability bytes of the groups are kept apart in group_avail.h.
#include <cstdint>

#include "settings/core/record/char_cell.h"

namespace tarnel {

struct SerialValues {
};

struct KeyboardValues {
  int32_t keyboardType;
  int32_t specialKeyTransfer;
};

struct BluetoothValues {
  int32_t profile;  // 1 keyboard (HID), 0 serial (SPP)
  int32_t connectKind;
  char connectData[kConnectDataChars];
  int32_t connectMethod;
  int32_t security;
  int32_t specialKeyTransfer;
};

struct UpceanValues {
};

struct UpceanAddonValues {
};

struct Code128Values {
};

struct Ean128Values {
};

struct ISBT128Values {
};

struct CodabarValues {
};

struct Code39Values {
};

struct InterleavedValues {
};

struct StandardValues {
};

struct RssValues {
};

struct CompositeValues {
};

struct Code93Values {
};

struct OcrValues {
};

struct QrCodeValues {
};

struct PdfValues {
};

struct DataMatrixValues {
};

struct MaxiCodeValues {
};

struct oLVValues {
};

struct AztecValues {
};

struct TessikCodeValues {
};

struct StackedValues {
  StackedLine line[3];
};

struct BarCodeRdrModeValues {
};

struct WbReversalValues {
};

struct FrReversalValues {
};

struct DirRestrictValues {
};

struct MarkerPosValues {
};

struct ReadTargetValues {
};

struct TchAndGoValues {
};

struct PreProcessValues {
};

struct MltCodeReadValues {
};

struct TrigerValues {
};

struct MagickeyValues {
  CHAR_CELL chars[10];
  int32_t readCode1;
  int32_t readCode2;
  int32_t codeRef3;
};

struct BlvValues {
};

struct LightValues {
};

struct BatteryValues {
};

struct OutPutValues {
};

struct ConsCurrentValues {
};

struct VoltageValues {
};

struct PsfixValues {
  CHAR_CELL prefix[8];
  int32_t prefixCount;
  CHAR_CELL suffix[8];
  int32_t suffixCount;
};

struct HeadTermValues {
};

struct MarkdigValues {
  CHAR_CELL codeMarks[kCodeMarkCells];
};

struct FmtstackedValues {
};

struct GtinValues {
};

struct ScannerIdValues {
};

struct CodeInfoValues {
};

struct DatacmpValues {
  int32_t presetCode;
  CHAR_CELL presetData[99];
  char presetFile[kPathChars];
};

struct AdfValues {
  CHAR_CELL searchChars[16];
  CHAR_CELL convertChars[16];
};

struct PelluxValues {
};

struct DecodeValues {
};

struct Read2preventValues {
};

struct ExpsrCtrlValues {
};

struct DebuginfOutValues {
};

struct ReadingTimeValues {
};

struct AutoSenseLevelValues {
};

struct OptionValues {
};

struct SpUsbValues {
};

struct TecValues {
};

struct UoSerialValues {
};

struct UoUsbserialValues {
};

struct UoUsbhidValues {
};

struct UoBluetoothValues {
};

struct UoHeadTermValues {
};

struct ImgCaptureValues {
};

struct DcdTestModeValues {
};

struct SoundDLValues {
};

struct MenuValues {
};

}  // namespace tarnel
