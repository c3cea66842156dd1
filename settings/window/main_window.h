#pragma once
// The settings library's main window: page tree, page area, menus, tool bar
// and status bar; it owns the settings records and one object per page.
#include <QDialog>
#include <QIcon>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "platform/qt/qt_services.h"
#include "platform/window_services.h"
#include "settings/core/config/app_config.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/model/model_row.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/link/comm_settings.h"
#include "settings/link/commands/reader_state.h"
#include "settings/link/protocol/reader_status.h"
#include "settings/link/serial_comm.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/framework/page_host.h"
#include "settings/pages/page_tree_model.h"
#include "settings/report/glyphor_pro.h"
#include "settings/report/report_context.h"
#include "settings/window/command_table.h"
#include "settings/window/family_window.h"
#include "settings/window/family_window_kit.h"
#include "settings/window/window_environment.h"
#include "settings/window/window_widths.h"

class QAction;
class QGroupBox;
class QScrollArea;
class QImage;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarnel {

class PrinterDevice;
class PrintPage;

class CDlgWaitMsg;
struct ConnectLabelChoice;
class CDlgXmodemPrgrs;
class CSettingInfo;
class ReaderIdentification;
class ReaderSession;
class SerialCommLink;
class SettingsTransfer;
class WindowCommandUi;
class DialogHelpKey;
class HeldFieldsProbe;
class ICommandUi;
struct IdentifyOutcome;
struct SettingDocumentSources;
class WordDocument;

class CPrjTarnelDlg : public QDialog, public IPageHost, public FamilyWindow {
  Q_OBJECT

 public:
  CPrjTarnelDlg(const FamilyKit& kit, const FamilyWindowKit& windowKit,
                WindowEnvironment environment = {}, QWidget* parent = nullptr);
  ~CPrjTarnelDlg() override;

  // The start-up road: an end code when the window ends before it is used,
  // nothing when it is ready to run.
  std::optional<int> StartUp();
  // StartUp, then the modal run; the modal result.
  int Run();

  // Page dispatch by page index: the page object once the page has been
  // built (pages are built when first shown), else null; the record holds
  // what an unbuilt page would show.
  FramePage* GetPage(int index) const;
  FramePage* GetPage(PageId id) const { return GetPage(Pages().Number(id)); }
  // Whether the family has a page object for the index, built or not.
  bool HasPage(int index) const;
  bool HasPage(PageId id) const { return HasPage(Pages().Number(id)); }
  bool IsPageBuilt(int index) const;
  // The page object of the index, built now if it was not; null when the
  // family has none.
  FramePage* BuildPage(int index);
  // The page's own object, also where the charger shows another one.
  FramePage* OwnPage(PageId id) const override { return PageObject(Pages().Number(id)); }
  PageId ShownPage() const override { return Pages().IdAt(currentIndex_); }
  bool StorePage(int index);
  void LoadPage(int index) override;
  bool LoadPageFromSettings(SETTINGS settings, int index);
  // The pages loaded through their own road (the ADF script page): loaded
  // when `index` is theirs.
  bool LoadScriptPage(SETTINGS settings, int index);
  bool ValidatePage(int index);
  // The current page's check before a command that leaves or replaces it:
  // when it fails, its warning has been shown and the focus goes to the
  // tree, so that no later command is refused by the same box again.
  bool CurrentPageAccepted();
  bool CheckDefaultPage(int index);
  // Before a command that takes what the shown page shows (`command`: its
  // id): false when the page keeps the command back, after the page's word
  // and the window's that the command was not carried out.
  bool ShownPageLetsThrough(int command);
  bool EnableAllPages(const SETTINGS* settings);
  void SetAllTexts(int linkType);
  void BuildPageTree();
  QTreeWidgetItem* FindPageTreeItem(int index) const;
  QTreeWidgetItem* FindPageTreeItem(PageId id) const override {
    return FindPageTreeItem(Pages().Number(id));
  }
  void SelectTreeItem(QTreeWidgetItem* item) override;
  void SetTreeItemImage(QTreeWidgetItem* item, int image) override;
  // The tree's category picture and the window icon of the applied model.
  void ApplyModelPictures();
  const QIcon& TreeImage(int image) const;
  void UpdatePageIcons(const SETTINGS* settings);
  void ActivateTreePage();
  bool ShowPage(FramePage* page);
  void PositionPage();
  int PageCaptionHeight() const;
  // The kit's pages; none for a kit that brings no page set.
  const PageSet& Pages() const override;
  void ExpandCradlePages();
  void CollapseCradlePages();
  // Set when an adapter model was chosen on the charger sheet; cleared by a
  // model application.
  bool AdapterSetupChosen() const { return adapterSetup_; }
  // False when a minimum had to be corrected.
  bool RecheckMinimumDigits();
  bool IsModeCombinationAllowed(const SETTINGS* settings, int readingMode, int magicKeyMode) const;

