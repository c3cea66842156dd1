// The setting barcodes and the settings report as a Word document (.docx),
// saved where the user chooses and opened in the desktop's word processor.
#include <QDesktopServices>
#include <QUrl>
#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/report/word_document.h"
#include "settings/report/word_setting_document.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

constexpr int kAdfModeScript = 4;
constexpr int kWordCommandText = 11193;
constexpr const char* kParamTitle = "The batch-process QRCode for parameter";
constexpr const char* kScriptTitle = "The batch-process QRCode for ADF script";
constexpr const char* kDocxFilter = "Word Document(*.docx)|*.docx||";

bool EndsWithDocx(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 5);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".docx";
}

}  // namespace

std::string CPrjTarnelDlg::ChooseWordFile() {
  FileChoice choice;
  choice.save = true;
  choice.title = LoadResString(kWordCommandText);
  choice.filter = kDocxFilter;
  choice.defaultExtension = "docx";
  choice.initialFolder = SettingFilesFolder();
  std::string path = ChooseFile(choice);
  if (!path.empty() && !EndsWithDocx(path)) path += ".docx";
  return path;
}

bool CPrjTarnelDlg::SaveAndOpenWordDocument(const WordDocument& document, const std::string& path) {
  if (!document.Save(path)) {
    messages_->Show(plat::MsgKind::Error, FormatResString(ids::kDocumentNotWritten, {path}),
                    plat::MsgButtons::Ok, ids::kDocumentNotWritten);
    return false;
  }
  if (env_.openDocument)
    env_.openDocument(path);
  else
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  return true;
}

void CPrjTarnelDlg::OnWriteSettingQrToWord() {
  if (!CheckBeforeOutput()) return;
  const bool script = current_.Adf.mode == kAdfModeScript;

  CSettingInfo paramInfo(*messages_, english_, this);
  paramInfo.SetDisplayChoices(true, true);
  paramInfo.purpose = 0;
  paramInfo.version = info_.datVersion;
  paramInfo.comment = info_.datComment;
  paramInfo.reverseCode = info_.reverseCode;
  paramInfo.whiteOnBlack = info_.whiteOnBlack;
  if (info_.cellSize > 0) paramInfo.cellSize = info_.cellSize;
  if (!RunSettingInfo(paramInfo)) return;
  CSettingInfo scriptInfo(*messages_, english_, this);
  if (script) {
    scriptInfo.SetDisplayChoices(true, true);
    scriptInfo.purpose = 1;
    scriptInfo.version = info_.adfVersion;
    scriptInfo.comment = info_.adfComment;
    scriptInfo.reverseCode = paramInfo.reverseCode;
    scriptInfo.whiteOnBlack = paramInfo.whiteOnBlack;
    scriptInfo.cellSize = paramInfo.cellSize;
    if (!RunSettingInfo(scriptInfo)) return;
  }
  const std::string path = ChooseWordFile();
  if (path.empty()) return;
  info_.datVersion = paramInfo.version;
  info_.datComment = paramInfo.comment;
  if (script) {
    info_.adfVersion = scriptInfo.version;
    info_.adfComment = scriptInfo.comment;
  }

  BuildParamImage();
  adfBlock_.clear();
  if (script && !BuildAdfImage()) return;

  WordDocument document;
  document.SetFont("Arial", kWordCodeFontSize);
  PrepareOutputContext(ReportOutput::Word, &paramInfo);
  output_.title = kParamTitle;
  output_.adfDocument = false;
  {
    WordSettingDocument part(document, glyphor_, OutputSources(true, messages_));
    part.WriteWordDocument(output_, 0);
  }
  if (script) {
    if (adfBlock_.size() > kMaxScriptBlockForCodes) {
      messages_->Show(plat::MsgKind::Warning, LoadResString(ids::kScriptTooLongForCodes),
                      plat::MsgButtons::Ok, ids::kScriptTooLongForCodes);
    } else {
      document.InsertPageBreak();
      PrepareOutputContext(ReportOutput::Word, &scriptInfo);
      output_.title = kScriptTitle;
      output_.adfDocument = true;
      WordSettingDocument part(document, glyphor_, OutputSources(true, messages_));
      part.WriteWordDocument(output_, 1);
    }
  }
  SaveAndOpenWordDocument(document, path);
}

}  // namespace tarnel
