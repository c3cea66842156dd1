#pragma once
// What the main window reaches outside itself, gathered so that tests can
// stand in for each part: message boxes, the model-selection library, the
// program and data folders, and the commands later parts of the library add.
#include <QRect>
#include <functional>
#include <optional>
#include <string>

#include "launch_data/launch_records.h"
#include "launch_data/library_entry_points.h"
#include "platform/window_services.h"
#include "settings/link/comm_settings.h"
#include "settings/link/commands/command_ui.h"

class QImage;
class QPrinter;

namespace tarnel {

class CSettingInfo;
class CDlgCnnctLblPrint;

// What a file dialog is asked to show.
struct FileChoice {
  bool save = false;
  std::string title;
  std::string filter;  // "Data File(*.dat)|*.dat||"
  std::string defaultExtension;
  std::string proposedPath;
  std::string initialFolder;  // used when the proposed path is empty
};

struct WindowEnvironment {
  // Null: Qt message boxes owned by the main window.
  plat::IMessageBox* messages = nullptr;
  // Null: the steady clock; the reader exchanges time their waits on it.
  plat::IClock* clock = nullptr;
  // Null: "DlgMirvane" loaded from the program folder for each call.
  std::function<int32_t(int32_t mode, int32_t english, START_DATA record, START_DATA* out,
                        int32_t startUp)>
      selectModel;
  // Empty: the program's own folder.
  std::string programFolder;
  // Empty: the folder of the settings library's own file.
  std::string libraryFolder;
  // Empty: prepared under the maker's data root as the launcher does.
  std::string dataFolder;
  // Stands in for saving the parameter file when the close is answered
  // "Yes"; true only when it was written. Null: the window's own save.
  std::function<bool()> saveParameterFile;
  // The chosen path, or "" when the dialog was cancelled.
  std::function<std::string(const FileChoice&)> chooseFile;
  // Runs the prepared dialog; true when it ended with OK.
  std::function<bool(CSettingInfo&)> runSettingInfo;
  // The Scanner Information dialog; null: the dialog, modal.
  std::function<void(const ScannerInfo& row, const std::string& extraLine)> showScannerInfo;
  // The print dialog on the shared printer (print and print setup); true on
  // OK. Null: the system's print dialog.
  std::function<bool(QPrinter&)> runPrintDialog;
  // Runs a page's prepared connection-label dialog; true when it ended with
  // Print. Null: the dialog, modal.
  std::function<bool(CDlgCnnctLblPrint&)> runLabelDialog;
  // Shows a preview picture in the barcode display dialog. Null: the dialog.
  std::function<void(const QImage& picture, const std::string& title)> showPreview;
  // Opening a written document in the desktop's application; null: QDesktopServices.
  std::function<void(const std::string& path)> openDocument;
  // Opening a help file; null: QDesktopServices.
  std::function<bool(const std::string& path)> openHelpFile;
  // The free area of the screen the window opens on; none: the primary
  // screen's.
  std::optional<QRect> screenArea;
};

}  // namespace tarnel
