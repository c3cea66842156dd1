#pragma once
// Family B's forms of ten family-A sections. Each is a row table in the
// shared row language, built on first use because it reuses rows of family
// A's and the shared tables around the rows it replaces.
#include "settings/core/image/codec_rows.h"

namespace tarnel {

// Host interface.
const Converter& ConvertBUsbKeyboard();
const Converter& ConvertBBluetooth();
const Converter& ConvertBSpUsb();

// Reading.
const Converter& ConvertBDecode();
const Converter& ConvertBExposure();
const Converter& ConvertBReadingSubject();
const Converter& ConvertBPointScanning();

// Operation.
const Converter& ConvertBTrigger();

// Data output and data comparison.
const Converter& ConvertBDataOutput();
const Converter& ConvertBDataCompare();

}  // namespace tarnel
