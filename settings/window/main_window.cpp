#include "settings/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "launcher/start_config.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"
#include "platform/qt/qt_services.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/config/app_config.h"
#include "settings/core/files/model_application.h"
#include "settings/core/image/held_fields_probe.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/core/tools/help_file.h"
#include "settings/core/ui/res_message.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/commands/reader_identification.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "settings/pages/framework/scroll_bar_picture_style.h"
#include "settings/pages/page_set.h"
#include "settings/window/controls/frame_band_style.h"
#include "settings/window/controls/frame_inside_fill.h"
#include "settings/window/controls/tree_column_fit.h"
#include "settings/window/dialog_help_key.h"
#include "settings/window/dialogs/dlg_splash.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/library_globals.h"
#include "settings/window/print/printer_device.h"
#include "settings/window/told_once_messages.h"
#include "settings/window/window_command_ui.h"

namespace tarnel {
namespace {

constexpr int kTextSaveBeforeExit = 10056;
constexpr int kTextPleaseWait = 10084;

class DesktopHelpOpener : public IHelpOpener {
 public:
  explicit DesktopHelpOpener(const std::function<bool(const std::string&)>& open) : open_(open) {}
  void OpenFile(const std::string& path) override {
    if (open_)
      open_(path);
    else
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  }

 private:
  const std::function<bool(const std::string&)>& open_;
};

// An address inside this library, to find the library's file by.
void LibraryPlace() {}

}  // namespace

CPrjTarnelDlg::CPrjTarnelDlg(const FamilyKit& kit, const FamilyWindowKit& windowKit,
                             WindowEnvironment environment, QWidget* parent)
    : QDialog(parent),
      kit_(kit),
      windowKit_(windowKit),
      texts_(kit.stringRows),
      env_(std::move(environment)) {
  setObjectName("CPrjTarnelDlg");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  if (env_.messages) {
    messages_ = env_.messages;
  } else {
    ownMessages_ = std::make_unique<plat::QtMessageBox>(this);
    messages_ = ownMessages_.get();
  }
  ui_.messages = messages_;
  ui_.clock = env_.clock ? env_.clock : &plat::DefaultClock();

  // Data folder, its one-time configuration copy and the language, as the
  // launcher prepares them.
  programFolder_ = env_.programFolder.empty() ? plat::ProgramFolder() : env_.programFolder;
  dataFolder_ =
      env_.dataFolder.empty() ? launch::PrepareDataFolder(programFolder_) : env_.dataFolder;
  english_ = launch::ChooseStartLanguage(dataFolder_, plat::SystemLanguageIsJapanese()) ==
             plat::Language::English;
  SetLanguage(english_ ? plat::Language::English : plat::Language::Japanese);
  plat::InstallQtTranslations(english_ ? plat::Language::English : plat::Language::Japanese);

  InitSettings(current_, kit_.profile);
  InitSettings(reference_, kit_.profile);
  paramLength_ = kit_.ParamImageSize();
  outputImage_.assign(paramLength_, 0);
  baseImage_.assign(paramLength_, 0);
  outputAdf_ = std::make_unique<ADF_FILE_IMAGE>();
  outputAdf_->fill(0);
  baseAdf_ = std::make_unique<ADF_FILE_IMAGE>();
  baseAdf_->fill(0);

  tree_ = new QTreeWidget(this);
  tree_->setObjectName("1000");
  tree_->setHeaderHidden(true);
  // Long page names scroll sideways instead of being cut with an ellipsis.
  TreeColumnFit::Install(tree_);
  tree_->setIconSize(QSize(16, 16));
  ApplyModelPictures();  // the start images and icon, before any model
  tree_->verticalScrollBar()->setStyle(ScrollBarPictureStyle::Shared());
  tree_->horizontalScrollBar()->setStyle(ScrollBarPictureStyle::Shared());
  pageFrame_ = new QGroupBox(this);
  pageFrame_->setObjectName("1001");
  pageFrame_->setStyle(FrameBandStyle::Shared());
  // A page larger than the frame (long Japanese texts) scrolls instead of
  // running past the window's edge.
  pageScroll_ = new QScrollArea(this);
  pageScroll_->setObjectName("pageScroll");
  pageScroll_->setFrameShape(QFrame::NoFrame);
  pageScroll_->setWidgetResizable(false);
  pageScroll_->verticalScrollBar()->setStyle(ScrollBarPictureStyle::Shared());
  pageScroll_->horizontalScrollBar()->setStyle(ScrollBarPictureStyle::Shared());
  pageHolder_ = new QWidget;
  pageScroll_->setWidget(pageHolder_);
  FrameInsideFill::Install(pageScroll_, pageFrame_);
  caption_ = new QLabel(this);
  caption_->setObjectName("pageCaption");
  connect(tree_, &QTreeWidget::currentItemChanged, this, &CPrjTarnelDlg::OnTreeCurrentChanged);
  connect(tree_, &QTreeWidget::itemSelectionChanged, this,
          &CPrjTarnelDlg::KeepHighlightOnCurrentItem);

  wait_ = new CDlgWaitMsg(english_, this);
  dialogHelp_ = std::make_unique<DialogHelpKey>(
      this, [this](const QWidget& dialog) { HelpFromDialog(dialog); });
  wait_->SetMessage(LoadResString(kTextPleaseWait), true);
  wait_->hide();
  ui_.wait = wait_;
  ui_.pump = &pump_;
  RegisterPageDialogs();
  CreatePages();
  CreateSession();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  CreateShortcuts();
  SetMenuTexts();
  plat::SetDialogFont(this, english_);

  // Centred on the free area of its screen, large enough for the pages
  // where the screen allows; the size handler then lays out.
  const QScreen* primary = QGuiApplication::primaryScreen();
  screenArea_ =
      env_.screenArea.value_or(primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768));
  setMinimumSize(std::min(kLeastWindowWidth, screenArea_.width()),
                 std::min(kLeastWindowHeight, screenArea_.height() - kTitleBarHeight));
  widestPage_ = WidestPage();
  const QSize size = OpeningSize(screenArea_);
  setGeometry(screenArea_.x() + (screenArea_.width() - size.width()) / 2,
              screenArea_.y() + (screenArea_.height() - size.height()) / 2, size.width(),
              size.height());
  Library().mainWindow = this;
}

