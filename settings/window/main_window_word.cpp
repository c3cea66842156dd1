// The setting barcodes and the settings report as a Word document (.docx),
// saved where the user chooses and opened in the desktop's word processor.
#include <QDesktopServices>
#include <QUrl>
#include <memory>

#include "settings/core/files/setting_file_save.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/report/setting_document_sources.h"
#include "settings/report/word_document.h"
#include "settings/report/word_setting_document.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_window.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

// Text ids passed to ChooseWordFile, where they become the title of the save dialog.
constexpr int kWordCommandText = 11193;
constexpr int kReaderWordCommandText = 11463;
constexpr int kNoPurpose = 2;
constexpr const char* kDocxFilter = "Word Document(*.docx)|*.docx||";

// Compares the last five characters in lower case, so "Report.DOCX" passes and "report.doc" does
// not. The length test has to come first: for a shorter name size() - 5 would wrap around and
// substr would throw. The cast to unsigned char is needed because tolower is undefined for
// negative char values.
bool EndsWithDocx(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 5);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".docx";
}

}  // namespace

// An empty result means that no file was chosen, and both callers stop on it. The extension is
// appended, not exchanged: a path that comes back as "report.doc" becomes "report.doc.docx".
std::string CPrjTarnelDlg::ChooseWordFile(int captionId) {
  FileChoice choice;
  choice.save = true;
  choice.title = LoadResString(captionId);
  choice.filter = kDocxFilter;
  choice.defaultExtension = "docx";
  choice.initialFolder = SettingFilesFolder();
  std::string path = ChooseFile(choice);
  if (!path.empty() && !EndsWithDocx(path)) path += ".docx";
  return path;
}

// Returns true once the file is written. Whether a program could then open it does not change the
// result.
bool CPrjTarnelDlg::SaveAndOpenWordDocument(const WordDocument& document, const std::string& path) {
  if (!document.Save(path)) {
    messages_->Show(plat::MsgKind::Error, FormatResString(ids::kDocumentNotWritten, {path}),
                    plat::MsgButtons::Ok, ids::kDocumentNotWritten);
    return false;
  }
  // Where the document went, before the word processor covers the window.
  messages_->Show(plat::MsgKind::Information, FormatResString(ids::kDocumentWritten, {path}),
                  plat::MsgButtons::Ok, ids::kDocumentWritten);
  // A hook set in env_ takes the place of the desktop call. fromLocalFile keeps a drive letter or
  // a special character in the path from being read as part of a URL.
  if (env_.openDocument)
    env_.openDocument(path);
  else
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  return true;
}

// Checks, questions and both image builds come before the document is begun, so a cancel or a
// failed build leaves no file. The parameters are written as part 0; in script mode the script
// follows as part 1 of the same document.
void CPrjTarnelDlg::OnWriteSettingQrToWord() {
  if (!CheckBeforeOutput(cmd::kSettingQrToWord)) return;
  const bool script = current_.Adf.mode == kAdfModeScript;

  CSettingInfo paramInfo(*messages_, english_, this);
  CSettingInfo scriptInfo(*messages_, english_, this);
  if (!AskDocumentInfo(paramInfo, script ? &scriptInfo : nullptr)) return;
  const std::string path = ChooseWordFile(kWordCommandText);
  if (path.empty()) return;

  if (!BuildParamImage()) return;
  // Emptied first so that a block left by an earlier command cannot be taken for this one's;
  // outside script mode it stays empty.
  adfBlock_.clear();
  if (script && !BuildAdfImage()) return;

  WordDocument document;
  document.SetFont("Arial", kWordCodeFontSize);
  // Both parts share output_, so each one prepares it again and then sets its own title and
  // adfDocument just before writing.
  PrepareOutputContext(ReportOutput::Word, &paramInfo);
  output_.title = kParamDocumentTitle;
  output_.adfDocument = false;
  {
    WordSettingDocument part(document, glyphor_, OutputSources(true, messages_));
    part.WriteWordDocument(output_, 0);
  }
  if (script) {
    // The limit counts only for a window kit with this flag, and a block of exactly
    // kMaxScriptBlockForCodes still passes. When the script is dropped, the parameter part is
    // saved all the same.
    if (windowKit_.wordDropsLongScript && adfBlock_.size() > kMaxScriptBlockForCodes) {
      messages_->Show(plat::MsgKind::Warning, LoadResString(ids::kScriptTooLongForCodes),
                      plat::MsgButtons::Ok, ids::kScriptTooLongForCodes);
    } else {
      // Added only in this branch, so a dropped script leaves no blank page at the end.
      document.InsertPageBreak();
      PrepareOutputContext(ReportOutput::Word, &scriptInfo);
      output_.title = kScriptDocumentTitle;
      output_.adfDocument = true;
      WordSettingDocument part(document, glyphor_, OutputSources(true, messages_));
      part.WriteWordDocument(output_, 1);
    }
  }
  SaveAndOpenWordDocument(document, path);
}

