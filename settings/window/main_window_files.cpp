// The setting-file commands of the main window: Open, Save and Save As of
// the parameter and ADF script files, and the application configuration.
#include <QFileDialog>
#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/config/app_config.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/files/setting_file_save.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/protocol/dialogs/protocol_dialogs.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/file_dialog_filter.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"

namespace tarnel {
namespace {

// Filters are written as label and pattern divided by a bar and closed by two; ChooseFile passes
// them through QtFileFilter before Qt sees them.
constexpr const char* kDatFilter = "Data File(*.dat)|*.dat||";
constexpr const char* kAdfFilter = "ADF File(*.adf)|*.adf||";

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  // Without this test the unsigned subtraction below would wrap for a text shorter than the tail
  // and index far outside it.
  if (text.size() < tail.size()) return false;
  // Compares the last characters pairwise: for "a.DAT" and ".dat" the offset is 5 - 4 = 1, so '.'
  // meets '.' first. The casts matter because tolower is undefined for negative char values, which
  // bytes of non-ASCII names can be.
  for (size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) !=
        std::tolower(static_cast<unsigned char>(tail[i])))
      return false;
  return true;
}

// "/data/a.dat" gives "a.dat"; a path without a slash is returned whole, and one ending in a slash
// gives an empty name. Only '/' divides, which is how Qt's file dialog returns paths.
std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Every conversion of the applied model, in the one environment that carries
// the model's flags.
ParamImageEnv CPrjTarnelDlg::ImageEnv() const {
  return ModelImageEnv(kit_.image, paramLength_ / kParamLineBytes, modelValues_, &current_);
}

// Without wide values the conversion uses the applied model's own, together with current_ as the
// library record. Passing wide values switches both at once, so values of one model are not paired
// with the record of another.
SettingFileContext CPrjTarnelDlg::FileContextFor(const MTYPE_DATA& row,
                                                 const ModelWideValues* wide) const {
  // A model being applied fills scratch records: the record converted is
  // then the library's own.
  const SETTINGS* library = wide ? nullptr : &current_;
  return {ModelRowOf(row), kit_.Files(),
          ParamImageReaderFor(kit_.image, wide ? wide : &modelValues_, library), ui_};
}

std::string CPrjTarnelDlg::SettingFilesFolder() const {
  return plat::JoinPath(dataFolder_, "SettingFiles");
}

