// The family-A dispatcher: its sections in their fixed order with the
// availability gates they run under. Where two steps write the same bits the
// later one's value stands, so the order is part of the format. The
// interface type and the keyboard, Bluetooth-HID and rMQR keys are the
// library's (its current record); every other gate reads the record
// converted.
#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/model/model_rules.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// Gates on the library's record (and, for the adapter, the record converted).
#define LIBRARY_GATE(expr) \
  (+[](const SETTINGS&, const SETTINGS& lib) { return static_cast<bool>(expr); })

constexpr LibraryGateFn kKeyboardAvailable = LIBRARY_GATE(lib.Head.availKey == 1);
constexpr LibraryGateFn kBluetoothHid =
    LIBRARY_GATE(lib.Head.interfaceType == 2 && lib.Serial.availBluetoothSspHid == 1);
constexpr LibraryGateFn kBluetooth = LIBRARY_GATE(lib.Head.interfaceType == 2);
// Neither RS-232C nor Bluetooth counts as USB.
constexpr LibraryGateFn kUsbKeyboard = LIBRARY_GATE(
    lib.Head.interfaceType != 1 && lib.Head.interfaceType != 2 && lib.Head.availKey == 1);
constexpr LibraryGateFn kRmqr = LIBRARY_GATE(lib.rMQR.availRead == 1);
constexpr LibraryGateFn kAdapter = [](const SETTINGS& s, const SETTINGS& lib) {
  return lib.Head.interfaceType == 2 && s.Head.availUo != 0;
};

// The reader-option group; its last three sections each have a page key.
constexpr GateFn kOptionGroup = TARNEL_NZ(FamilyA.availRssCmpsScrt);

// Step 50: the two top bits of byte 117 from the Special USB type, written
// only, after every section.
constexpr MapPair kUsbTypeBitsPairs[] = {{1, 2}, {2, 1}, {3, 1}, {4, 1}};
constexpr ValueMap kUsbTypeBitsMap{kUsbTypeBitsPairs, kLeave, 0};
const Row kUsbTypeBitsRows[] = {
    Mapped(117, 0xC0, kUsbTypeBitsMap, F(SpUsb.specificInterface)).writeOnly()};
const Converter kConvertUsbTypeBits{"UsbTypeBits", kUsbTypeBitsRows};

