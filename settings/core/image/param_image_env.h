#pragma once
// What a parameter-image conversion needs besides the image and the record:
// the family's image size and converter plan, the model's line count and the
// library-wide values of the model definition and the pages.
#include <cstdint>
#include <span>

#include "settings/core/record/group_values.h"

namespace tarnel {

struct Step;
struct Row;

// Image size of the family-D reader (193 lines of 16 bytes).
inline constexpr int kParamImageSizeD = 3088;
// Image size of the family-A and family-B readers (65 lines).
inline constexpr int kParamImageSizeAB = 1040;
inline constexpr int kParamLineBytes = 16;

// PIN written when the Bluetooth PIN is disabled; the library passes the
// configured value, this is only the documented default.
inline constexpr char kDefaultBluetoothPin[] = "0000";

// Called for every row that a conversion runs, in order (tests only).
using RowTrace = void (*)(void* context, const Row& row);

// The family's image: its size, its dispatcher plan and whether reading
// applies the cradle fix-up. Families A and B supply their own plans.
struct ImageFamily {
  int imageSize;
  std::span<const Step> plan;
  bool cradleFixup;
};

const ImageFamily& FamilyDImage();

struct ParamImageEnv {
  const ImageFamily* family = &FamilyDImage();
  // Lines the model's parameter block really uses (paramLength / 16).
  int modelLineCount = kParamImageSizeD / kParamLineBytes;
  // The model definition's PY62CSMODE flag: visible levels 0 and 2 swap.
  bool py62CsMode = false;
  // The special-USB page's saved block, written instead of the settings when
  // the model offers the simple mode and the anti-noise change is set.
  const SpUsbValues* savedSpUsb = nullptr;
  // Four ASCII digits written when the Bluetooth PIN is disabled.
  const char* defaultPin = kDefaultBluetoothPin;
  RowTrace trace = nullptr;
  void* traceContext = nullptr;
};

}  // namespace tarnel