// An empty result means that nothing was chosen, and callers must stop on it. A handler in env_
// replaces the dialog entirely and receives the untranslated choice.
std::string CPrjTarnelDlg::ChooseFile(const FileChoice& choice) {
  if (env_.chooseFile) return env_.chooseFile(choice);
  // A proposed path wins over the initial folder, so the dialog starts at the file used last and
  // falls back to the folder when there is none yet.
  const QString start = QString::fromStdString(choice.proposedPath.empty() ? choice.initialFolder
                                                                           : choice.proposedPath);
  QFileDialog dialog(this, QString::fromStdString(choice.title), start,
                     QtFileFilter(choice.filter));
  dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet, whereas opening insists on an existing file.
  dialog.setFileMode(choice.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QString::fromStdString(choice.defaultExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

std::string CPrjTarnelDlg::ChooseDataFile(const std::string& proposedPath) {
  FileChoice choice;
  choice.filter = "Data File(*.*)|*.*||";
  choice.proposedPath = proposedPath;
  choice.initialFolder = SettingFilesFolder();
  return ChooseFile(choice);
}

// Which files to save: both ticked at first, at least one stays ticked.
std::optional<SendChoice> CPrjTarnelDlg::AskSaveChoice() {
  return RunSendChoiceDialog(this, roles::LinkType(current_), false);
}

// The caller fills purpose, version, comment and code options first, because OnInitDialog runs
// here on what the dialog then holds. The cell sizes must also precede it. A handler in env_ gets
// the initialised dialog in place of exec, and true means OK.
bool CPrjTarnelDlg::RunSettingInfo(CSettingInfo& dialog) {
  dialog.SetCellSizes(CellSizesFor(ModelRules(), ModelSeries()));
  dialog.OnInitDialog();
  if (env_.runSettingInfo) return env_.runSettingInfo(dialog);
  return dialog.exec() == QDialog::Accepted;
}

// --- Open ------------------------------------------------------------------------

// The file replaces what the page shows: a page that fails its check warns
// and keeps none of its boxes, and the file is opened all the same.
void CPrjTarnelDlg::OnOpen() {
  if (CurrentPageAccepted()) StorePage(currentIndex_);
  OpenDatFile();
  // The mode is read after the parameter file has been dealt with, so a script mode that came with
  // that file leads straight on to the ADF file. If the first dialog was cancelled, the mode held
  // before decides.
  if (current_.Adf.mode == kAdfModeScript) OpenAdfFile();
}

// The file is loaded into scratch records: a refused or broken file leaves
// the settings, the image and the file information as they were.
void CPrjTarnelDlg::OpenDatFile() {
  FileChoice choice;
  choice.title = LoadResString(ids::kOpenParameter);
  choice.filter = kDatFilter;
  choice.defaultExtension = "dat";
  choice.proposedPath = info_.datPath;
  choice.initialFolder = SettingFilesFolder();
  const std::string path = ChooseFile(choice);
  if (path.empty()) return;
  // The three copies start from the present state, so whatever LoadDatFile leaves untouched keeps
  // its present value.
  auto settings = std::make_unique<SETTINGS>(current_);
  SETTING_FILE_INFO info = info_;
  std::vector<uint8_t> image = baseImage_;
  if (!LoadDatFile(FileContextFor(Library().working.model), path, info, image, *settings)) return;
  current_ = *settings;
  settingsRead_ = false;
  info_ = std::move(info);
  // The copy must come before the move in the next line, which empties the local image.
  outputImage_ = image;
  baseImage_ = std::move(image);
  FixCradleUnsupportedSettings();
  messages_->Show(plat::MsgKind::Information, LoadResString(ids::kCompleted), plat::MsgButtons::Ok,
                  ids::kCompleted);
  // Until this call the shown page still holds the values from before the load, though current_ is
  // already replaced. Storing the page ahead of it would write old values over the loaded ones.
  AfterSettingsLoaded();
  SetMainWindowTitle();
}

// Brings the window into line with a replaced current_. The fitting page is looked up first but
// shown last, after the present page has been reloaded, so that the page being left already
// carries the new settings.
void CPrjTarnelDlg::AfterSettingsLoaded() {
  UpdatePageIcons(&current_);
  QTreeWidgetItem* fitting = Hooks().PageFittingSettings(*this, SettingsArrival::FromReader);
  LoadPageFromSettings(current_, currentIndex_);
  ShowFittingItem(fitting);
}

void CPrjTarnelDlg::OpenAdfFile() {
  FileChoice choice;
  choice.title = LoadResString(ids::kOpenAdf);
  choice.filter = kAdfFilter;
  choice.defaultExtension = "adf";
  choice.proposedPath = info_.adfPath;
  choice.initialFolder = SettingFilesFolder();
  const std::string path = ChooseFile(choice);
  if (path.empty()) return;
  // The filter does not stop a user from typing a name, so a parameter file is refused here before
  // any script loading starts.
  if (EndsWithNoCase(path, ".dat")) {
    ReportError(ids::kConfigFileLoadFailed);
    return;
  }
  auto settings = std::make_unique<SETTINGS>(current_);
  SETTING_FILE_INFO info = info_;
  // The present script image is copied, so outputAdf_ must not be null here. LoadAdfFile works on
  // the copy, and a failed load leaves the original in place.
  auto buffer = std::make_unique<ADF_FILE_IMAGE>(*outputAdf_);
  if (!LoadAdfFile(FileContextFor(Library().working.model), path, info, *buffer, *settings)) return;
  current_ = *settings;
  info_ = std::move(info);
  outputAdf_ = std::move(buffer);
  messages_->Show(plat::MsgKind::Information, LoadResString(ids::kCompleted), plat::MsgButtons::Ok,
                  ids::kCompleted);
  AfterSettingsLoaded();
  // Runs after the general reload, since the script has to be taken from the record that has just
  // replaced current_.
  LoadScriptPage(current_, currentIndex_);
  SetMainWindowTitle();
}

// Entry for commands that do not come through the window's own Open and Save. Opening a script
// stores the shown page without the acceptance check OnOpen makes, and saving goes straight to the
// script file without asking which files to write.
void CPrjTarnelDlg::RunHostCommand(HostCommand command) {
  switch (command) {
    case HostCommand::OpenAdfFile:
      StorePage(currentIndex_);
      OpenAdfFile();
      break;
    case HostCommand::SaveAdfFile:
      // A plain save does not touch the title inside SaveFile, so it is set here once the file is
      // written.
      if (SaveSettingFile()) SetMainWindowTitle();
      break;
    case HostCommand::TransmitAdf:
      TransmitAdfScript();
      break;
    case HostCommand::FocusPageTree:
      tree_->setFocus();
      break;
  }
}

// --- Save ------------------------------------------------------------------------

void CPrjTarnelDlg::OnSave() {
  if (!ShownPageLetsThrough(cmd::kSave)) return;
  StorePage(currentIndex_);
  // Outside script mode there is just the parameter file to write, so the question about which
  // files to save is skipped.
  if (current_.Adf.mode != kAdfModeScript) {
    SaveParameterFile();
    return;
  }
  if (const auto choice = AskSaveChoice()) {
    // The results are not combined: cancelling or failing the parameter file does not keep the
    // script file from being saved.
    if (choice->parameter) SaveParameterFile();
    if (choice->adf) SaveSettingFile();
  }
}

void CPrjTarnelDlg::OnSaveAs() {
  if (!ShownPageLetsThrough(cmd::kSaveAs)) return;
  StorePage(currentIndex_);
  if (current_.Adf.mode != kAdfModeScript) {
    SaveParameterFileAs();
    return;
  }
  if (const auto choice = AskSaveChoice()) {
    if (choice->parameter) SaveParameterFileAs();
    if (choice->adf) SaveSettingFileAs();
  }
}

// With no path known yet, Save becomes Save As. False covers a cancelled dialog as well as a
// failed write.
bool CPrjTarnelDlg::SaveParameterFile() {
  return info_.datPath.empty() ? SaveParameterFileAs() : SaveFile(false, false);
}
bool CPrjTarnelDlg::SaveSettingFile() {
  return info_.adfPath.empty() ? SaveSettingFileAs() : SaveFile(true, false);
}
bool CPrjTarnelDlg::SaveParameterFileAs() { return SaveFile(false, true); }
bool CPrjTarnelDlg::SaveSettingFileAs() { return SaveFile(true, true); }

// Runs in a fixed order: check and store the page, ask for version and comment, choose the path,
// build the data, then update info_ and write. Every return before the update leaves the file
// information as it was, so a cancelled save has no trace there.
bool CPrjTarnelDlg::SaveFile(bool adf, bool saveAs) {
  if (!ValidatePage(currentIndex_)) return false;
  StorePage(currentIndex_);
  CommitCurrentPage();  // the 2-of-5 minimum digits
  SETTINGS& s = current_;
  // The question concerns the parameter file alone. Any answer but Yes ends the save before a
  // dialog for the file opens.
  if (!adf && AdapterSubstitutionMissing() &&
      messages_->Show(plat::MsgKind::Confirmation, LoadResString(ids::kAdapterSubstitution),
                      plat::MsgButtons::YesNo, ids::kAdapterSubstitution) != plat::MsgAnswer::Yes)
    return false;
  CSettingInfo dialog(*messages_, english_, this);
  dialog.SetDisplayChoices(false, true);
  dialog.purpose = adf ? 1 : 0;
  dialog.version = adf ? info_.adfVersion : info_.datVersion;
  dialog.comment = adf ? info_.adfComment : info_.datComment;
  if (!RunSettingInfo(dialog)) return false;

  // This is a reference into info_, so assigning to it changes the remembered path. The chosen
  // path is kept in a separate local until the data is ready.
  std::string& currentPath = adf ? info_.adfPath : info_.datPath;
  std::string path = currentPath;
  if (saveAs) {
    FileChoice choice;
    choice.save = true;
    choice.title = LoadResString(adf ? ids::kSaveAsAdf : ids::kSaveAsParameter);
    choice.filter = adf ? kAdfFilter : kDatFilter;
    choice.defaultExtension = adf ? "adf" : "dat";
    choice.proposedPath = currentPath;
    choice.initialFolder = SettingFilesFolder();
    path = ChooseFile(choice);
    if (path.empty()) return false;
    const std::string extension = adf ? ".adf" : ".dat";
    // The test ignores case: "SETUP.DAT" stays as it is, while "setup.txt" becomes
    // "setup.txt.dat".
    if (!EndsWithNoCase(path, extension)) path += extension;
  }
  if (!adf) {
    // The build comes before version, comment and path are taken over, so its failure needs no
    // undoing.
    if (!BuildParamImage()) return false;
  } else {
    StorePage(currentIndex_);
  }

  (adf ? info_.adfVersion : info_.datVersion) = dialog.version;
  (adf ? info_.adfComment : info_.datComment) = dialog.comment;
  // The snapshot is taken after version and comment but before the path. A failed write therefore
  // restores path and name, while the texts just entered stay for the next attempt.
  const SETTING_FILE_INFO kept = info_;
  if (saveAs) {
    currentPath = path;
    (adf ? info_.adfName : info_.datName) = FileNameOf(path);
  }
  // The file names its model by the parts its identification text keeps
  // (the record holds the model row's whole texts).
  SETTING_FILE_INFO fileInfo = info_;
  // The model parts go into the copy that is written, not into info_, which keeps those it had.
  const MTYPE_DATA& row = Library().working.model;
  SetFileModelParts(fileInfo,
                    BuildModelIdentText({launch::Text(row.identCode1), launch::Text(row.identCode2),
                                         launch::Text(row.paramVersion)}));
  const bool written = adf ? SaveAdfFile(ui_, path, fileInfo, s, kit_.fileFormat)
                           : SaveDatFile(ui_, path, fileInfo, outputImage_, s, kit_.fileFormat);
  // The date is the one field taken back from the written copy.
  info_.date = fileInfo.date;
  if (!written) {
    if (saveAs) {
      // Puts the earlier path back, so that the next plain Save does not aim at a file that was
      // never completed. A plain save changed neither path nor name and has nothing to restore.
      currentPath = adf ? kept.adfPath : kept.datPath;
      (adf ? info_.adfName : info_.datName) = adf ? kept.adfName : kept.datName;
    }
    return false;
  }
  if (saveAs) SetMainWindowTitle();
  return true;
}

// --- application configuration -----------------------------------------------------

// Every key the window owns is written back; the file's other lines stay.
bool CPrjTarnelDlg::SaveAppConfig() {
  const std::string path = AppConfigPath(dataFolder_);
  // Loading first supplies the values that are not assigned below, such as the interface text when
  // the working data has none.
  AppConfig config = LoadAppConfig(path, english_, kit_.profile);
  const START_DATA& w = Library().working;
  config.port = launch::Str(w.port);
  config.baud = launch::Str(w.baud);
  // The name in the model row has priority; the separate name in the working data serves when the
  // row's is empty.
  config.modelName = launch::Str(w.model.modelName).empty() ? launch::Str(w.modelName)
                                                            : launch::Str(w.model.modelName);
  if (!launch::Text(w.configInterface).empty())
    config.configInterface = launch::Str(w.configInterface);
  config.interfaceType = roles::LinkType(current_);
  config.btBaudIndex = w.btBaudIndex;
  config.btParityIndex = w.btParityIndex;
  config.btDataBitsIndex = w.btDataBitsIndex;
  config.btStopBitsIndex = w.btStopBitsIndex;
  config.comClose = comClose_;
  // The qualification is needed: inside this method the plain name finds the member, which hides
  // the free function and takes no arguments.
  if (tarnel::SaveAppConfig(path, config, kit_.profile)) return true;
  // The message appears on the first failure, and later ones just return false, so repeated saves
  // do not repeat the same error.
  if (!configWriteReported_) {
    configWriteReported_ = true;
    ReportError(ids::kConfigWriteFailed);
  }
  return false;
}

}  // namespace tarnel
