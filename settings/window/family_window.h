#pragma once
// The main window as a family's hooks and command rows see it: the reader
// commands and the link they run on, the page area, the file commands and
// the window's status. A family's window files bind to this and not to the
// window class, so that they need neither its header nor its members.
#include <string>

#include "settings/pages/framework/page_id.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace plat {
class IMessageBox;
}

namespace tarnel {

struct SETTINGS;
struct SETTING_FILE_INFO;
struct ModelRules;
struct PageSet;
struct PageTree;
struct ReaderState;
class FramePage;
class CSerialComm;
class ReaderSession;
class SettingsTransfer;
class ReaderIdentification;
class ICommandUi;

// Modal results of the main window.
enum WindowResult : int {
  kResultOk = 1,
  kResultClose = 2,
  kResultBack = 3,
  kResultOtherFamily = 4
};

// The reader commands and the objects they speak to the reader through.
// While one runs (ReaderWorkScope), the window takes no other command.
class WindowReaderCommands {
 public:
  virtual CSerialComm& Link() = 0;
  virtual ReaderSession& Session() = 0;
  virtual SettingsTransfer& Transfer() = 0;
  virtual ReaderState& Reader() = 0;
  virtual ReaderIdentification& Identification() = 0;
  virtual ICommandUi& CommandUi() = 0;
  virtual bool ReaderBusy() const = 0;
  virtual void SetReaderBusy(bool busy) = 0;
  // The Bluetooth connection dialog on the working record's line settings,
  // in the family's form; false when it was not confirmed.
  virtual bool RunBluetoothConnection() = 0;
  // The converter plan's plain build of the output image.
  virtual bool WriteSettingsIntoImage() = 0;

  virtual void OnUpdateSetData() = 0;
  virtual void OnLoadSetData() = 0;
  virtual void OnReconnect() = 0;
  virtual void OnScannerInformation() = 0;
  virtual void OnUpdateScannerFirmware() = 0;
  virtual void OnWriteNewFirmware() = 0;
  virtual void OnAudioDownload() = 0;
  virtual void OnImageCapture() = 0;
  virtual void OnScanTest() = 0;
  virtual void OnCommunicationCheck() = 0;

 protected:
  ~WindowReaderCommands() = default;
};

// The settings records, the applied model, the page tree and the pages.
class WindowPageArea {
 public:
  virtual SETTINGS& CurrentSettings() = 0;
  virtual const SETTINGS& ModelDefaults() const = 0;
  virtual bool ApplyModel(int flag) = 0;
  // The applied model's series name, which the family's product rules read.
  virtual std::string ModelSeries() const = 0;
  virtual const tarnel::ModelRules& ModelRules() const = 0;
  virtual const PageSet& Pages() const = 0;
  virtual const PageTree& TreeModel() const = 0;
  virtual QTreeWidget* Tree() const = 0;
  virtual QTreeWidgetItem* FindPageTreeItem(PageId id) const = 0;
  virtual void SelectTreeItem(QTreeWidgetItem* item) = 0;
  virtual void SetTreeItemImage(QTreeWidgetItem* item, int image) = 0;
  virtual void SetPageIcon(PageId page, int image) = 0;
  virtual PageId ShownPage() const = 0;
  virtual int CurrentPageIndex() const = 0;
  virtual void LoadPage(int index) = 0;
  // The page's own object once built, else null.
  virtual FramePage* OwnPage(PageId id) const = 0;

  virtual void OnDefaultAll() = 0;
  virtual void OnDefaultSelected() = 0;
  virtual void OnShowMaintenancePages() = 0;
  virtual void OnShowMaintenancePagesByKey() = 0;
  // The maintenance pages without a model condition of the command's own.
  virtual void ShowMaintenancePages() = 0;
  virtual void OnShowHiddenPages() = 0;

 protected:
  ~WindowPageArea() = default;
};

// Setting files and the documents made from them.
class WindowFileCommands {
 public:
  virtual const SETTING_FILE_INFO& FileInfo() const = 0;
  virtual const std::string& DataFolder() const = 0;

  virtual void OnOpen() = 0;
  virtual void OnSave() = 0;
  virtual void OnSaveAs() = 0;
  virtual void OnPrintSettingQr() = 0;
  virtual void OnPrintSetup() = 0;
  virtual void OnWriteSettingQrToWord() = 0;
  virtual void OnPreviewSettingQrCode() = 0;
  virtual void OnReaderSettingsToWord() = 0;
  virtual void OnFileExit() = 0;

 protected:
  ~WindowFileCommands() = default;
};

// Messages, options, help and the window's switches.
class WindowStatus {
 public:
  virtual plat::IMessageBox& Messages() = 0;
  // The message of a port that did not open.
  virtual void ShowOpenError() = 0;

  virtual void OnOptions() = 0;
  virtual void OnVersion() = 0;
  virtual void OnHelpTopics() = 0;
  virtual void OnExtendedOptions() = 0;
  virtual void OnAltF1() = 0;
  virtual void OnRemovedCommand() = 0;

 protected:
  ~WindowStatus() = default;
};

class FamilyWindow : public WindowReaderCommands,
                     public WindowPageArea,
                     public WindowFileCommands,
                     public WindowStatus {
 protected:
  ~FamilyWindow() = default;
};

// The scope of one reader command: menus, tool bar and tree take no input
// while it runs; the window itself stays enabled so that it repaints and its
// Stop buttons work.
class ReaderWorkScope {
 public:
  explicit ReaderWorkScope(WindowReaderCommands& window)
      : window_(window), before_(window.ReaderBusy()) {
    window_.SetReaderBusy(true);
  }
  ~ReaderWorkScope() { window_.SetReaderBusy(before_); }
  ReaderWorkScope(const ReaderWorkScope&) = delete;
  ReaderWorkScope& operator=(const ReaderWorkScope&) = delete;

 private:
  WindowReaderCommands& window_;
  bool before_;
};

}  // namespace tarnel
