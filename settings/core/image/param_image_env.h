#pragma once
// What a parameter-image conversion needs besides the image and the record:
// the family's image (size and converter plan), the model's line count and
// the library-wide values of the model definition and the pages.
#include <cstdint>
#include <string_view>

#include "settings/core/config/default_pin.h"
#include "settings/core/record/group_values.h"

namespace tarnel {

struct ImageFamily;
struct Row;
struct SETTINGS;

// Called for every row that a conversion runs, in order (tests only).
using RowTrace = void (*)(void* context, const Row& row);

struct ParamImageEnv {
  // No family is assumed: the caller names its family's image and the lines
  // the model's parameter block really uses (paramLength / 16).
  ParamImageEnv(const ImageFamily& image, int modelLines)
      : family(&image), modelLineCount(modelLines) {}

  const ImageFamily* family;
  int modelLineCount;
  // The model definition's PY62CSMODE flag: visible levels 0 and 2 swap.
  bool py62CsMode = false;
  // The special-USB page's saved block, written instead of the settings when
  // the model offers the simple mode and the anti-noise change is set.
  const SpUsbValues* savedSpUsb = nullptr;
  // Four ASCII digits written when the Bluetooth PIN is disabled.
  const char* defaultPin = kDefaultBluetoothPin;
  // The library's current record, for the families whose converters test
  // the library's model rather than the record being converted; null when
  // the record being converted is the library's.
  const SETTINGS* libraryRecord = nullptr;
  // The model's series name, for the family's product rules; the caller
  // keeps the text alive.
  std::string_view seriesName;
  RowTrace trace = nullptr;
  void* traceContext = nullptr;
};

}  // namespace tarnel
