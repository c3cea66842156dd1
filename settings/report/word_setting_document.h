#pragma once
// The setting-barcode document in Word form: the header, every symbol of the
// frame as a picture at its physical size (two to a paragraph), the caption
// and note lines, the charger section, and the settings report or the ADF
// script listing.
#include "settings/report/glyphor_pro.h"
#include "settings/report/setting_code_layout.h"
#include "settings/report/setting_document_sources.h"
#include "settings/report/word_document.h"

namespace tarnel {

// The page setup's body font size of the setting-barcode part.
inline constexpr double kWordCodeFontSize = 10.5;

class WordSettingDocument {
 public:
  WordSettingDocument(WordDocument& document, CGlyphorPro& control,
                      const SettingDocumentSources& sources);

  // kind 0 parameter, 1 ADF script; false when a frame could not be made
  // (its message shown), the part then ending where it stood.
  bool WriteWordDocument(ReportContext& context, int kind);
  void WriteWordReportHeader(const ReportContext& context);
  void WriteWordReport(ReportContext& context);
  void ReportScriptSeparators(ReportContext& context);

  // The symbols of a frame, two to a paragraph; the symbol count.
  int PasteSymbols(std::span<const uint8_t> frame, const ReportContext& context, bool compressed,
                   SettingCodeKind kind);

 private:
  void ShowError(int textId, const std::string& arg);

  WordDocument& document_;
  CGlyphorPro& control_;
  SettingDocumentSources sources_;
};

}  // namespace tarnel
