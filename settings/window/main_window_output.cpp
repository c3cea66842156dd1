// The setting-barcode documents: the checks before any output, the print
// and print setup commands, the preview and the connection label.
#include <QFileInfo>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "settings/core/checks/adapter_support.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/setting_file_text.h"
#include "settings/core/image/image_family.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/tools/dlg_display_barcode.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/print/print_page.h"
#include "settings/window/print/printed_report.h"
#include "settings/window/print/printer_device.h"
#include "settings/window/print/setting_code_document.h"

namespace tarnel {
namespace {

constexpr int kNoPurpose = 2;        // the Setting Information caption names no file kind
constexpr int kDisplayHeight = 573;  // the display dialog's height
// Width in pixels of every preview picture, used both for drawing and for the final cut.
constexpr int kPreviewWidth = 900;
// First height tried for the setting preview, which can grow beyond it. The connection label
// preview is drawn once at this height and cannot.
constexpr int kPreviewStartHeight = 4000;

// The PDF file of a second document beside the first, so that it does not
// replace it: "<name>_ADF.pdf".
QString SecondFileName(const QString& path, const std::string& suffix) {
  // The first document passes an empty suffix and keeps its name. An empty path, meaning no file
  // output, also stays empty, so no file name is invented for a real printer.
  if (suffix.empty() || path.isEmpty()) return path;
  const QFileInfo info(path);
  // Only the last extension is split off: "/tmp/a.b.pdf" with "_ADF" becomes "/tmp/a.b_ADF.pdf",
  // and a name without an extension gets the suffix alone.
  const QString base = info.path() + "/" + info.completeBaseName() + QString::fromStdString(suffix);
  return info.suffix().isEmpty() ? base : base + "." + info.suffix();
}

}  // namespace

// A handler in env_ takes the picture in place of the modal dialog, and the method then returns
// without opening a window.
void CPrjTarnelDlg::ShowPreview(const QImage& picture, const std::string& title) {
  if (env_.showPreview) {
    env_.showPreview(picture, title);
    return;
  }
  CDlgDisplayBarcode dialog(this);
  dialog.title = QString::fromStdString(title);
  dialog.SetPreviewBitmap(picture);
  dialog.exec();
}

// The print module loads on the first print or print setup.
PrinterDevice* CPrjTarnelDlg::PrinterModule() {
  // A failed load leaves printer_ null, so the next call tries again. Callers must therefore test
  // the result.
  if (!printer_) printer_ = LoadPrinterDevice();
  return printer_.get();
}

// The printer belongs to the device held in printer_. Null means that the module could not be
// loaded.
QPrinter* CPrjTarnelDlg::Printer() {
  PrinterDevice* device = PrinterModule();
  return device ? &device->Printer() : nullptr;
}

// The page range choice reaches the device's own dialog only; a handler in env_ is given just the
// printer.
bool CPrjTarnelDlg::RunPrintDialog(PrinterDevice& device, bool pageRange) {
  return env_.runPrintDialog ? env_.runPrintDialog(device.Printer())
                             : device.RunDialog(this, pageRange);
}

// False stands for a missing module as well as for a cancelled dialog, and no message is shown for
// either.
bool CPrjTarnelDlg::RunLabelPrintDialog() {
  PrinterDevice* device = PrinterModule();
  return device && RunPrintDialog(*device, true);
}

// Asked of the record as the block will carry it: through the charger the
// adapter's strings are the keyboard form's.
bool CPrjTarnelDlg::AdapterSubstitutionMissing() const {
  // The family's preparation changes the record it is given, so it works on a copy and current_
  // keeps what the user entered. Without a family or a preparation step the record is judged as it
  // stands.
  auto sent = std::make_unique<SETTINGS>(current_);
  if (const ImageFamily* family = ImageEnv().family; family && family->prepareWrite)
    family->prepareWrite(*sent);
  return AdapterSubstitutionEmpty(*sent);
}

// Checks 1 to 5, shared by print, preview and the Word document.
bool CPrjTarnelDlg::CheckBeforeOutput(int command) {
  // The order matters: the page must pass its check and the preset file must reload before the
  // page is stored and the substitution examined. Each refusal ends the output, but the adapter
  // hint at the end merely informs.
  if (!ShownPageLetsThrough(command)) return false;
  if (!ReloadPresetFile()) return false;
  CommitCurrentPage();  // stores the page and runs the 2-of-5 minimum-digit checks
  if (AdapterSubstitutionMissing() &&
      messages_->Show(plat::MsgKind::Confirmation, LoadResString(ids::kAdapterSubstitution),
                      plat::MsgButtons::YesNo, ids::kAdapterSubstitution) != plat::MsgAnswer::Yes)
    return false;
  if (AdapterHintShown())
    messages_->Show(plat::MsgKind::Information, LoadResString(ids::kAdapterUpdateHint),
                    plat::MsgButtons::Ok, ids::kAdapterUpdateHint);
  return true;
}

// Encodes into a zeroed buffer of full size and keeps just the bytes used: a length of 120 leaves
// 120 bytes in adfBlock_. On failure adfBlock_ is not touched, which is why callers clear it
// beforehand.
bool CPrjTarnelDlg::BuildAdfImage() {
  size_t length = 0;
  auto image = std::make_unique<ADF_IMAGE>();
  image->fill(0);
  if (!SettingsToAdfImage(ui_, current_, *image, &length)) return false;
  adfBlock_.assign(image->begin(), image->begin() + static_cast<long>(length));
  return true;
}

ReportFlags CPrjTarnelDlg::OutputReportFlags() const {
  ReportFlags flags;
  flags.additionalItems = extendedOptions_;
  flags.additionalPages = hiddenPages_;
  flags.secretMode = secretMode_;
  flags.soundDevice = modelValues_.SoundDeviceWord[0];
  // The callback captures the window, and modelRules below points into its kit, so the flags must
  // not outlive the window.
  flags.pageInTree = [this](int page) { return ShowsPage(treeModel_, Pages(), page); };
  flags.seriesName = modelValues_.seriesName;
  flags.modelRules = &kit_.modelRules;
  return flags;
}

// The model lines of a document's header come from the working model.
void CPrjTarnelDlg::FillOutputModel(SETTING_FILE_INFO& file) const {
  const MTYPE_DATA& row = Library().working.model;
  SetFileModelParts(file,
                    BuildModelIdentText({launch::Text(row.identCode1), launch::Text(row.identCode2),
                                         launch::Text(row.paramVersion)}));
  // The label is followed by the last two characters of the version: "0123" adds "23". A version
  // shorter than two characters is added whole, which also keeps the subtraction from wrapping.
  const std::string version = launch::Str(row.paramVersion);
  file.modelText = launch::Str(row.modelLabel) +
                   (version.size() >= 2 ? version.substr(version.size() - 2) : version);
}

// Works through a reference to info_, so the chosen code options are remembered and proposed by
// the next dialog. It must be called anew for each document, because it also resets the page and
// column counters.
void CPrjTarnelDlg::PrepareOutputContext(ReportOutput output, const CSettingInfo* options) {
  SETTING_FILE_INFO& file = info_;
  FillOutputModel(file);
  file.date = TodayText();
  if (options) {
    file.reverseCode = options->reverseCode;
    file.whiteOnBlack = options->whiteOnBlack;
    // The preview's cell size is not remembered, so looking at a preview does not change the size
    // proposed for printing.
    if (output != ReportOutput::Preview) file.cellSize = options->cellSize;
  }
  // Everything from the previous document is dropped here, title and document kind included.
  // Callers that need those set them after this call.
  output_ = ReportContext{};
  // A copy, taken once model, date and options are in place; later changes to info_ do not reach
  // this document.
  output_.file = file;
  output_.output = output;
  output_.listAll = output == ReportOutput::Printer ? 0 : 1;
  output_.pageNumber = 1;
  output_.columnCounter = 1;
  output_.twoColumn = 0;
  output_.columnTop = 0;
}

// The two blocks are passed as views, not copies, so outputImage_ and adfBlock_ must stay
// unchanged while a document uses the result. Without images both views are empty, as the
// connection label needs neither.
SettingDocumentSources CPrjTarnelDlg::OutputSources(bool withImages,
                                                    plat::IMessageBox* messages) const {
  return SettingDocumentSources{
      kit_.profile,
      kit_.report,
      OutputReportFlags(),
      modelValues_,
      current_,
      reference_,
      withImages ? std::span<const uint8_t>(outputImage_.data(),
                                            std::min<size_t>(outputImage_.size(), paramLength_))
                 : std::span<const uint8_t>(),
      withImages ? std::span<const uint8_t>(adfBlock_) : std::span<const uint8_t>(),
      messages};
}

// The parameter document's Setting Information and, in script mode, the
// script document's with the first one's options; version and comment are
// kept on OK. False on Cancel of either.
bool CPrjTarnelDlg::AskDocumentInfo(CSettingInfo& param, CSettingInfo* script) {
  param.SetDisplayChoices(true, true);
  param.purpose = 0;
  param.version = info_.datVersion;
  param.comment = info_.datComment;
  param.reverseCode = info_.reverseCode;
  param.whiteOnBlack = info_.whiteOnBlack;
  // With no size remembered yet, the dialog keeps the one it starts with.
  if (info_.cellSize > 0) param.cellSize = info_.cellSize;
  if (!RunSettingInfo(param)) return false;
  // Taken over before the script dialog opens, so these texts stay even if that second dialog is
  // cancelled.
  info_.datVersion = param.version;
  info_.datComment = param.comment;
  if (!script) return true;
  script->SetDisplayChoices(true, true);
  script->purpose = 1;
  script->version = info_.adfVersion;
  script->comment = info_.adfComment;
  // The options just chosen are a proposal here. The user can still change them, and the script
  // document is printed with what this dialog returns.
  script->reverseCode = param.reverseCode;
  script->whiteOnBlack = param.whiteOnBlack;
  script->cellSize = param.cellSize;
  if (!RunSettingInfo(*script)) return false;
  info_.adfVersion = script->version;
  info_.adfComment = script->comment;
  return true;
}

// The preview form: version and comment "-" and fixed, the options shown.
bool CPrjTarnelDlg::AskPreviewOptions(CSettingInfo& dialog) {
  dialog.SetDisplayChoices(true, false);
  dialog.purpose = kNoPurpose;
  // The dashes stay in the dialog: PrepareOutputContext reads only the code options from it, so
  // the version and comment in info_ are not overwritten.
  dialog.version = "-";
  dialog.comment = "-";
  dialog.reverseCode = info_.reverseCode;
  dialog.whiteOnBlack = info_.whiteOnBlack;
  return RunSettingInfo(dialog);
}

void CPrjTarnelDlg::OnPrintSettingQr() { PrintSettingQrCodes(0); }

// Asks everything first and builds the data last, so a cancelled dialog costs nothing. Cancelling
// counts as handled and returns true, whereas a failed check, a missing printer or a failed
// document returns false. Any request other than 0 is turned down at once.
bool CPrjTarnelDlg::PrintSettingQrCodes(int request) {
  if (request != 0) return false;
  if (!CheckBeforeOutput(cmd::kPrintSettingQr)) return false;
  const bool script = current_.Adf.mode == kAdfModeScript;

  CSettingInfo paramInfo(*messages_, english_, this);
  CSettingInfo scriptInfo(*messages_, english_, this);
  if (!AskDocumentInfo(paramInfo, script ? &scriptInfo : nullptr)) return true;

  messages_->Show(plat::MsgKind::Information, LoadResString(ids::kToolA4Paper),
                  plat::MsgButtons::Ok, ids::kToolA4Paper);
  PrinterDevice* printer = PrinterModule();
  if (!printer) {
    ReportError(ids::kPrinterNotOpened);
    return false;
  }
  if (!RunPrintDialog(*printer, true)) return true;

  if (!BuildParamImage()) return true;
  // Cleared so that a script block from an earlier output cannot get into a run without script
  // mode.
  adfBlock_.clear();
  if (script && !BuildAdfImage()) return true;

  PrepareOutputContext(ReportOutput::Printer, &paramInfo);
  output_.title = kParamDocumentTitle;
  output_.adfDocument = false;
  bool result = PrintSettingDocument(output_, 0, {});
  if (script) {
    // The limit applies only to models with compressed codes, and a block of exactly the limit
    // still prints. A longer one drops the script document with a warning, and the result is then
    // the parameter document's alone.
    if (modelValues_.CompressSettingCodes && adfBlock_.size() > kMaxScriptBlockForCodes) {
      messages_->Show(plat::MsgKind::Warning, LoadResString(ids::kScriptTooLongForCodes),
                      plat::MsgButtons::Ok, ids::kScriptTooLongForCodes);
    } else {
      PrepareOutputContext(ReportOutput::Printer, &scriptInfo);
      output_.title = kScriptDocumentTitle;
      output_.adfDocument = true;
      // The print call stands first, so the script document is attempted even when the parameter
      // document failed; the result is true only if both succeeded.
      result = PrintSettingDocument(output_, 1, "_ADF") && result;
    }
  }
  return result;
}

bool CPrjTarnelDlg::PrintSettingDocument(ReportContext& context, int kind,
                                         const std::string& fileSuffix) {
  PrinterDevice* printer = PrinterModule();
  if (!printer) {
    ReportError(ids::kPrinterNotOpened);
    return false;
  }
  // The chosen name is remembered and restored on every path after this point. Otherwise the
  // suffix would stay on the printer and be added again with the next script document.
  const QString firstFile = printer->OutputFileName();
  printer->SetOutputFileName(SecondFileName(firstFile, fileSuffix));
  printer->SetDocName(QString::fromStdString(context.title));
  std::unique_ptr<PrintPage> page = printer->Begin();
  if (!page) {
    // Must come before the name is restored, because the message names the file the printer is set
    // to at that moment.
    ReportPrintFailure(*printer);
    printer->SetOutputFileName(firstFile);
    return false;
  }
  bool printed = false;
  {
    // The inner block ends the report and the document, which draw on the page, before the page is
    // handed over and destroyed.
    PrintedReport out(*page, english_);
    out.SelectReportFont();
    const SettingDocumentSources sources = OutputSources(true, messages_);
    SettingCodeDocument document(out, glyphor_, sources);
    printed = document.PrintSettingDocument(context, kind);
  }
  // EndPrintJob is called first so that the job is closed even if drawing failed; the other order
  // would skip it. The file name is still the suffixed one, as its error message needs.
  printed = EndPrintJob(*printer, std::move(page)) && printed;
  printer->SetOutputFileName(firstFile);
  return printed;
}

// A job printed to a file names the file it could not write.
void CPrjTarnelDlg::ReportPrintFailure(PrinterDevice& printer) {
  const QString file = printer.OutputFileName();
  if (file.isEmpty()) {
    ReportError(ids::kPrinterNotOpened);
    return;
  }
  messages_->Show(plat::MsgKind::Error,
                  FormatResString(ids::kDocumentNotWritten, {file.toStdString()}),
                  plat::MsgButtons::Ok, ids::kDocumentNotWritten);
}

// Takes the page over, so it is gone when this returns, and reports a job that could not be
// completed.
bool CPrjTarnelDlg::EndPrintJob(PrinterDevice& printer, std::unique_ptr<PrintPage> page) {
  if (page->EndJob()) return true;
  ReportPrintFailure(printer);
  return false;
}

void CPrjTarnelDlg::OnPrintSetup() {
  if (PrinterDevice* printer = PrinterModule())
    RunPrintDialog(*printer, false);
  else
    ReportError(ids::kPrinterNotOpened);
}

// --- Preview ---------------------------------------------------------------------

void CPrjTarnelDlg::OnPreviewSettingQrCode() {
  // Follows the same order as printing: checks, options, then the data. No printer is involved, so
  // a preview also works without the print module.
  if (!CheckBeforeOutput(cmd::kPreviewSettingQr)) return;
  CSettingInfo options(*messages_, english_, this);
  if (!AskPreviewOptions(options)) return;
  const bool script = current_.Adf.mode == kAdfModeScript;
  if (!BuildParamImage()) return;
  adfBlock_.clear();
  if (script && !BuildAdfImage()) return;
  PrepareOutputContext(ReportOutput::Preview, &options);
  const PreviewMode mode = script ? PreviewMode::ParamAndScript : PreviewMode::Param;
  const int dpi = logicalDpiY();
  // The page grows to what it holds.
  int height = kPreviewStartHeight;
  QImage picture;
  // The first pass draws at 4000 pixels. If the content ends at 2988, the height becomes 3000 with
  // the margin of 12 and the loop stops; if it ends at 5200, a second pass draws everything anew
  // on a picture 5212 high.
  for (int pass = 0; pass < 2; ++pass) {
    picture = QImage(kPreviewWidth, height, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PicturePage page(picture, painter, dpi);
    PrintedReport out(page, english_);
    // The second pass gets no message box, so warnings from drawing are not shown twice.
    const SettingDocumentSources sources = OutputSources(true, pass == 0 ? messages_ : nullptr);
    SettingCodeDocument document(out, glyphor_, sources);
    const int end = document.RenderSettingQrPage(output_, mode) + 12;
    // Painting has to end before the picture is copied below or replaced in the next pass.
    painter.end();
    if (end <= height) {
      height = end;
      break;
    }
    height = end;
  }
  // Least picture height that fills the display dialog: with a title bar of 30 and frames of 4 it
  // is 573 - 30 - 8 = 535. A shorter page is padded with the white already drawn.
  const int least = kDisplayHeight - style()->pixelMetric(QStyle::PM_TitleBarHeight) -
                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  picture = picture.copy(0, 0, kPreviewWidth, std::max(height, least));
  ShowPreview(picture, LoadResString(ids::kPreviewTitle));
}

// --- Connection label ----------------------------------------------------------

bool CPrjTarnelDlg::PrintConnectLabel(ReportContext context, const std::string& labelText,
                                      int kind) {
  // The context is a copy, so clearing the names below leaves the caller's alone. The window's own
  // output_ is marked as well.
  output_.adfDocument = false;
  context.adfDocument = false;
  // The label names no setting file.
  context.file.datName.clear();
  context.file.adfName.clear();
  PrinterDevice* printer = PrinterModule();
  if (!printer) {
    ReportError(ids::kPrinterNotOpened);
    return false;
  }
  printer->SetDocName(QString::fromStdString(context.title));
  std::unique_ptr<PrintPage> page = printer->Begin();
  if (!page) {
    ReportPrintFailure(*printer);
    return false;
  }
  bool printed = false;
  {
    // As with the setting documents, the drawing objects must be gone before the page is passed to
    // EndPrintJob.
    PrintedReport out(*page, english_);
    out.SelectReportFont();
    const SettingDocumentSources sources = OutputSources(false, messages_);
    SettingCodeDocument document(out, glyphor_, sources);
    // Kind 2 prints a local name and 0 an adapter number; any other value is treated as an
    // address.
    printed = document.PrintConnectLabelPage(context, labelText,
                                             kind == 2   ? LabelKind::LocalName
                                             : kind == 0 ? LabelKind::AdapterNumber
                                                         : LabelKind::Address);
  }
  // Ending the job comes first, so it is closed even when the label was not drawn.
  return EndPrintJob(*printer, std::move(page)) && printed;
}

// The copy of the report context the Bluetooth dialog hands over: title,
// today's date, the label's comment and options, no version or file name.
bool CPrjTarnelDlg::PrintConnectLabel(const ConnectLabelChoice& request) {
  // Built beside output_ from a copy of info_, so the label's comment and options do not replace
  // those remembered for the setting documents.
  ReportContext context;
  context.file = info_;
  FillOutputModel(context.file);  // also when no document was output before
  context.file.date = TodayText();
  context.file.datComment = request.comment;
  context.file.datVersion.clear();
  context.file.datName.clear();
  context.file.reverseCode = request.reverseCode;
  context.file.whiteOnBlack = request.whiteOnBlack;
  context.file.cellSize = request.cellSize;
  context.title = "Bluetooth CONNECT LABEL";
  context.output = ReportOutput::Printer;
  context.pageNumber = 1;
  context.columnCounter = 1;
  return PrintConnectLabel(context, request.destination, request.kind);
}

// Skips the checks and the block building of the setting preview, since the label carries neither
// block. The options chosen are still remembered through PrepareOutputContext.
void CPrjTarnelDlg::PreviewConnectLabel(const std::string& address) {
  CSettingInfo options(*messages_, english_, this);
  if (!AskPreviewOptions(options)) return;
  PrepareOutputContext(ReportOutput::Preview, &options);
  QImage picture(kPreviewWidth, kPreviewStartHeight, QImage::Format_Grayscale8);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PicturePage page(picture, painter, logicalDpiY());
  PrintedReport out(page, english_);
  const SettingDocumentSources sources = OutputSources(false, messages_);
  SettingCodeDocument document(out, glyphor_, sources);
  const int end = document.RenderConnectLabelPreview(output_, address) + 12;
  painter.end();
  const int least = kDisplayHeight - style()->pixelMetric(QStyle::PM_TitleBarHeight) -
                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  // The cut is held within the picture, because QImage::copy fills any area outside it with zero
  // pixels, which are black in this format. Content beyond 4000 pixels is left off, and short
  // content keeps the least height.
  picture = picture.copy(0, 0, kPreviewWidth, std::max(std::min(end, picture.height()), least));
  ShowPreview(picture, "");
}

}  // namespace tarnel