CPrjTarnelDlg::~CPrjTarnelDlg() {
  Teardown();
  if (Library().mainWindow == this) Library().mainWindow = nullptr;
}

// No page is built here: each is built when first shown (BuildPage).
void CPrjTarnelDlg::CreatePages() {
  pages_.assign(static_cast<size_t>(std::max(0, Pages().HighestNumber()) + 1), nullptr);
}

// The pages go with the model they were built for: what they kept of it
// (greying, hidden rows, answers of their own) must not reach the next one,
// whose pages are built again when first shown, as at a fresh start.
void CPrjTarnelDlg::DropPages() {
  for (FramePage*& page : pages_) {
    if (!page) continue;
    page->hide();
    page->deleteLater();  // the call may come from the page's own handler
    page = nullptr;
  }
}

void CPrjTarnelDlg::ReportError(int textId) {
  messages_->Show(plat::MsgKind::Error, LoadResString(textId), plat::MsgButtons::Ok, textId);
}

std::optional<int> CPrjTarnelDlg::StartUp() {
  Library().mainWindow = this;
  const AppConfig config = LoadAppConfig(AppConfigPath(dataFolder_), english_, kit_.profile);
  comClose_ = config.comClose;
  defaultBluetoothPin_ = config.defaultBluetoothPin;
  loadSetDataAllowed_ = config.loadSetData;
  comm_.SetAutoClose(comClose_);
  comm_.SetLogEnabled(config.logEnabled);
  comm_.SetLogFolder(dataFolder_);
  Hooks().ChooseLinkKind(*this, Library().launch);

  std::vector<MTYPE_DATA> models;
  if (const int fault = ModelSource::FromFolder(programFolder_, ProfileOfLetter).ReadList(models)) {
    ReportError(fault);
    return kResultOk;
  }
  LibraryGlobals& lib = Library();
  lib.working = lib.launch;
  lib.working.btBaudIndex = config.btBaudIndex;
  lib.working.btParityIndex = config.btParityIndex;
  lib.working.btDataBitsIndex = config.btDataBitsIndex;
  lib.working.btStopBitsIndex = config.btStopBitsIndex;
  if (lib.offline != 0 && lib.offline != 1) return kResultOk;
  models.clear();
  if (lib.offline == 0) return Hooks().StartOnline(*this);
  if (!ApplyModel(0)) return kResultOk;
  return std::nullopt;
}

