#pragma once
// What a setting-barcode document (printed, previewed or Word) is made of.
#include <cstdint>
#include <span>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"
#include "settings/report/report_context.h"
#include "settings/report/report_variant.h"

namespace tarnel {

struct SettingDocumentSources {
  const FamilyProfile& family;
  const ReportVariant& variant;
  ReportFlags flags;
  const ModelWideValues& model;
  const SETTINGS& current;
  const SETTINGS& reference;
  std::span<const uint8_t> paramImage;  // the image length of the model
  std::span<const uint8_t> adfBlock;    // the converter's length
  plat::IMessageBox* messages = nullptr;
};

// The titles of the two documents (as printed, also in Japanese).
inline constexpr const char* kParamDocumentTitle = "The batch-process QRCode for parameter";
inline constexpr const char* kScriptDocumentTitle = "The batch-process QRCode for ADF script";

// Compressed script frames of longer blocks are never printed or previewed;
// the Word document leaves out every script part of a longer block.
inline constexpr size_t kMaxScriptBlockForCodes = 1024;

}  // namespace tarnel
