/*
 * Joins each values struct with its availability struct by inheritance, so a setting and its
 * availability byte are reached through one member, as in s.ReadTarget.subject and
 * s.ReadTarget.availLcd. The two halves of a group must not share a field name, or access to it
 * becomes ambiguous. The record has no code of its own: InitSettings fills in the start values,
 * and inline helpers read fields that belong together, sometimes across groups. Some helpers hand
 * out references to single fields, so the type of such a field cannot change without them.
 */
#pragma once
// The settings record: every setting value of the applied model plus its
// availability bytes, one plain block copied whole by value.
#include <cstdint>
#include <type_traits>

#include "settings/core/record/family_a/groups_a.h"
#include "settings/core/record/group_avail.h"
#include "settings/core/record/group_values.h"

namespace tarnel {

// Nothing here has an initialiser, so a new local record is undefined until InitSettings has run;
// that leaves the names empty and the link at 1.
struct HeadValues {
  char machineName[kHeadNameChars];
  char rewriteName[kHeadRewriteChars];
  char cradleName[kHeadNameChars];
  char cradleRewriteName[kHeadRewriteChars];
  char cradleBtModuleName[kHeadNameChars];
  char cradleBtModuleRewriteName[kHeadRewriteChars];
  char helpName[kHeadRewriteChars];
  int32_t interfaceType;  // 0 USB, 1 RS-232C, 2 Bluetooth
  uint8_t attachedCradle;
  // Read together with the link fields before it: with interfaceType 2 and attachedCradle not 0, a
  // 1 here means the host is on the charger's USB side.
  uint8_t viaCradle;
  int32_t imageSizeType;
  int32_t scannerCommMode;
};

// A group is its values followed by its availability bytes.
template <typename Values, typename Avail>
struct Group : Values, Avail {};

struct SETTINGS {
  Group<HeadValues, HeadAvail> Head;
  Group<SerialValues, SerialAvail> Serial;
  Group<KeyboardValues, KeyboardAvail> Keyboard;
  Group<BluetoothValues, BluetoothAvail> Bluetooth;
  Group<UpceanValues, UpceanAvail> Upcean;
  Group<UpceanAddonValues, UpceanAddonAvail> UpceanAddon;
  Group<Code128Values, Code128Avail> Code128;
  Group<Ean128Values, Ean128Avail> Ean128;
  Group<ISBT128Values, ISBT128Avail> ISBT128;
  Group<CodabarValues, CodabarAvail> Codabar;
  Group<Code39Values, Code39Avail> Code39;
  Group<InterleavedValues, InterleavedAvail> Interleaved;
  Group<StandardValues, StandardAvail> Standard;
  Group<RssValues, RssAvail> Rss;
  Group<CompositeValues, CompositeAvail> Composite;
  Group<Code93Values, Code93Avail> Code93;
  Group<OcrValues, OcrAvail> Ocr;
  Group<QrCodeValues, QrCodeAvail> QrCode;
  Group<PdfValues, PdfAvail> Pdf;
  Group<DataMatrixValues, DataMatrixAvail> DataMatrix;
  Group<MaxiCodeValues, MaxiCodeAvail> MaxiCode;
  Group<oLVValues, oLVAvail> oLV;
  Group<AztecValues, AztecAvail> Aztec;
  Group<TessikCodeValues, TessikCodeAvail> TessikCode;
  Group<StackedValues, StackedAvail> Stacked;
  Group<BarCodeRdrModeValues, BarCodeRdrModeAvail> BarCodeRdrMode;
  Group<WbReversalValues, WbReversalAvail> WbReversal;
  Group<FrReversalValues, FrReversalAvail> FrReversal;
  Group<DirRestrictValues, DirRestrictAvail> DirRestrict;
  Group<MarkerPosValues, MarkerPosAvail> MarkerPos;
  // Where the LED decides the subject, Light.led 1 gives 0 (paper), and led 0 gives 2 (display) if
  // availLcd is 1, otherwise 0. Led 2 gives 1 (both), but with Light.availOnRead 1 it turns into
  // bits 3, and the subject stored here is used.
  Group<ReadTargetValues, ReadTargetAvail> ReadTarget;
  Group<TchAndGoValues, TchAndGoAvail> TchAndGo;
  Group<PreProcessValues, PreProcessAvail> PreProcess;
  Group<MltCodeReadValues, MltCodeReadAvail> MltCodeRead;
  Group<TrigerValues, TrigerAvail> Triger;
  Group<MagickeyValues, MagickeyAvail> Magickey;
  Group<BlvValues, BlvAvail> Blv;
  Group<LightValues, LightAvail> Light;
  Group<BatteryValues, BatteryAvail> Battery;
  Group<OutPutValues, OutPutAvail> OutPut;
  Group<ConsCurrentValues, ConsCurrentAvail> ConsCurrent;
  Group<VoltageValues, VoltageAvail> Voltage;
  Group<PsfixValues, PsfixAvail> Psfix;
  Group<HeadTermValues, HeadTermAvail> HeadTerm;
  Group<MarkdigValues, MarkdigAvail> Markdig;
  Group<FmtstackedValues, FmtstackedAvail> Fmtstacked;
  Group<GtinValues, GtinAvail> Gtin;
  Group<ScannerIdValues, ScannerIdAvail> ScannerId;
  Group<CodeInfoValues, CodeInfoAvail> CodeInfo;
  Group<DatacmpValues, DatacmpAvail> Datacmp;
  Group<AdfValues, AdfAvail> Adf;
  Group<PelluxValues, PelluxAvail> Pellux;
  Group<DecodeValues, DecodeAvail> Decode;
  Group<Read2preventValues, Read2preventAvail> Read2prevent;
  Group<ExpsrCtrlValues, ExpsrCtrlAvail> ExpsrCtrl;
  Group<DebuginfOutValues, DebuginfOutAvail> DebuginfOut;
  Group<ReadingTimeValues, ReadingTimeAvail> ReadingTime;
  Group<AutoSenseLevelValues, AutoSenseLevelAvail> AutoSenseLevel;
  Group<OptionValues, OptionAvail> Option;
  Group<SpUsbValues, SpUsbAvail> SpUsb;
  Group<TecValues, TecAvail> Tec;
  // hostInterface takes the values 0, 2 and 3, so it cannot serve as a plain index into three
  // entries.
  Group<UoSerialValues, UoSerialAvail> UoSerial;
  Group<UoUsbserialValues, UoUsbserialAvail> UoUsbserial;
  Group<UoUsbhidValues, UoUsbhidAvail> UoUsbhid;
  Group<UoBluetoothValues, UoBluetoothAvail> UoBluetooth;
  Group<UoHeadTermValues, UoHeadTermAvail> UoHeadTerm;
  Group<ImgCaptureValues, ImgCaptureAvail> ImgCapture;
  Group<DcdTestModeValues, DcdTestModeAvail> DcdTestMode;
  Group<SoundDLValues, SoundDLAvail> SoundDL;
  Group<MenuValues, MenuAvail> Menu;
  // Groups of family A's readers; the other families leave them at 0.
  Group<FilterValues, FilterAvail> Filter;
  Group<NoValues, ImageProcessAvail> ImageProcess;
  Group<DpmFilterValues, DpmFilterAvail> DpmFilter;
  Group<ADChangeValues, ADChangeAvail> ADChange;
  Group<ExpctrlValues, ExpctrlAvail> Expctrl;
  Group<BinaryValues, BinaryAvail> Binary;
  Group<DpmRdMdValues, DpmRdMdAvail> DpmRdMd;
  Group<ReadModeValues, ReadModeAvail> ReadMode;
  Group<HighSpeedValues, HighSpeedAvail> HighSpeed;
  Group<ExpandValues, ExpandAvail> Expand;
  Group<LightLEDValues, LightLEDAvail> LightLED;
  Group<ProLightValues, ProLightAvail> ProLight;
  // InitSettings clears the unscanned cells whatever the family is.
  Group<OutDataValues, OutDataAvail> OutData;
  Group<OutTerminalValues, NoAvail> OutTerminal;
  Group<rMQRValues, rMQRAvail> rMQR;
  Group<AutoSenseModeValues, NoAvail> AutoSenseMode;
  Group<PacketIntervalValues, NoAvail> PacketInterval;
  // Separate storage from ExpsrCtrl above, as DecodeA and TrigerA are from Decode and Triger; a
  // write to one does not reach the other.
  Group<ExpsrCtrlAValues, ExpsrCtrlAAvail> ExpsrCtrlA;
  Group<DecodeAValues, DecodeAAvail> DecodeA;
  Group<TrigerAValues, TrigerAAvail> TrigerA;
  Group<NoValues, FamilyAAvail> FamilyA;
  Group<InterfaceAValues, NoAvail> InterfaceA;
};

// InitSettings relies on this for its memset too. A std::string field would fail here; a raw
// pointer would still compile, but copies of the record would then share what it points to.
static_assert(std::is_trivially_copyable_v<SETTINGS>, "SETTINGS is copied as one block");

}  // namespace tarnel
