/*
 * Writes the setting-barcode document into a WordDocument, from top to bottom. WriteWordDocument
 * types the header, builds the code frame, has the control draw its symbols as pictures, adds
 * captions and notes, then the charger part where it applies, and ends with the settings report or
 * the script listing. The document's current font is shared by all steps, so each part sets the
 * one it needs before typing. The control holds one loaded code at a time, which PasteSymbols
 * replaces on every call.
 */
#include "settings/report/word_setting_document.h"

#include <string>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/report/category_formatters.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/setting_document_sections.h"
#include "settings/report/word_report_target.h"

namespace tarnel {
namespace {

constexpr int kNormalCodeText = 10454;
constexpr int kBlackOnWhiteText = 10450;
constexpr int kReverseCodesLabel = 10514;
constexpr int kInvertedCodesLabel = 10513;
constexpr const char* kWordFace = "Arial";
constexpr double kTitleSize = 16;
constexpr double kReportSize = 8;
// Pictures are made fine enough that every module is several pixels.
constexpr int kPictureDotsPerInch = 600;

// The comment's lines cut at each LF, the character before it dropped.
std::vector<std::string> CommentLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
    // With "ab\r\ncd" the LF is at 3, so the first line is the 2 characters "ab" and the next
    // starts at 4. An LF right at the start of a line gives an empty line, as the subtraction
    // would otherwise wrap around and take the rest of the text.
    lines.push_back(at > start ? text.substr(start, at - 1 - start) : std::string());
    start = at + 1;
  }
  // A last line without LF is kept whole, and text ending in LF adds no empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

WordSettingDocument::WordSettingDocument(WordDocument& document, CGlyphorPro& control,
                                         const SettingDocumentSources& sources)
    : document_(document), control_(control), sources_(sources) {}

void WordSettingDocument::ShowError(int textId, const std::string& arg) {
  // Without a message sink the error goes unshown, and callers still see it from their return
  // value.
  if (sources_.messages)
    sources_.messages->Show(plat::MsgKind::Error, FormatResString(textId, {arg}),
                            plat::MsgButtons::Ok, textId);
}

void WordSettingDocument::WriteWordReportHeader(const ReportContext& context) {
  const SETTING_FILE_INFO& info = context.file;
  document_.SetFont(kWordFace, kTitleSize);
  document_.TypeText(context.title + "\r\n");
  document_.SetFont(kWordFace, kReportSize);
  const std::string& model = info.modelText;
  // The last two characters of the model text are shown as the parameter version and the rest as
  // the model: 6 characters split into 4 and 2. Text shorter than two characters goes wholly to
  // the version line.
  const size_t cut = model.size() >= 2 ? model.size() - 2 : 0;
  document_.TypeText(LoadResString(ids::kHeaderModel) + model.substr(0, cut) + "\r\n");
  document_.TypeText(LoadResString(ids::kHeaderParamVersion) + model.substr(cut) + "\r\n");
  document_.TypeText(LoadResString(ids::kHeaderVersion) +
                     (context.adfDocument ? info.adfVersion : info.datVersion) + "\r\n");
  document_.TypeText(LoadResString(ids::kHeaderDate) + info.date + "\r\n");
  const std::vector<std::string> lines =
      CommentLines(context.adfDocument ? info.adfComment : info.datComment);
  // The first comment line shares the label's line and later ones are indented by a tab. Without a
  // comment the label stands alone.
  std::string block = LoadResString(ids::kHeaderComment) + (lines.empty() ? "" : lines[0]) + "\r\n";
  for (size_t i = 1; i < lines.size(); ++i) block += "\t" + lines[i] + "\r\n";
  document_.TypeText(block);
}

int WordSettingDocument::PasteSymbols(std::span<const uint8_t> frame, const ReportContext& context,
                                      bool compressed, SettingCodeKind kind) {
  // Loading comes first, since the symbol count and all pictures below depend on the loaded code.
  LoadSettingCode(control_, frame, context.file, true, compressed, kind);
  const int count = control_.SymbolCount();
  // Symbol numbers start at 1.
  for (int j = 1; j <= count; ++j) {
    control_.SetSymbolNumber(static_cast<int16_t>(j));
    if (!control_.Refresh()) {
      ShowError(control_.ErrorId(), control_.ErrorArg());
      // Returns how many pictures are already in the document: a failure at symbol 3 gives 2. They
      // stay there, and WriteWordDocument carries on with its captions.
      return j - 1;
    }
    // The width serves for both sides, so each symbol is placed as a square.
    const double mm = control_.GetSymbolWidth();
    document_.InsertPicture(control_.Picture(kPictureDotsPerInch).ToPng(), mm, mm);
    // A tab follows an odd symbol and a new paragraph an even one, but nothing follows the last,
    // so the caller has to close the paragraph. Three symbols give two in the first paragraph and
    // one in the second.
    if (j < count) document_.TypeText(j % 2 == 1 ? "\t" : "\r\n");
  }
  return count;
}

bool WordSettingDocument::WriteWordDocument(ReportContext& context, int kind) {
  WriteWordReportHeader(context);
  document_.TypeParagraph();
  document_.SetFont(kWordFace, kWordCodeFontSize);

  const bool compressed = sources_.model.CompressSettingCodes;
  const CodeBytes frame = kind == 0
                              ? BuildParamFrame(context.file, sources_.paramImage, sources_.model)
                              : BuildScriptFrame(sources_.adfBlock, sources_.model);
  // The header has been typed by now and remains in the document.
  if (!frame.ok()) {
    ShowError(frame.errorId, frame.errorArg);
    return false;
  }
  const int count = PasteSymbols(frame.bytes, context, compressed, SettingCodeKind::Setting);
  document_.TypeParagraph();

  WordReportTarget target(document_);
  target.Line(LoadResString(kReverseCodesLabel) + " : " +
                  LoadResString(context.file.reverseCode > 0 ? ids::kReverseCode : kNormalCodeText),
              0, 0, context);
  target.Line(
      LoadResString(kInvertedCodesLabel) + " : " +
          LoadResString(context.file.whiteOnBlack > 0 ? ids::kWhiteOnBlack : kBlackOnWhiteText),
      0, 0, context);
  // The notes are only for a script that took more than one symbol.
  if (kind == 1 && count > 1)
    for (int id : {ids::kAppendNote1, ids::kAppendNote2, ids::kAppendNote3})
      target.Line(LoadResString(id), 0, 0, context);
  document_.TypeParagraph();

  if (DocumentSections(sources_, kind).chargerMenu) {
    document_.SetFont(kWordFace, kReportSize);
    target.Line(LoadResString(ids::kChargerMenuHeading), 0, 0, context);
    target.Line(LoadResString(ids::kReflectMenuText), 0, 0, context);
    // This frame is loaded uncompressed, whatever the model says about setting codes.
    PasteSymbols(ChargerMenuFrame(), context, false, SettingCodeKind::ChargerMenu);
    document_.TypeParagraph();
  }

  if (kind == 0)
    WriteWordReport(context);
  else
    ReportScriptSeparators(context);
  return true;
}

void WordSettingDocument::WriteWordReport(ReportContext& context) {
  document_.SetFont(kWordFace, kReportSize);
  WordReportTarget target(document_);
  // The report writes through the target, so both need only live for this call. The zero
  // coordinates have no effect in Word form.
  SettingsReport report(target, sources_.family, sources_.variant, sources_.flags);
  report.ReportAllSettings(sources_.current, sources_.reference, context, 0, 0);
}

// The counterpart of WriteWordReport for kind 1, with the same font and set-up but listing the
// script fields.
void WordSettingDocument::ReportScriptSeparators(ReportContext& context) {
  document_.SetFont(kWordFace, kReportSize);
  WordReportTarget target(document_);
  SettingsReport report(target, sources_.family, sources_.variant, sources_.flags);
  ReportScriptFields(report, sources_.current, sources_.reference, context, 0, 0);
}

}  // namespace tarnel