int CPrjTarnelDlg::Run() {
  if (std::optional<int> end = StartUp()) {
    Teardown();
    return *end;
  }
  return exec();
}

// Applies the working record's model into scratch records first, so a model
// that cannot be applied leaves the window, the model and the settings as
// they were.
bool CPrjTarnelDlg::ApplyModel(int flag) {
  SETTINGS current, reference;
  std::vector<uint8_t> output(kit_.ParamImageSize()), base(kit_.ParamImageSize());
  auto outputAdf = std::make_unique<ADF_FILE_IMAGE>();
  auto baseAdf = std::make_unique<ADF_FILE_IMAGE>();
  SETTING_FILE_INFO info = info_;
  ModelWideValues wide;
  ModelState state{&current, &reference, output, base, outputAdf.get(), baseAdf.get(), &info};
  state.wide = &wide;
  SettingFileContext context = FileContextFor(Library().working.model, &wide);
  ToldOnceMessages toldOnce(*messages_, toldDefinitions_);
  context.ui.messages = &toldOnce;
  switch (ApplyModelData(context, state)) {
    case ModelApplyResult::Failed:
      return false;
    case ModelApplyResult::NoModel:
      return true;
    case ModelApplyResult::Applied:
      break;
  }
  // The shown page belongs to the old model: it must not be stored into the
  // new model's records.
  currentPage_ = nullptr;
  currentIndex_ = 0;
  DropPages();
  current_ = current;
  reference_ = reference;
  outputImage_ = std::move(output);
  written_.reset();
  baseImage_ = std::move(base);
  outputAdf_ = std::move(outputAdf);
  baseAdf_ = std::move(baseAdf);
  info_ = std::move(info);
  modelValues_ = std::move(wide);
  // Lengths come from the default files' line counts: never past the images.
  paramLength_ = std::clamp(state.paramLength, 0, static_cast<int>(outputImage_.size()));
  if (state.adfLength)
    adfLength_ = std::clamp(state.adfLength, 0, static_cast<int>(outputAdf_->size()));
  info_.datPath.clear();
  info_.datName.clear();
  appliedModel_ = Library().working;
  modelRow_ = ModelRowOf(appliedModel_.model);
  ApplyModelPictures();

  hiddenPages_ = false;
  extendedOptions_ = false;
  secondServiceOptions_ = false;
  settingsRead_ = false;
  if (!windowKit_.maintenanceOutlivesModel) {
    newFirmwareItemAdded_ = false;
    secretMode_ = false;
  }
  adapterSetup_ = false;
  SetMainWindowTitle();
  SetAllTexts(roles::LinkType(current_));
  EnableAllPages(&current_);
  BuildPageTree();
  RemoveHiddenMenuItems();
  if (newFirmwareItemAdded_) AddNewFirmwareItem();
  UpdateMenusByModel();
  UpdateToolBar();
  UpdatePageIcons(&current_);
  ActivateTreePage();
  ShowLinkCautionInWaitWindow();
  Hooks().ModelApplied(*this);
  (void)flag;
  return true;
}

// Until a command puts its own text, the wait window tells what must not
// happen to a reader on the model's link while the user waits.
void CPrjTarnelDlg::ShowLinkCautionInWaitWindow() {
  const int link = roles::LinkType(current_);
  const bool serial = link == kLinkRs232c || link == kLinkBluetooth;
  wait_->SetMessage(LoadResString(serial ? ids::kPleaseWait : ids::kPleaseWaitUsb), false);
}

void CPrjTarnelDlg::SetMainWindowTitle() {
  const MTYPE_DATA& row = Library().working.model;
  // Without an open file the title ends with the model.
  QString title =
      QStringLiteral("Quorell 2D - %1").arg(QString::fromStdString(launch::Str(row.productName)));
  if (!info_.datPath.empty()) title += " - " + QString::fromStdString(info_.datPath);
  setWindowTitle(title);
}