const Step kFamilyAPlan[] = {
    {&kConvertAUsbKind, nullptr, kKeyboardAvailable},  // 1
    {&kConvertSerialLine},                             // 2
    // 3: the interface sections by the interface type.
    {&kConvertAKeyboard, nullptr, kBluetoothHid},
    {&kConvertABluetooth, nullptr, kBluetooth},
    {&kConvertAKeyboard, nullptr, kUsbKeyboard},
    {&kConvertARemoteWakeupBit, nullptr, kUsbKeyboard},
    {&kConvertAReconnectBit, nullptr, kUsbKeyboard},
    {&kConvertAUpcEan},                                  // 4
    {&kConvertUpcEanAddon},                              // 5
    {&kConvertCode128},                                  // 6
    {&kConvertCodabar},                                  // 7
    {&kConvertACode39},                                  // 8
    {&kConvertInterleaved},                              // 9
    {&kConvertStandard, TARNEL_NZ(Standard.availRead)},  // 10
    {&kConvertAQr},                                      // 11
    {&kConvertPdf417},                                   // 12
    {&kConvertDataMatrix},                               // 13
    {&kConvertMaxiCode},                                 // 14
    {&kConvertAztec, TARNEL_GATE(s.Aztec.availFullRead == 1 || s.Aztec.availCompactRead == 1)},
    {&kConvertARmqr, nullptr, kRmqr},                           // 16
    {&kConvertAStacked},                                        // 17
    {&kConvertAHighSpeed},                                      // 18
    {&kConvertAWbReversal},                                     // 19
    {&kConvertAFrReversal},                                     // 20
    {&kConvertAExpand},                                         // 21
    {&kConvertDirRestrict, TARNEL_IS1(DirRestrict.availMode)},  // 22
    {&kConvertAMarkerPos},                                      // 23
    {&kConvertAImageProcess},                                   // 24
    {&kConvertAImageFilter},                                    // 25
    {&kConvertABinary},                                         // 26
    {&kConvertAExpctrl},                                        // 27
    {&kConvertADpmReadMode},                                    // 28
    {&kConvertAFilter, TARNEL_IS1(Filter.availRead)},           // 29
    {&kConvertAAdChange, TARNEL_IS1(ADChange.availRead)},       // 30
    {&kConvertATrigger},                                        // 31
    {&kConvertAReadMode, TARNEL_IS1(ReadMode.availRead)},       // 32
    {&kConvertALightLed, TARNEL_IS1(LightLED.availRead)},       // 33
    {&kConvertAOutput, TARNEL_IS1(OutPut.availRead)},           // 34
    {&kConvertAProLight,
     TARNEL_GATE(s.ProLight.availDoomlight == 1 || s.ProLight.availRinglight == 1)},  // 35
    {&kConvertADpmFilter, TARNEL_IS1(DpmFilter.availDpmfilter)},                      // 36
    {&kConvertConsCurrent},                                                           // 37
    {&kConvertAOutData, TARNEL_IS1(OutData.availRead)},                               // 38
    {&kConvertADataFormat},                                                           // 39
    {&kConvertAReadingControl},                                                       // 40
    {&kConvertAAdfRule},                                                              // 41
    {&kConvertScannerIdMode, TARNEL_NZ(ScannerId.availScanMode)},                     // 42
    // 43: the reader-option group, in its order.
    {&kConvertGs1DataBar, kOptionGroup},
    {&kConvertComposite, kOptionGroup},
    {&kConvertADecode, kOptionGroup},
    {&kConvertRead2prevent, kOptionGroup},
    {&kConvertAExposure, kOptionGroup},
    {&kConvertDebugInfo, kOptionGroup},
    {&kConvertReadingTime, kOptionGroup},
    {&kConvertAAutoSenseLevel, kOptionGroup},
    {&kConvertOptionBits, TARNEL_GATE(s.FamilyA.availRssCmpsScrt != 0 && s.Option.availMode != 0)},
    {&kConvertASpUsb, TARNEL_GATE(s.FamilyA.availRssCmpsScrt != 0 && s.SpUsb.availMode != 0)},
    {&kConvertTec, TARNEL_GATE(s.FamilyA.availRssCmpsScrt != 0 && s.Tec.availMode != 0)},
    {&kConvertOcr, TARNEL_NZ(Head.availOcr)},  // 44
    // 45: the adapter sections, over Bluetooth only.
    {&kConvertUoInterface, nullptr, kAdapter},
    {&kConvertUoSerial, nullptr, kAdapter},
    {&kConvertUoUsbCom, nullptr, kAdapter},
    {&kConvertAUoUsbHid, nullptr, kAdapter},
    {&kConvertUoBluetooth, nullptr, kAdapter},
    {&kConvertUoHeadTerm, nullptr, kAdapter},
    {&kConvertCode93, TARNEL_NZ(Head.availCode93Plus)},                                   // 46
    {&kConvertAReadTarget},                                                               // 47
    {&kConvertTouchAndGo},                                                                // 48
    {&kConvertOlv, TARNEL_GATE(s.oLV.availSquareRead == 1 || s.oLV.availRectRead == 1)},  // 49
    {&kConvertUsbTypeBits},                                                               // 50
};

}  // namespace

const ImageFamily& FamilyAImage() {
  static const ImageFamily family{
      FamilyAProfile().paramImageLines, kFamilyAPlan, nullptr, nullptr, true, &FamilyAModelRules};
  return family;
}

}  // namespace tarnel