  bool ApplyModel(int flag) override;

  // Reader commands: the window's steps around the command objects. While
  // one runs, the window takes no other command.
  void OnUpdateSetData() override;
  // The ADF script page's Transmit.
  void TransmitAdfScript();
  void OnLoadSetData() override;
  void OnReconnect() override;
  // Before a tool or a firmware write: the reader's model made current.
  bool IdentifyConnectedReader(bool forTool = false);
  bool ReaderBusy() const override { return readerBusy_; }
  // The scope of one reader command.
  using ReaderWork = ReaderWorkScope;
  // Firmware commands: confirmation, identification, line and file, rewrite.
  void OnUpdateScannerFirmware() override;
  void UpdateScannerFirmware();
  void OnWriteNewFirmware() override;
  void WriteNewFirmware();
  // Menus, tool bar, tree and page take no input while busy; the commands
  // that may not run then are greyed.
  void SetReaderBusy(bool busy) override;
  // The output image: the base image with the settings written over it, the
  // family's way; WriteSettingsIntoImage is the converter plan's plain build.
  bool BuildParamImage();
  bool WriteSettingsIntoImage() override;
  bool ReloadPresetFile();
  void FixCradleUnsupportedSettings();
  // What the applied model's block holds of `record`; without a model,
  // every field.
  HeldFieldsProbe& HeldProbe(const SETTINGS& record);
  // The current record as storing the shown page would leave it; only the
  // shown page's controls may be ahead of the record.
  const SETTINGS& ShownRecord(FramePage& asking);

  // Setting-file commands.
  void OnOpen() override;
  void OpenDatFile();
  void OpenAdfFile();
  void OnSave() override;
  void OnSaveAs() override;
  bool SaveParameterFile();
  bool SaveSettingFile();
  bool SaveParameterFileAs();
  bool SaveSettingFileAs();
  bool SaveAppConfig();

  void OnDefaultAll() override;
  void OnDefaultSelected() override;
  void OnFileExit() override;
  void OnOptions() override;
  void OnVersion() override;
  void OnShowMaintenancePages() override;
  void OnShowMaintenancePagesByKey() override;
  // The maintenance pages (as the model offers them) and "Write new scanner
  // firmware", without a model condition of the command's own.
  void ShowMaintenancePages() override;
  // The hidden-pages switch: on a model that allows it, releases its pages.
  void OnShowHiddenPages() override;
  void OnHelpTopics() override;
  void OnExtendedOptions() override;
  void OnAltF1() override;
  void OnRemovedCommand() override {}  // the key of a removed item does nothing
  void OnScannerInformation() override;
  void OnAudioDownload() override;
  // What "Audio Download" handed its dialog last.
  const COMM_DATA& LastAudioCommData() const { return lastAudioCommData_; }
  // "Image capturing" and "Scan test": the instruction, then the tool dialog
  // on this window's link at 115200 8N1, no header, CR.
  void OnImageCapture() override;
  void OnScanTest() override;
  // "Communication check": the terminal on this window's link.
  void OnCommunicationCheck() override;
  // The line the picture tools are handed and the instruction text before them.
  COMM_DATA PictureToolCommData() const;
  int PictureToolInstructionText() const;
  void SetStatusText(const std::string& text);
  // Runs a menu or accelerator command by id (its row in the command table);
  // false for an unknown, unbuilt or currently disabled command.
  bool RunCommand(int commandId);
  std::string SelectFirmwareFile();