std::string CPrjTarnelDlg::ModelSeries() const {
  return std::string(launch::Text(appliedModel_.model.productName));
}

PageModel CPrjTarnelDlg::Model() const {
  PageModel model;
  model.row = &modelRow_;
  model.rules = &kit_.modelRules;
  model.serviceOptions = extendedOptions_;
  model.secondServiceOptions = secondServiceOptions_;
  model.extraPages = hiddenPages_;
  model.soundWord = modelValues_.SoundDeviceWord[0];
  model.settingsRead = settingsRead_;
  return model;
}

// The magic key's "UPC/EAN" stands for all three readings only on models
// that group them (family D always does).
bool CPrjTarnelDlg::IsCodeTypeUsedElsewhere(const SETTINGS& s, int codeType) const {
  return tarnel::IsCodeTypeUsedElsewhere(kit_.profile, s, codeType,
                                         s.FamilyA.availMagicReadcodeupcean != 0);
}

// --- closing ------------------------------------------------------------------

// True when the window may close. "Yes" closes only when the save succeeded.
// A page that fails its check shows its warning first; it cannot be saved,
// but the window may still close without saving.
bool CPrjTarnelDlg::CloseConfirmation() {
  const bool pageAccepted = CurrentPageAccepted();
  switch (messages_->Show(plat::MsgKind::Confirmation, LoadResString(kTextSaveBeforeExit),
                          plat::MsgButtons::YesNoCancel, kTextSaveBeforeExit)) {
    case plat::MsgAnswer::Yes: {
      // "Yes" is the next try: the page is asked again, so one that has
      // said why it held lets it past, and one that still refuses says why
      // after the answer instead of leaving it without a word.
      if (!pageAccepted && !CurrentPageAccepted()) return false;
      if (const PageDeclaration* shown = Pages().Find(Pages().IdAt(currentIndex_));
          shown && shown->commitOnClose)
        CommitCurrentPage();
      StorePage(currentIndex_);
      if (!SaveBeforeClose()) return false;
      comm_.Disconnect();
      return true;
    }
    case plat::MsgAnswer::No:
      comm_.Disconnect();
      return true;
    default:
      return false;
  }
}

// The parameter file, and in ADF mode the files the user picks; the window
// closes only when what was asked for was written.
bool CPrjTarnelDlg::SaveBeforeClose() {
  if (env_.saveParameterFile) return env_.saveParameterFile();
  if (current_.Adf.mode != kAdfModeScript) return SaveParameterFile();
  const auto choice = AskSaveChoice();
  if (!choice) return false;
  bool saved = true;
  if (choice->parameter) saved = SaveParameterFile() && saved;
  if (choice->adf) saved = SaveSettingFile() && saved;
  return saved;
}

void CPrjTarnelDlg::OnFileExit() {
  if (CloseConfirmation()) EndWindow(kResultOk);
}

void CPrjTarnelDlg::closeEvent(QCloseEvent* event) {
  if (ended_) {
    event->accept();
    return;
  }
  event->ignore();
  // A reader command owns the window until it ends.
  if (readerBusy_) return;
  if (CloseConfirmation()) EndWindow(kResultClose);
}

// Esc reaches a dialog as reject(); the main window never ends through it.
void CPrjTarnelDlg::reject() {}

void CPrjTarnelDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    case Qt::Key_F1:
      RunCommand(cmd::kHelpTopics);
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void CPrjTarnelDlg::EndWindow(int result) {
  if (ended_) return;
  Teardown();
  ended_ = true;
  done(result);
}

// Leftover capture pictures go, and the configuration is written back.
void CPrjTarnelDlg::Teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  for (const char* name : {"Thumb.bmp", "Thumb.jpg"})
    std::remove(plat::JoinPath(dataFolder_, name).c_str());
  if (!launch::Text(Library().working.model.modelName).empty()) SaveAppConfig();
  comm_.Disconnect();
  if (wait_) wait_->hide();
}

// --- commands of the window itself ---------------------------------------------

