/*
 * Sets setting barcodes, their captions and the settings report on a print page. Each drawing step
 * takes a y and hands back the y below what it drew, so the calls chain down the page; a step that
 * fails shows its error and hands back a y from which the page can go on. The two page printers
 * frame their content with header and footer and raise the context's page number, while the two
 * Render methods draw codes and captions without either. Printing takes the cell size chosen in
 * the context, the previews the family's size.
 */
#include "settings/window/print/setting_code_document.h"

#include <algorithm>
#include <cctype>

#include "settings/core/record/bluetooth_address.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/report/address_label_code.h"
#include "settings/report/category_formatters.h"
#include "settings/report/connect_label.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/setting_document_sections.h"
#include "settings/report/symbol_split.h"
#include "settings/window/print/painter_symbol_canvas.h"

namespace tarnel {
namespace {

// The texts for the switched-off state of both options, and the labels before them; CaptionLines
// pairs them with the switched-on texts from ids.
constexpr int kNormalCodeText = 10454;
constexpr int kBlackOnWhiteText = 10450;
constexpr int kReverseCodesLabel = 10514;
constexpr int kInvertedCodesLabel = 10513;

}  // namespace

// The report and the control are held by reference and must outlive the document; the sources
// struct is copied.
SettingCodeDocument::SettingCodeDocument(PrintedReport& out, CGlyphorPro& control,
                                         const SettingDocumentSources& sources)
    : out_(out), control_(control), sources_(sources) {}

// Without a message box in the sources the warning is dropped, so callers need no check of their
// own.
void SettingCodeDocument::Warn(int textId) {
  if (sources_.messages)
    sources_.messages->Show(plat::MsgKind::Warning, LoadResString(textId), plat::MsgButtons::Ok,
                            textId);
}

void SettingCodeDocument::ShowError(int textId, const std::string& arg) {
  if (sources_.messages)
    sources_.messages->Show(plat::MsgKind::Error, FormatResString(textId, {arg}),
                            plat::MsgButtons::Ok, textId);
}

// The limit counts only for models with compressed codes, and a block of exactly
// kMaxScriptBlockForCodes bytes still passes.
bool SettingCodeDocument::ScriptTooLongForCodes() const {
  return sources_.model.CompressSettingCodes && sources_.adfBlock.size() > kMaxScriptBlockForCodes;
}

int SettingCodeDocument::DrawSettingQrCodes(std::span<const uint8_t> data, int x, int y,
                                            const ReportContext& context, bool useContextCellSize,
                                            SettingCodeKind kind) {
  PrintPage& page = out_.Page();
  // The charger menu frame goes out uncompressed even on a model that compresses its setting
  // codes.
  const bool compressed = kind == SettingCodeKind::Setting && sources_.model.CompressSettingCodes;
  // Modules go to the device as filled cells, never as a picture to scale.
  PainterSymbolCanvas canvas(page.Painter(), page.DotsPerInch());
  // Without a chosen size the family's size for the model.
  SETTING_FILE_INFO file = context.file;
  // The size is replaced in a copy of the file info, as the caller's context is const and keeps
  // the chosen size for later calls.
  if (!useContextCellSize) file.cellSize = PrintedCellSize(sources_.variant, sources_.flags);
  // Codes stay in their column: a second one that would cross the rule
  // between the columns goes below the first.
  const SettingCodePlacement placement = DrawSettingCodes(
      canvas, control_, data, x, y, file, true, compressed, kind, false, out_.ColumnRight(context));
  if (!placement.ok()) {
    canvas.Discard();  // a frame is printed whole or not at all
    ShowError(placement.errorId, placement.errorArg);
    // The y comes back unmoved, so what follows starts where the codes would have stood.
    return y;
  }
  canvas.Paint();
  return placement.nextY;
}

int SettingCodeDocument::DrawChargerMenuQrCode(int x, int y, const ReportContext& context,
                                               bool useContextCellSize) {
  return DrawSettingQrCodes(ChargerMenuFrame(), x, y, context, useContextCellSize,
                            SettingCodeKind::ChargerMenu);
}

// An option counts as on only above 0: reverseCode 1 gives the reverse text, 0 or a negative value
// the normal one. Without the reverse line the inverted line moves up to y itself.
int SettingCodeDocument::CaptionLines(const ReportContext& context, int x, int y,
                                      bool withReverse) {
  if (withReverse)
    y = out_.PlainLine(
        LoadResString(kReverseCodesLabel) + " : " +
            LoadResString(context.file.reverseCode > 0 ? ids::kReverseCode : kNormalCodeText),
        x, y);
  return out_.PlainLine(
      LoadResString(kInvertedCodesLabel) + " : " +
          LoadResString(context.file.whiteOnBlack > 0 ? ids::kWhiteOnBlack : kBlackOnWhiteText),
      x, y);
}

// A frame that cannot be built ends the method before the captions, with y unmoved. The frame is
// drawn with the default kind, so the model decides on compression.
int SettingCodeDocument::PrintParamQrCodes(const ReportContext& context, int x, int y,
                                           bool useContextCellSize) {
  const CodeBytes frame = BuildParamFrame(context.file, sources_.paramImage, sources_.model);
  if (!frame.ok()) {
    ShowError(frame.errorId, frame.errorArg);
    return y;
  }
  y = DrawSettingQrCodes(frame.bytes, x, y, context, useContextCellSize);
  return CaptionLines(context, x, y);
}

// Goes the way of PrintParamQrCodes with the ADF block as its data. The length limit is not tested
// here; callers ask ScriptTooLongForCodes first.
int SettingCodeDocument::PrintScriptQrCodes(const ReportContext& context, int x, int y,
                                            bool useContextCellSize) {
  const CodeBytes frame = BuildScriptFrame(sources_.adfBlock, sources_.model);
  if (!frame.ok()) {
    ShowError(frame.errorId, frame.errorArg);
    return y;
  }
  y = DrawSettingQrCodes(frame.bytes, x, y, context, useContextCellSize);
  y = CaptionLines(context, x, y);
  // The note belongs to structured-append codes, so it follows more than one symbol.
  if (SettingSymbolCount(frame.bytes.size(), sources_.model.CompressSettingCodes) > 1)
    for (int id : {ids::kAppendNote1, ids::kAppendNote2, ids::kAppendNote3})
      y = out_.PlainLine(LoadResString(id), x, y);
  return y;
}

// Opens with an empty line in every case, also when the section stands alone in ChargerOnly.
int SettingCodeDocument::PrintChargerMenuSection(const ReportContext& context, int x, int y,
                                                 bool useContextCellSize) {
  y = out_.PlainLine("", x, y);
  y = out_.PlainLine(LoadResString(ids::kChargerMenuHeading), x, y);
  y = out_.PlainLine(LoadResString(ids::kReflectMenuText), x, y);
  return DrawChargerMenuQrCode(x, y, context, useContextCellSize);
}

// Kind 0 prints the parameter codes and all settings in two columns; any other value is taken as
// the script document in one column.
bool SettingCodeDocument::PrintSettingDocument(ReportContext& context, int kind) {
  PrintPage& page = out_.Page();
  // The page offset is taken off the margin, and the result never goes below 0: a 5 mm margin of
  // 118 dots gives 18 with an offset of 100, and 0 with an offset of 150.
  int x = std::max(0, out_.Dots(5.0) - page.OffsetX());
  int y = std::max(0, out_.Dots(6.0) - page.OffsetY());
  // Set before the codes are drawn, because ColumnRight reads it to find where they must stop.
  context.twoColumn = kind == 0 ? 1 : 0;
  y = out_.PrintReportHeader(context, x, y);
  out_.SelectReportFont();
  y += out_.Dots(5.0);
  x += out_.TwoBlanksWidth();
  if (kind == 0) {
    y = PrintParamQrCodes(context, x, y, true);
    if (DocumentSections(sources_, kind).chargerMenu)
      y = PrintChargerMenuSection(context, x, y, true);
  } else if (ScriptTooLongForCodes()) {
    // Only the codes are left out; the script fields are still reported below.
    Warn(ids::kScriptTooLongForCodes);
  } else {
    y = PrintScriptQrCodes(context, x, y, true);
  }
  y += out_.Dots(5.0);
  SettingsReport report(out_, sources_.family, sources_.variant, sources_.flags);
  if (kind == 0)
    report.ReportAllSettings(sources_.current, sources_.reference, context, x, y);
  else
    ReportScriptFields(report, sources_.current, sources_.reference, context, x, y);
  // The footer takes the number before it is raised, so the context leaves with the number for a
  // following page.
  out_.PrintPageFooter(context.pageNumber);
  ++context.pageNumber;
  // Only a refused page gives false; codes that failed or were left out were reported by message
  // and do not change the result.
  return out_.PagesOk();
}

int SettingCodeDocument::RenderSettingQrPage(const ReportContext& context, PreviewMode mode) {
  PrintPage& page = out_.Page();
  out_.SelectReportFont();
  const int x = std::max(0, out_.Dots(5.0) - page.OffsetX()) + out_.TwoBlanksWidth();
  // The codes start 0.3 of 14 mm below the margin, cut to whole dots: 331 dots for 14 mm give 99.
  int y = std::max(0, out_.Dots(6.0) - page.OffsetY()) + static_cast<int>(0.3 * out_.Dots(14.0));
  switch (mode) {
    case PreviewMode::Param:
      y = PrintParamQrCodes(context, x, y, false);
      if (DocumentSections(sources_, 0).chargerMenu)
        y = PrintChargerMenuSection(context, x, y, false);
      break;
    case PreviewMode::Script:
      if (ScriptTooLongForCodes())
        Warn(ids::kScriptTooLongForCodes);
      else
        y = PrintScriptQrCodes(context, x, y, false);
      break;
    // Both sets of codes under their own headings, without the charger menu section. A script too
    // long for codes loses its heading too, so no heading stands over nothing.
    case PreviewMode::ParamAndScript:
      y = out_.PlainLine(LoadResString(ids::kPreviewParamHeading), x, y);
      y = PrintParamQrCodes(context, x, y, false);
      if (ScriptTooLongForCodes()) {
        Warn(ids::kScriptTooLongForCodes);
      } else {
        y = out_.PlainLine(LoadResString(ids::kPreviewScriptHeading), x, y);
        y = PrintScriptQrCodes(context, x, y, false);
      }
      break;
    // Draws the section without asking DocumentSections, unlike the Param mode.
    case PreviewMode::ChargerOnly:
      y = PrintChargerMenuSection(context, x, y, false);
      break;
  }
  return y;
}

bool SettingCodeDocument::PrintConnectLabelPage(ReportContext& context,
                                                const std::string& labelText, LabelKind kind) {
  PrintPage& page = out_.Page();
  int x = std::max(0, out_.Dots(5.0) - page.OffsetX());
  int y = std::max(0, out_.Dots(6.0) - page.OffsetY());
  // The label names no setting file: the empty file lines are left out.
  y = out_.PrintReportHeader(context, x, y, PrintedReport::FileLines::WhenFilled) + out_.Dots(5.0);
  // The label face must be set first, since SelectReportFont selects the font SetReportFont was
  // last given.
  out_.SetReportFont(PrintFont(PrintFontUse::Label, page.DotsPerInch(), out_.English()));
  out_.SelectReportFont();
  x += out_.TwoBlanksWidth();
  // The reverse line is printed for an address label alone; the other kinds get only the inverted
  // line.
  y = CaptionLines(context, x, y, kind == LabelKind::Address);
  const char* name = kind == LabelKind::Address     ? "Address="
                     : kind == LabelKind::LocalName ? "LocalName="
                                                    : "UO41=";
  // The caption shows the address as its code carries it.
  y = out_.PlainLine(name + (kind == LabelKind::Address ? AddressInCapitals(labelText) : labelText),
                     x, y);
  // An address or an adapter number gets a code under its caption; a local name is printed as text
  // only. The y after the codes is not needed, as just the footer follows.
  if (kind == LabelKind::Address) {
    const CodeBytes code = AddressLabelCode(labelText);
    if (code.ok())
      DrawSettingQrCodes(code.bytes, x, y, context, true);
    else
      ShowError(code.errorId, code.errorArg);
  } else if (kind == LabelKind::AdapterNumber) {
    DrawSettingQrCodes(ConnectLabelCode(labelText, kLabelAdapterNumber), x, y, context, true);
  }
  out_.PrintPageFooter(context.pageNumber);
  ++context.pageNumber;
  return out_.PagesOk();
}

int SettingCodeDocument::RenderConnectLabelPreview(const ReportContext& context,
                                                   const std::string& address) {
  PrintPage& page = out_.Page();
  out_.SelectReportFont();
  const int x = std::max(0, out_.Dots(5.0) - page.OffsetX()) + out_.TwoBlanksWidth();
  int y = std::max(0, out_.Dots(6.0) - page.OffsetY()) + static_cast<int>(0.5 * out_.Dots(14.0));
  // The code is built before anything is drawn: an address it rejects leaves the preview without
  // codes or captions.
  const CodeBytes code = AddressLabelCode(address);
  if (!code.ok()) {
    ShowError(code.errorId, code.errorArg);
    return y;
  }
  y = DrawSettingQrCodes(code.bytes, x, y, context, false);
  return CaptionLines(context, x, y);
}

}  // namespace tarnel