  // Setting-barcode documents: the checks every output runs first, the
  // print and print setup commands, the preview and the connection label.
  bool CheckBeforeOutput(int command);
  bool PrintSettingQrCodes(int request);
  void OnPrintSettingQr() override;
  void OnPrintSetup() override;
  void OnPreviewSettingQrCode() override;
  // `context` as the Bluetooth dialog prepared it; `kind` 0 adapter number, 1 address,
  // 2 local name.
  bool PrintConnectLabel(ReportContext context, const std::string& labelText, int kind);
  // The Bluetooth dialog's label request in the report context of a label.
  bool PrintConnectLabel(const ConnectLabelChoice& choice);
  void PreviewConnectLabel(const std::string& address);
  // The ADF block of the settings (script mode); false after the converter's message.
  bool BuildAdfImage();
  // The printer the print setup chose, shared by every print job; nullptr
  // when the print module cannot be loaded.
  QPrinter* Printer();
  const ReportContext& OutputContext() const { return output_; }
  // The window switches and the page tree as the settings report reads them.
  ReportFlags OutputReportFlags() const;
  // The setting barcodes and the report as a Word document.
  void OnWriteSettingQrToWord() override;
  // The connected reader's settings as a Word document; the window's
  // settings stay as they were.
  void OnReaderSettingsToWord() override;
  void ReaderSettingsToWord();
  void WriteReaderSettingsDocument();

  // IPageHost
  SETTINGS& CurrentSettings() override { return current_; }
  const SETTINGS& ModelDefaults() const override { return reference_; }
  void SetPageIcon(PageId page, int image) override;
  bool CommitCurrentPage() override;
  bool IsCodeTypeUsedElsewhere(const SETTINGS& s, int codeType) const override;
  plat::IMessageBox& Messages() override { return *messages_; }
  bool English() const override { return english_; }
  PageModel Model() const override;
  BlockHeldFields HeldFields(FramePage& page, std::span<const FieldRef> asked,
                             std::span<const FieldChoice> choices) override;
  const FamilyProfile& Profile() const override { return kit_.profile; }
  std::optional<std::vector<CHAR_CELL>> PickCells(const CellPickRequest& request) override;
  AdapterModel ChosenAdapter() const override;
  void RunHostCommand(HostCommand command) override;
  bool RunPageDialog(std::string_view id, const std::any& payload) override {
    return pageDialogs_.Run(id, payload);
  }

