#pragma once
// The printed and previewed setting-barcode documents: the symbols of a
// frame two per row, the caption lines, the charger reflect menu section, and
// the documents built from them (the parameter and ADF script documents, the
// preview page, the connection label).
#include <cstdint>
#include <span>
#include <string>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"
#include "settings/report/glyphor_pro.h"
#include "settings/report/report_context.h"
#include "settings/report/report_variant.h"
#include "settings/report/setting_code_layout.h"
#include "settings/report/setting_document_sources.h"
#include "settings/window/print/printed_report.h"

namespace tarnel {

enum class PreviewMode { Param = 0, Script = 1, ParamAndScript = 2, ChargerOnly = 3 };
enum class LabelKind { AdapterNumber = 0, Address = 1, LocalName = 2 };

class SettingCodeDocument {
 public:
  SettingCodeDocument(PrintedReport& out, CGlyphorPro& control,
                      const SettingDocumentSources& sources);

  // Each returns the y below what it drew.
  int DrawSettingQrCodes(std::span<const uint8_t> data, int x, int y, const ReportContext& context,
                         bool useContextCellSize, SettingCodeKind kind = SettingCodeKind::Setting);
  int DrawChargerMenuQrCode(int x, int y, const ReportContext& context, bool useContextCellSize);
  int PrintParamQrCodes(const ReportContext& context, int x, int y, bool useContextCellSize);
  int PrintScriptQrCodes(const ReportContext& context, int x, int y, bool useContextCellSize);
  int PrintChargerMenuSection(const ReportContext& context, int x, int y, bool useContextCellSize);
  // "REVERSE CODES : ..." (when `withReverse`) and "BLACK-AND-WHITE INVERTED CODES : ...".
  int CaptionLines(const ReportContext& context, int x, int y, bool withReverse = true);

  // One document on the started page: kind 0 parameter, 1 ADF script. The
  // last footer is printed; the caller ends the job.
  bool PrintSettingDocument(ReportContext& context, int kind);
  // The preview page's codes; the y below them.
  int RenderSettingQrPage(const ReportContext& context, PreviewMode mode);
  // The connection label page with its footer.
  bool PrintConnectLabelPage(ReportContext& context, const std::string& labelText, LabelKind kind);
  // The address code of the preview, as the label prints it; the y below it.
  int RenderConnectLabelPreview(const ReportContext& context, const std::string& address);

  bool ScriptTooLongForCodes() const;

 private:
  void Warn(int textId);
  void ShowError(int textId, const std::string& arg);

  PrintedReport& out_;
  CGlyphorPro& control_;
  SettingDocumentSources sources_;
};

}  // namespace tarnel
