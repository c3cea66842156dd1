#pragma once
// Messages of the setting barcodes and the connection label code.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_REPORT_TEXT_IDS(X) \
  X(kSettingCodeNotCompressed, 90200) /* ours: texts without a number of their own */ \
  X(kSettingCodeTooLong, 90201) \
  X(kAddressNotTwelveHex, 90202) \
  X(kSettingCodeNoData, 90203)
// clang-format on

namespace tarnel::ids {
TARNEL_REPORT_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kReportTextIds[] = {TARNEL_REPORT_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