// --- The connected reader's settings to Word ---------------------------------

void CPrjTarnelDlg::OnReaderSettingsToWord() {
  // Lives until the handler returns, so it spans the whole command, including the step that puts
  // the window's state back.
  ReaderWork work(*this);
  ReaderSettingsToWord();
}

// The window's settings, file information, connected-reader record and
// images are put back whatever happened.
void CPrjTarnelDlg::ReaderSettingsToWord() {
  if (!ShownPageLetsThrough(cmd::kSettingsToWord)) return;
  // Comes before the copies below, so that the state put back later includes what this call
  // stores.
  StorePage(currentIndex_);
  const auto settings = std::make_unique<SETTINGS>(current_);
  const SETTING_FILE_INFO info = info_;
  const MTYPE_DATA connected = reader_.connectedReader;
  const std::vector<uint8_t> image = outputImage_;
  const std::vector<uint8_t> block = adfBlock_;
  // This call has several early returns. Restoring here, after it, covers them all in one place.
  WriteReaderSettingsDocument();
  current_ = *settings;
  info_ = info;
  reader_.connectedReader = connected;
  outputImage_ = image;
  adfBlock_ = block;
  LoadPageFromSettings(current_, currentIndex_);
}

// Overwrites current_, info_, outputImage_ and adfBlock_ and does not put them back itself, so it
// has to be called through ReaderSettingsToWord.
void CPrjTarnelDlg::WriteReaderSettingsDocument() {
  CSettingInfo dialog(*messages_, english_, this);
  dialog.SetDisplayChoices(true, true);
  dialog.purpose = kNoPurpose;
  dialog.version = info_.datVersion;
  dialog.comment = info_.datComment;
  dialog.reverseCode = info_.reverseCode;
  dialog.whiteOnBlack = info_.whiteOnBlack;
  // A cell size of zero or less is not taken over; the dialog then keeps the value it started
  // with.
  if (info_.cellSize > 0) dialog.cellSize = info_.cellSize;
  if (!RunSettingInfo(dialog)) return;
  const std::string path = ChooseWordFile(kReaderWordCommandText);
  if (path.empty()) return;

  // The transfer works on copies, so a failed one returns with current_ and outputImage_
  // unchanged.
  std::vector<uint8_t> image = outputImage_;
  auto loaded = std::make_unique<SETTINGS>(current_);
  if (!transfer_->LoadSetData(image, *loaded, ImageEnv(), kit_.profile, true)) return;
  current_ = *loaded;
  outputImage_ = image;
  TakeSettingsIntoInfo(current_, info_);
  // Set after TakeSettingsIntoInfo, so the version and comment from the dialog stand whatever that
  // call wrote.
  info_.datVersion = dialog.version;
  info_.datComment = dialog.comment;
  LoadPageFromSettings(current_, currentIndex_);

  WordDocument document;
  document.SetFont("Arial", kWordCodeFontSize);
  PrepareOutputContext(ReportOutput::Word, &dialog);
  // The reader's settings, not a batch document of the window's.
  output_.title = LoadResString(ids::kReaderDocumentTitle);
  output_.adfDocument = false;
  adfBlock_.clear();
  {
    SettingDocumentSources sources = OutputSources(true, messages_);
    // Set on a local copy of the sources, so the flag holds for this document only.
    sources.flags.readerSettingsToWord = true;  // the reader's own settings
    WordSettingDocument part(document, glyphor_, sources);
    part.WriteWordDocument(output_, 0);
  }
  // The document holds no script part, so the user is told before it is saved; the save goes ahead
  // in either case.
  if (current_.Adf.mode == kAdfModeScript)
    messages_->Show(plat::MsgKind::Warning, LoadResString(ids::kReaderWordNoScript),
                    plat::MsgButtons::Ok, ids::kReaderWordNoScript);
  SaveAndOpenWordDocument(document, path);
}

}  // namespace tarnel