bool CPrjTarnelDlg::RunModelSelection(START_DATA& working) {
  const START_DATA copy = working;
  int32_t result = 0;
  if (env_.selectModel) {
    setEnabled(false);
    result = env_.selectModel(0, english_ ? 1 : 0, copy, &working, 0);
    setEnabled(true);
  } else {
    const std::string path =
        plat::JoinPath(programFolder_, plat::SharedLibraryFileName(launch::kModelSelectLibrary));
    auto library = plat::DynamicLibrary::Open(path);
    auto start =
        library ? library->Function<StartDlgMirvaneFn>(launch::kModelSelectEntry) : nullptr;
    if (!start) {
      ReportError(ids::kCannotLoadDll);
      return false;
    }
    setEnabled(false);
    result = start(0, english_ ? 1 : 0, copy, &working, 0);
    setEnabled(true);
  }
  return result == launch::kDialogOk;
}

void CPrjTarnelDlg::OnOptions() {
  LibraryGlobals& lib = Library();
  const START_DATA before = lib.working;
  if (!RunModelSelection(lib.working)) {
    lib.working = before;  // a cancelled dialog leaves nothing behind
    return;
  }
  SaveAppConfig();
  Hooks().ChooseLinkKind(*this, lib.working);
  const std::string model = launch::Str(lib.working.modelName);
  const bool sameModel =
      model == launch::Str(before.modelName) &&
      launch::Str(lib.working.model.modelName) == launch::Str(before.model.modelName);
  // Another port or model: the link held so far (a kept Bluetooth port too) goes.
  if (!sameModel || launch::Text(lib.working.port) != launch::Text(before.port)) comm_.Disconnect();
  if (sameModel) return;
  const MTYPE_DATA& row = lib.working.model;
  // A Bluetooth row asks for its connection, except the series that connects
  // through its own charger.
  const std::string_view series = launch::Text(row.productName);
  const bool viaCharger = kit_.modelRules.Holds(model_rule::kChargerConnected, series) ||
                          kit_.modelRules.In(model_rule::kChargerConnected, series);
  if (launch::Text(row.interfaceKind) == "B" && !viaCharger && RunBluetoothConnection())
    Hooks().ReleaseReaderLink(*this);
  // A model of another family runs in that family's library.
  if (launch::FamilyLetterOf(row) != kit_.profile.letter) {
    lib.launch = lib.working;
    EndWindow(kResultOtherFamily);
    return;
  }
  if (!ApplyModel(0)) {
    // The old model stays, with the records it had.
    lib.working = before;
    SetMainWindowTitle();
  }
}

void CPrjTarnelDlg::OnVersion() {
  // The window's code lives in the settings library that runs it.
  const std::string library = plat::ModuleFile(reinterpret_cast<const void*>(&Library));
  CDlgSplash splash(english_, programFolder_, library, launch::Str(current_.Head.machineName),
                    this);
  splash.exec();
}

void CPrjTarnelDlg::OnHelpTopics() {
  HelpCommandFlags flags{helpSuppressCtrlF1_, helpSuppressAltF1_};
  DesktopHelpOpener opener(env_.openHelpFile);
  const std::string folder = windowKit_.helpBesideLibrary ? LibraryFolder() : std::string();
  if (!windowKit_.helpFileRule.empty())
    ShowModelHelpFile(ui_, kit_.modelRules.Answer(windowKit_.helpFileRule, ModelSeries()), flags,
                      opener, folder);
  else
    ShowHelpFile(ui_, kit_.profile, current_, flags, opener, folder);
  helpSuppressCtrlF1_ = flags.ctrlF1;
  helpSuppressAltF1_ = flags.altF1;
}

// A modal dialog already holds a reader command where it is; its help
// pauses nothing more. A modeless one (the wait window) shows while the
// reader is talked to, so its F1 waits like the window's own.
void CPrjTarnelDlg::HelpFromDialog(const QWidget& dialog) {
  if (dialog.isModal())
    OnHelpTopics();
  else
    RunCommand(cmd::kHelpTopics);
}

std::string CPrjTarnelDlg::LibraryFolder() const {
  if (!env_.libraryFolder.empty()) return env_.libraryFolder;
  return plat::ModuleFolder(reinterpret_cast<const void*>(&LibraryPlace));
}

void CPrjTarnelDlg::SetStatusText(const std::string& text) {
  if (statusParts_[3]) statusParts_[3]->setText(QString::fromStdString(text));
}

}  // namespace tarnel
