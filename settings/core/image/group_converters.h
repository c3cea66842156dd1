#pragma once
// The group converters of the parameter image, each a table of rows; the
// dispatcher plan runs them in its fixed order.
#include <span>

#include "settings/core/image/codec_rows.h"

namespace tarnel {

// Host interface.
extern const Converter kConvertInterfaceCommon;
extern const Converter kConvertSerialLine;
extern const Converter kConvertUsbKeyboard;
extern const Converter kConvertBluetooth;
extern const Converter kConvertCommandResponse;
// Fields the dispatcher converts itself.
extern const Converter kConvertRemoteWakeup;
extern const Converter kConvertReconnect;
extern const Converter kConvertScannerIdMode;

// Cradle and communication adapter.
extern const Converter kConvertUoInterface;
extern const Converter kConvertUoSerial;
extern const Converter kConvertUoUsbCom;
extern const Converter kConvertUoUsbHid;
extern const Converter kConvertUoBluetooth;
extern const Converter kConvertUoHeadTerm;

// 1D symbologies and OCR.
extern const Converter kConvertOcr;
extern const Converter kConvertOcrPassport;
extern const Converter kConvertUpcEan;
extern const Converter kConvertUpcEanAddon;
extern const Converter kConvertCode128;
extern const Converter kConvertIsbt128;
extern const Converter kConvertCodabar;
extern const Converter kConvertCode39;
extern const Converter kConvertInterleaved;
extern const Converter kConvertStandard;
extern const Converter kConvertCode93;
extern const Converter kConvertGs1DataBar;
extern const Converter kConvertComposite;

// 2D symbologies.
extern const Converter kConvertQrCode;
extern const Converter kConvertPdf417;
extern const Converter kConvertDataMatrix;
extern const Converter kConvertMaxiCode;
extern const Converter kConvertOlv;
extern const Converter kConvertAztec;
extern const Converter kConvertTessikCode;

// Reading control.
extern const Converter kConvertWbReversal;
extern const Converter kConvertFrReversal;
extern const Converter kConvertDirRestrict;
extern const Converter kConvertStacked;
extern const Converter kConvertBarCodeRdrMode;
extern const Converter kConvertMarkerPos;
extern const Converter kConvertReadTarget;
extern const Converter kConvertTouchAndGo;
extern const Converter kConvertPreProcess;
extern const Converter kConvertRead2prevent;
extern const Converter kConvertMultiCodeRead;
extern const Converter kConvertIndividualInverse;

// Operation and device.
extern const Converter kConvertTrigger;
extern const Converter kConvertCodeLevel;
extern const Converter kConvertMagicKey;
extern const Converter kConvertBuzzerLedVibrator;
extern const Converter kConvertBattery;
extern const Converter kConvertLight;
extern const Converter kConvertOutputSignal;
extern const Converter kConvertConsCurrent;
extern const Converter kConvertVoltage;
extern const Converter kConvertMenu;

// Data format.
extern const Converter kConvertPrefixSuffix;
extern const Converter kConvertHeaderTerminator;
extern const Converter kConvertCodeMarks;
extern const Converter kConvertFmtStacked;
extern const Converter kConvertGtin;
extern const Converter kConvertCodeInfo;
extern const Converter kConvertDataCompare;

// ADF rules.
extern const Converter kConvertAdfRules;

// Decoder, options and maintenance.
extern const Converter kConvertDecode;
extern const Converter kConvertOptionBits;
extern const Converter kConvertSpUsb;
extern const Converter kConvertExposure;
extern const Converter kConvertDebugInfo;
extern const Converter kConvertReadingTime;
extern const Converter kConvertAutoSenseLevel;
extern const Converter kConvertTec;
extern const Converter kConvertSpecificInterfaceKind;

// The adapter's host interface, which the pages call UO41.hostInterface.
inline int32_t& Uo41HostInterface(SETTINGS& s) { return s.UoSerial.hostInterface; }
inline int32_t Uo41HostInterface(const SETTINGS& s) { return s.UoSerial.hostInterface; }

// Shared row functions for character-cell fields.
void HeaderPresetBytes(int32_t preset, uint8_t out[4]);
int HeaderPresetOfBytes(const uint8_t bytes[4]);  // -1 when no preset matches

// Multi-line reading entries, bytes 192-209, with the shared list's code
// letters; a family whose symbology list differs runs StackedLinesIn with
// its own letters from a row of its own.
void StackedLinesRow(CodecRun& run, const Row& row);
void StackedLinesIn(CodecRun& run, std::span<const uint8_t> letters);

}  // namespace tarnel
