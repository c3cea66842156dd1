#pragma once
// Texts of the printed, previewed and Word documents of the setting barcodes.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_OUTPUT_TEXT_IDS(X) \
  X(kHeaderFileName, 10050) \
  X(kHeaderVersion, 10051) \
  X(kHeaderDate, 10052) \
  X(kHeaderComment, 10053) \
  X(kHeaderModel, 10420) \
  X(kPreviewParamHeading, 11220) \
  X(kPreviewScriptHeading, 11221) \
  X(kPreviewTitle, 11227) \
  X(kAppendNote1, 11232) \
  X(kAppendNote2, 11233) \
  X(kAppendNote3, 11234) \
  X(kHeaderParamVersion, 11248) \
  X(kReaderWordNoScript, 11618) \
  X(kScriptTooLongForCodes, 11967) \
  X(kChargerMenuHeading, 12143) \
  X(kPrinterNotOpened, 90210) /* ours: texts without a number of their own */ \
  X(kDocumentNotWritten, 90211) \
  X(kDocumentWritten, 90212) \
  X(kReaderDocumentTitle, 90213)
// clang-format on

namespace tarnel::ids {
TARNEL_OUTPUT_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kOutputTextIds[] = {TARNEL_OUTPUT_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
