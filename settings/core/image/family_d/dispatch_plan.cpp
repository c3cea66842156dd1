// The family-D dispatcher: the group converters in their fixed order with
// the availability gates they run under. Where two steps write the same bits
// the later one's value stands, so the order is part of the format.
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/group_converters.h"

namespace tarnel {
namespace {

// Holds for interface types 0 and 1, so despite its name the gate also opens for a USB reader. A
// reader with type 0 and availKey 1 therefore runs the serial line step and then the USB keyboard
// step, and the keyboard step's value stands on bits both write. Type 2, the Bluetooth link, skips
// both.
constexpr GateFn kSerialLine = TARNEL_GATE(s.Head.interfaceType == 0 || s.Head.interfaceType == 1);
// The same test as HasCradle, which guards PrepareCradleFields and DeriveCradleFields. The two
// conditions must change together, or the adapter steps would run on fields that were not
// prepared. The early USB-HID and USB-COM steps repeat this test inline and add the adapter's host
// interface, so exactly one of them passes for a cradle reader: host interface 3 takes HID, any
// other value COM.
constexpr GateFn kBluetoothCradle =
    TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.attachedCradle != 0);

// An entry without a gate runs for every model. The adapter converters stand here twice: early
// under the cradle test, where HID and COM exclude each other, and near the end under availUo,
// where both run. A reader that meets both conditions passes through them twice, so neither group
// is a spare copy. The adapter's header and terminator step comes after kConvertHeaderTerminator,
// so its strings must already carry the keyboard form, which CarryKeyboardForms sees to. Some
// gates are wider than their converter's name: a model with only a two-digit add-on still runs the
// UPC/EAN step before the add-on step.
const Step kFamilyDPlan[] = {
    {&kConvertInterfaceCommon},
    {&kConvertSerialLine, kSerialLine},
    {&kConvertUsbKeyboard, TARNEL_GATE(s.Head.interfaceType == 0 && s.Head.availKey == 1)},
    {&kConvertUoInterface, kBluetoothCradle},
    {&kConvertUoUsbHid, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.attachedCradle != 0 &&
                                    Uo41HostInterface(s) == 3)},
    {&kConvertUoUsbCom, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.attachedCradle != 0 &&
                                    Uo41HostInterface(s) != 3)},
    {&kConvertBluetooth, TARNEL_GATE(s.Head.interfaceType == 2)},
    {&kConvertRemoteWakeup, TARNEL_IS1(Serial.availRemoteWakeup)},
    {&kConvertReconnect, TARNEL_IS1(Serial.availReconnect)},
    {&kConvertCommandResponse, TARNEL_IS1(Serial.availCmdresex)},
    {&kConvertOcr,
     TARNEL_GATE(s.Head.availOcr != 0 && (s.Ocr.availIsbn == 1 || s.Ocr.availT == 1))},
    {&kConvertOcrPassport, TARNEL_GATE(s.Head.availOcr != 0 && s.Ocr.availPassport == 1)},
    {&kConvertUpcEan,
     TARNEL_GATE(s.Upcean.availReadUpcean == 1 || s.Upcean.availReadUpce == 1 ||
                 s.Upcean.availReadEan8 == 1 || s.UpceanAddon.availReadAddon2 == 1 ||
                 s.UpceanAddon.availReadAddon5 == 1)},
    {&kConvertUpcEanAddon,
     TARNEL_GATE(s.UpceanAddon.availReadAddon2 == 1 || s.UpceanAddon.availReadAddon5 == 1)},
    {&kConvertCode128, TARNEL_GATE(s.Code128.availRead == 1 || s.Ean128.availRead == 1)},
    {&kConvertIsbt128, TARNEL_IS1(ISBT128.availRead)},
    {&kConvertCodabar, TARNEL_IS1(Codabar.availRead)},
    {&kConvertCode39, TARNEL_IS1(Code39.availRead)},
    {&kConvertInterleaved, TARNEL_IS1(Interleaved.availRead)},
    {&kConvertStandard, TARNEL_IS1(Standard.availRead)},
    {&kConvertCode93, TARNEL_NZ(Head.availCode93Plus)},
    {&kConvertGs1DataBar},
    {&kConvertComposite, TARNEL_IS1(Composite.availRead)},
    {&kConvertQrCode, TARNEL_GATE(s.QrCode.availRead == 1 || s.QrCode.availReadMicro == 1)},
    {&kConvertPdf417, TARNEL_GATE(s.Pdf.availRead == 1 || s.Pdf.availMicropdf == 1)},
    {&kConvertDataMatrix,
     TARNEL_GATE(s.DataMatrix.availReadSquare == 1 || s.DataMatrix.availReadRect == 1 ||
                 s.DataMatrix.availMultiread == 1)},
    {&kConvertMaxiCode, TARNEL_IS1(MaxiCode.availRead)},
    {&kConvertOlv, TARNEL_GATE(s.oLV.availSquareRead == 1 || s.oLV.availRectRead == 1)},
    {&kConvertAztec, TARNEL_GATE(s.Aztec.availFullRead == 1 || s.Aztec.availCompactRead == 1)},
    {&kConvertTessikCode, TARNEL_IS1(TessikCode.availRead)},
    {&kConvertWbReversal, TARNEL_IS1(WbReversal.availRead)},
    {&kConvertFrReversal, TARNEL_IS1(FrReversal.availRead)},
    {&kConvertDirRestrict, TARNEL_IS1(DirRestrict.availMode)},
    {&kConvertStacked, TARNEL_IS1(Stacked.availRead)},
    {&kConvertBarCodeRdrMode, TARNEL_IS1(BarCodeRdrMode.availRead)},
    {&kConvertMarkerPos, TARNEL_IS1(MarkerPos.availRead)},
    {&kConvertReadTarget, TARNEL_IS1(ReadTarget.availRead)},
    {&kConvertTouchAndGo, TARNEL_IS1(TchAndGo.availRead)},
    {&kConvertPreProcess, TARNEL_IS1(PreProcess.availMode)},
    {&kConvertRead2prevent, TARNEL_IS1(Read2prevent.availCardResetTime)},
    {&kConvertTrigger, TARNEL_IS1(Triger.availMode)},
    {&kConvertCodeLevel, TARNEL_IS1(Triger.availCodelv)},
    {&kConvertMagicKey, TARNEL_IS1(Magickey.availMagicKeycontorl)},
    {&kConvertBuzzerLedVibrator, TARNEL_IS1(Blv.availRead)},
    {&kConvertBattery, TARNEL_IS1(Battery.availMode)},
    {&kConvertLight, TARNEL_IS1(Light.availMode)},
    {&kConvertOutputSignal, TARNEL_IS1(OutPut.availRead)},
    {&kConvertConsCurrent, TARNEL_IS1(ConsCurrent.availMode)},
    {&kConvertVoltage, TARNEL_IS1(Voltage.availRead)},
    {&kConvertPrefixSuffix, TARNEL_GATE(s.Psfix.availPrefix == 1 || s.Psfix.availSuffix == 1)},
    {&kConvertHeaderTerminator},
    {&kConvertCodeMarks},
    {&kConvertScannerIdMode, TARNEL_IS1(ScannerId.availScanMode)},
    {&kConvertFmtStacked, TARNEL_IS1(Fmtstacked.availStformat)},
    {&kConvertGtin, TARNEL_IS1(Gtin.availRead)},
    {&kConvertCodeInfo, TARNEL_IS1(CodeInfo.availMode)},
    {&kConvertDataCompare, TARNEL_IS1(Datacmp.availMode)},
    {&kConvertAdfRules, TARNEL_IS1(Adf.availMode)},
    {&kConvertDecode},
    {&kConvertOptionBits, TARNEL_IS1(Option.availMode)},
    {&kConvertSpUsb, TARNEL_IS1(SpUsb.availMode)},
    {&kConvertExposure},
    {&kConvertDebugInfo},
    {&kConvertReadingTime},
    {&kConvertAutoSenseLevel},
    {&kConvertTec, TARNEL_NZ(Tec.availMode)},
    {&kConvertUoInterface, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.availUo != 0)},
    {&kConvertUoSerial, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.availUo != 0)},
    {&kConvertUoUsbCom, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.availUo != 0)},
    {&kConvertUoUsbHid, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.availUo != 0)},
    {&kConvertUoBluetooth, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.availUo != 0)},
    {&kConvertUoHeadTerm, TARNEL_GATE(s.Head.interfaceType == 2 && s.Head.availUo != 0)},
    {&kConvertMenu, TARNEL_NZ(Menu.availMenuset)},
    {&kConvertMultiCodeRead, TARNEL_NZ(MltCodeRead.availMode)},
    {&kConvertSpecificInterfaceKind},
    {&kConvertIndividualInverse},
};

}  // namespace

// The object is built on the first call, not at program start, so FamilyDProfile() is not needed
// during static initialisation of other source files.
const ImageFamily& FamilyDImage() {
  // The two hooks have the same signature, so swapping them would still compile: the preparing one
  // comes first, the deriving one second. They mirror each other. With viaCradle set and profile
  // 1, preparing sets connectionDevice to 0 and the host interface to 3; deriving turns these back
  // into viaCradle 1 and profile 1. Profile 0 travels as host interface 2.
  static const ImageFamily family{FamilyDProfile().paramImageLines, kFamilyDPlan,
                                  PrepareCradleFields, DeriveCradleFields};
  // Each call returns the same constant object, which lives until the program ends, so callers may
  // keep the reference.
  return family;
}

}  // namespace tarnel
