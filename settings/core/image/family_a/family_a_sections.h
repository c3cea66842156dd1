#pragma once
// The section converters of family A's parameter block: the family's own
// sections and the family-A forms of shared sections (row-list variants of
// the shared converters). The plan runs them in its fixed order.
#include <string_view>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/data_format_rows.h"

namespace tarnel {

// True when family A's product rule (a_rule::...) holds for the series of
// the model being converted (ParamImageEnv::seriesName).
bool ModelRuleHolds(const CodecRun& run, std::string_view rule);

// Host interface.
extern const Converter kConvertABluetooth;
extern const Converter kConvertARemoteWakeupBit;
extern const Converter kConvertAReconnectBit;
extern const Converter kConvertASpUsb;

// rMQR, stacked codes and reading modes.
extern const Converter kConvertARmqr;
extern const Converter kConvertAStacked;
extern const Converter kConvertAHighSpeed;
extern const Converter kConvertAFrReversal;
extern const Converter kConvertAExpand;
extern const Converter kConvertAReadTarget;

// Imaging, DPM and lighting.
extern const Converter kConvertAImageProcess;
extern const Converter kConvertAImageFilter;
extern const Converter kConvertABinary;
extern const Converter kConvertAExpctrl;
extern const Converter kConvertADpmReadMode;
extern const Converter kConvertAFilter;
extern const Converter kConvertAAdChange;
extern const Converter kConvertAReadMode;
extern const Converter kConvertALightLed;
extern const Converter kConvertAProLight;
extern const Converter kConvertADpmFilter;

// Decoder and exposure.
extern const Converter kConvertADecode;
extern const Converter kConvertAExposure;

// Trigger, magic key and buzzer.
extern const Converter kConvertATrigger;

// Output signal, output data and data format.
extern const Converter kConvertAOutput;
extern const Converter kConvertAOutData;
extern const Converter kConvertADataFormat;

// Reading control and data comparison.
extern const Converter kConvertAReadingControl;

// ADF rules.
extern const Converter kConvertAAdfRule;

// Family-A forms of shared sections.
extern const Converter kConvertAUsbKind;
extern const Converter kConvertAKeyboard;
extern const Converter kConvertAUpcEan;
extern const Converter kConvertACode39;
extern const Converter kConvertAQr;
extern const Converter kConvertAWbReversal;
extern const Converter kConvertAMarkerPos;
extern const Converter kConvertAAutoSenseLevel;
extern const Converter kConvertAUoUsbHid;

// Pieces that family B's forms reuse around the rows they replace: the
// header, terminator and code-mark rows of the data format (marks at row
// 4), and the code-mark table's layout.
extern const Row kHeadTermMarkRowsA[12];
extern const CodeMarkLayout kCodeMarkLayoutA;

}  // namespace tarnel