  // State for tests and the benchmark.
  int CurrentPageIndex() const override { return currentIndex_; }
  FramePage* CurrentPage() const { return currentPage_; }
  QTreeWidget* Tree() const override { return tree_; }
  QGroupBox* PageFrame() const { return pageFrame_; }
  QScrollArea* PageScroll() const { return pageScroll_; }
  QMenuBar* Menus() const { return menuBar_; }
  QToolBar* ToolBar() const { return toolBar_; }
  QStatusBar* StatusBar() const { return statusBar_; }
  QAction* Command(int id) const;
  bool MenuHasCommand(int popup, int id) const;
  CDlgWaitMsg* WaitWindow() const { return wait_; }
  const std::string& DataFolder() const override { return dataFolder_; }
  QString PageCaption() const;
  // The size the window opens at: its page area as large as the family's
  // largest page needs in the window's language beside a tree as wide as
  // its names ask, within `available` (a screen narrower than the window's
  // least width takes the width from the tree first).
  QSize OpeningSize(const QRect& available) const;
  int CategoryCount() const { return static_cast<int>(treeModel_.items.size()); }
  const PageTree& TreeModel() const override { return treeModel_; }
  int ParamLength() const { return paramLength_; }
  const SETTING_FILE_INFO& FileInfo() const override { return info_; }
  const std::vector<uint8_t>& OutputImage() const { return outputImage_; }
  const std::vector<uint8_t>& BaseImage() const { return baseImage_; }
  // The family's image for the applied model's line count.
  ParamImageEnv ImageEnv() const;
  const MTYPE_DATA& ConnectedReader() const { return reader_.connectedReader; }
  CSerialComm& Link() override { return comm_; }
  ReaderSession& Session() override { return *session_; }
  SettingsTransfer& Transfer() override { return *transfer_; }
  ReaderState& Reader() override { return reader_; }
  ReaderIdentification& Identification() override { return *identification_; }
  // The Bluetooth connection dialog on the working record's line settings;
  // false when it was not confirmed.
  bool RunBluetoothConnection() override;
  // The message of a port that did not open.
  void ShowOpenError() override;
  const WindowFamilyHooks& Hooks() const { return windowKit_.hooks; }
  ICommandUi& CommandUi() override;
  // The family's commands, menus, tool bars and keys.
  const CommandSet& Commands() const { return windowKit_.commands; }
  bool HiddenPages() const { return hiddenPages_; }
  // The applied model's series name (model-list column 3), which the
  // family's product rules read.
  std::string ModelSeries() const override;
  const tarnel::ModelRules& ModelRules() const override { return kit_.modelRules; }
  // The resource number of the tool bar shown.
  int ToolBarResource() const { return toolBarResource_; }
  bool NewFirmwareItemAdded() const { return newFirmwareItemAdded_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CreatePages();
  void DropPages();
  // The dialogs and window steps the pages ask for by name.
  void RegisterPageDialogs();
  bool EditBluetoothSpecific(BluetoothBlock& block);
  std::string ChooseDataFile(const std::string& proposedPath);
  void AdapterChoiceChanged(bool ticked);
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void CreateShortcuts();
  void SetMenuTexts();
  void RemoveHiddenMenuItems();
  // Takes the command's item out of every popup.
  void RemoveMenuItem(int id);
  void UpdateMenusByModel();
  void UpdateToolBar();
  void UpdateCommandStates();
  bool CommandAllowed(const CommandRow& row) const;
  bool GateOpen(ModelGate gate) const;
  bool RuleHolds(std::string_view rule) const;
  bool ItemWanted(const CommandRow& row) const;
  void SetMainWindowTitle();
  void ShowLinkCautionInWaitWindow();
  void HelpFromDialog(const QWidget& dialog);
  // The folder of the settings library's own file.
  std::string LibraryFolder() const;
  bool CloseConfirmation();
  void EndWindow(int result);
  void Teardown();
  void OnTreeCurrentChanged(QTreeWidgetItem* now, QTreeWidgetItem* before);
  void KeepHighlightOnCurrentItem();
  void MirrorTree();
  void RemirrorKeepingSelection();
  // "Write new scanner firmware" in its menu, where the model offers it.
  void AddNewFirmwareItem();
  // The tree as wide as its widest name needs, folded or not (never
  // narrower than the family's), the page frame beside it and the window
  // wide enough for both, as far as its screen allows.
  void FitTreeToItsNames();
  // The window and its frame (as far as the platform tells it) inside the
  // free area of its screen, smaller where it must.
  void KeepInsideScreen();
  int WidestTreeName() const;
  // The family's largest page in the window's dialog font.
  QSize WidestPage() const;
  WidthNeeds Widths() const;
  // Menu and tool bars, tree, page frame and status bar in the window's size.
  void ArrangeChildren();
  // The object of a page number itself (no charger alternate); null when
  // none or not built yet.
  FramePage* PageObject(int number) const;
  // The number whose page object serves `index` now (the charger's
  // alternate where it applies).
  int DispatchNumber(int index) const;
  // The number whose declaration builds the object of page `number`: its
  // own, or the page it shares its object with; 0 when the family has none.
  int ObjectNumber(int number) const;
  bool RunModelSelection(START_DATA& working);
  void ReportError(int textId);
  // What the window does after an identification: apply the model, hand
  // over, close, show the probed line.
  bool FollowIdentification(const IdentifyOutcome& outcome, int applyFlag);
  bool AdapterHintShown() const;
  COMM_DATA FirmwareCommData() const;
  COMM_DATA SerialCommData() const;
  void EndFirmwareCommand();
  // The link a firmware or reader-information command opens before its
  // body, where the family opens it there; false after the message.
  bool OpenLinkBeforeReaderCommand();
  // After settings came in: the item that fits them (asked of the family
  // before the shown page is reloaded) becomes current.
  void ShowFittingItem(QTreeWidgetItem* item);
  // ShownPageLetsThrough with the page's `check` of the command.
  bool ShownPageLets(int command, bool (CPrjTarnelDlg::*check)(int));
  // The current record with the shown page stored into a copy of it.
  std::unique_ptr<SETTINGS> ShownSettings() const;
  std::string CommandName(int command) const;
  // The save road shared by the four save routines.
  bool SaveFile(bool adf, bool saveAs);
  bool RunSettingInfo(CSettingInfo& dialog);
  std::optional<SendChoice> AskSaveChoice();
  std::string ChooseFile(const FileChoice& choice);
  std::string SettingFilesFolder() const;
  void AfterSettingsLoaded();
  bool SaveBeforeClose();
  void CreateSession();
  // How the setting files of this family are read for the model row.
  // `wide`: the model values its conversions use (default: the applied model's).
  SettingFileContext FileContextFor(const MTYPE_DATA& row,
                                    const ModelWideValues* wide = nullptr) const;
  // The output context of a setting-barcode document from the file
  // information and the options of a Setting Information dialog.
  void PrepareOutputContext(ReportOutput output, const CSettingInfo* options);
  void FillOutputModel(SETTING_FILE_INFO& file) const;
  bool AskDocumentInfo(CSettingInfo& param, CSettingInfo* script);
  bool AskPreviewOptions(CSettingInfo& dialog);
  // What a setting-barcode document is made of; `withImages`: the images of
  // the last build (not for the connection label).
  SettingDocumentSources OutputSources(bool withImages, plat::IMessageBox* messages) const;
  bool AdapterSubstitutionMissing() const;
  // Runs one print job on the shared printer; false (and told) when it could
  // not start or its file could not be written.
  bool PrintSettingDocument(ReportContext& context, int kind, const std::string& fileSuffix);
  void ReportPrintFailure(PrinterDevice& printer);
  // Ends the job of `page`; false (and told) when its output was not written.
  bool EndPrintJob(PrinterDevice& printer, std::unique_ptr<PrintPage> page);
  // The .docx path the user chooses ("" when cancelled).
  std::string ChooseWordFile(int captionId);
  // Saved in one step and opened; a failure is reported and leaves no file.
  bool SaveAndOpenWordDocument(const WordDocument& document, const std::string& path);
  // The preview picture in the barcode display dialog.
  void ShowPreview(const QImage& picture, const std::string& title);

  const FamilyKit& kit_;
  const FamilyWindowKit& windowKit_;
  // The window speaks its library's texts for its whole life.
  ScopedLibraryTexts texts_;
  // Tree images 0 to 3; a model replaces the category picture (2).
  std::array<QIcon, 4> treeImages_;
  // The applied model's definition values outside the record.
  ModelWideValues modelValues_;
  ModelRow modelRow_;  // the applied model's row as the pages see it
  PageDialogs pageDialogs_;
  WindowEnvironment env_;
  std::unique_ptr<plat::IMessageBox> ownMessages_;
  plat::IMessageBox* messages_ = nullptr;
  // What core work started by the window reports through.
  plat::UiServices ui_;
  // Damaged model definitions already told, so that each is told once.
  std::set<std::string> toldDefinitions_;
  bool english_ = true;
  std::string programFolder_;
  std::string dataFolder_;
  COMM_DATA lastAudioCommData_;

  // Records and images of the applied model.
  SETTINGS current_{};
  SETTINGS reference_{};               // the model-default copy
  std::unique_ptr<SETTINGS> shown_;    // the record as the shown page would store it
  std::unique_ptr<SETTINGS> written_;  // the record as the last output image carries it
  // What the block holds, kept while the record and the model stay.
  std::unique_ptr<HeldFieldsProbe> held_;
  std::vector<uint8_t> outputImage_;
  std::vector<uint8_t> baseImage_;
  std::unique_ptr<ADF_FILE_IMAGE> outputAdf_;
  std::unique_ptr<ADF_FILE_IMAGE> baseAdf_;
  SETTING_FILE_INFO info_{};
  int paramLength_ = 0;  // the family's image size until a model is applied
  int adfLength_ = 40000;
  // The ADF block of the last setting-barcode output and its length.
  std::vector<uint8_t> adfBlock_;
  ReportContext output_;
  CGlyphorPro glyphor_;
  // The print module's printer, loaded on the first print or print setup;
  // nullptr when it cannot be loaded.
  PrinterDevice* PrinterModule();
  // The print dialog hook, or the system's dialog; true on OK.
  bool RunPrintDialog(PrinterDevice& printer, bool pageRange);
  // The connection label's print dialog on the shared printer; true on OK.
  bool RunLabelPrintDialog();
  std::unique_ptr<PrinterDevice> printer_;
  START_DATA appliedModel_{};  // the working record of the model last applied
  ReaderState reader_;

  // The reader link and the session that speaks the protocol on it.
  CSerialComm comm_;
  plat::QtPump pump_;
  std::unique_ptr<SerialCommLink> link_;
  std::unique_ptr<ReaderSession> session_;
  std::unique_ptr<WindowCommandUi> commandUi_;
  std::unique_ptr<DialogHelpKey> dialogHelp_;  // F1 in the window's dialogs
  std::unique_ptr<SettingsTransfer> transfer_;
  std::unique_ptr<ReaderIdentification> identification_;
  CDlgXmodemPrgrs* xmodemProgress_ = nullptr;  // every XMODEM transfer's progress
  bool readerBusy_ = false;

  // Pages: the object of each page built so far, at the number of the
  // declaration that builds it (an index may share another's object).
  std::vector<FramePage*> pages_;
  // What every page was last given, for a page built later.
  std::optional<int> pageLinkType_;
  std::shared_ptr<const SETTINGS> pagesEnabledBy_;  // shared by the pages it enabled
  FramePage* currentPage_ = nullptr;
  int currentIndex_ = 0;
  PageTree treeModel_;
  PageNames names_;

  // Window parts.
  QTreeWidget* tree_ = nullptr;
  QGroupBox* pageFrame_ = nullptr;
  QScrollArea* pageScroll_ = nullptr;  // holds the pages inside the frame
  QWidget* pageHolder_ = nullptr;
  QLabel* caption_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<QMenu*> popups_;
  std::map<int, QAction*> commands_;
  QToolBar* toolBar_ = nullptr;
  int toolBarResource_ = 0;
  QStatusBar* statusBar_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* statusParts_[4] = {};
  CDlgWaitMsg* wait_ = nullptr;

  // Run-time flags.
  bool hiddenPages_ = false;
  bool extendedOptions_ = false;       // the service-options switch (Ctrl+F1)
  bool secondServiceOptions_ = false;  // shows the trigger's presentation mode
  bool settingsRead_ = false;          // the settings shown came from "Load set data"
  bool newFirmwareItemAdded_ = false;
  bool secretMode_ = false;    // the maintenance command was given
  bool adapterSetup_ = false;  // the settings also go on to an adapter
  bool helpSuppressCtrlF1_ = false;
  bool helpSuppressAltF1_ = false;
  bool loadSetDataAllowed_ = false;
  bool comClose_ = true;
  std::string defaultBluetoothPin_ = kDefaultBluetoothPin;
  bool dragging_ = false;
  static constexpr int kTitleBarHeight = 30;  // the window manager's, above the window
  static constexpr int kLeastWindowWidth = 800, kLeastWindowHeight = 573;
  int treeNames_ = 0;  // the width the tree's names take; 0 before the first tree
  QSize widestPage_;
  QRect screenArea_;  // the free area of the screen the window opens on
  bool ended_ = false;
  bool tornDown_ = false;
  bool reverting_ = false;
  bool configWriteReported_ = false;

  friend class WindowCommandUi;
};

}  // namespace tarnel
