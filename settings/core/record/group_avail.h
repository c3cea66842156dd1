#pragma once
// Availability bytes of each group (1 = the applied model offers the feature),
// set from the model definition file; pages and the codec only read them.
#include <cstdint>

namespace tarnel {

struct SerialAvail {
};

struct KeyboardAvail {
};

struct BluetoothAvail {
};

struct UpceanAvail {
};

struct UpceanAddonAvail {
};

struct Code128Avail {
};

struct Ean128Avail {
};

struct ISBT128Avail {
};

struct CodabarAvail {
};

struct Code39Avail {
};

struct InterleavedAvail {
};

struct StandardAvail {
};

struct RssAvail {
};

struct CompositeAvail {
};

struct Code93Avail {
};

struct OcrAvail {
};

struct QrCodeAvail {
};

struct PdfAvail {
};

struct DataMatrixAvail {
};

struct MaxiCodeAvail {
};

struct oLVAvail {
};

struct AztecAvail {
};

struct TessikCodeAvail {
};

struct StackedAvail {
};

struct BarCodeRdrModeAvail {
};

struct WbReversalAvail {
};

struct FrReversalAvail {
};

struct DirRestrictAvail {
};

struct MarkerPosAvail {
};

struct ReadTargetAvail {
};

struct TchAndGoAvail {
};

struct PreProcessAvail {
};

struct MltCodeReadAvail {
};

struct TrigerAvail {
};

struct MagickeyAvail {
};

struct BlvAvail {
};

struct LightAvail {
};

struct BatteryAvail {
};

struct OutPutAvail {
};

struct ConsCurrentAvail {
};

struct VoltageAvail {
};

struct PsfixAvail {
};

struct HeadTermAvail {
};

struct MarkdigAvail {
};

struct FmtstackedAvail {
};

struct GtinAvail {
};

struct ScannerIdAvail {
};

struct CodeInfoAvail {
};

struct DatacmpAvail {
};

struct AdfAvail {
};

struct PelluxAvail {
};

struct DecodeAvail {
};

struct Read2preventAvail {
};

struct ExpsrCtrlAvail {
};

struct DebuginfOutAvail {
};

struct ReadingTimeAvail {
};

struct AutoSenseLevelAvail {
};

struct OptionAvail {
};

struct SpUsbAvail {
};

struct TecAvail {
};

struct UoSerialAvail {
};

struct UoUsbserialAvail {
};

struct UoUsbhidAvail {
};

struct UoBluetoothAvail {
};

struct UoHeadTermAvail {
};

struct ImgCaptureAvail {
};

struct DcdTestModeAvail {
};

struct SoundDLAvail {
};

struct MenuAvail {
};

struct HeadAvail {
};

}  // namespace tarnel
