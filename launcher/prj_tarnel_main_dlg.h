#pragma once
// The launcher's host window: never shown on the normal path. Its start
// reads the configuration and the model list, shows the splash and runs the
// model selection and the family libraries. Only when the start fails with
// an exception does it show its own plain selection form.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "platform/window_services.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace launch {

struct LauncherContext {
  std::string programFolder;  // libraries and ini/ beside the program
  plat::IMessageBox* messages = nullptr;
  bool systemJapanese = false;
  // Shows the splash modally; null shows the real one.
  std::function<void(bool english, bool neutralPicture)> runSplash;
  // The system's serial ports; null asks the system.
  std::function<std::vector<std::string>()> systemPorts;
};

class CPrjTarnelMainDlg : public QDialog {
  Q_OBJECT
 public:
  // Works out the data folder (creating it on first use) and the language.
  explicit CPrjTarnelMainDlg(LauncherContext context);

  // Configuration, model list, splash, then the selection loop.
  void Start();

  const std::string& DataFolder() const { return dataFolder_; }
  bool English() const { return english_; }
  START_DATA& StartData() { return startData_; }
  const std::vector<MTYPE_DATA>& Models() const { return models_; }
  // True when the plain selection form was used after a failed start.
  bool ShowedFallbackForm() const { return showedFallback_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool InitialiseAndRun();  // false: the model list is missing
  void PrepareFallbackForm();
  void OnFallbackShow();
  void OnFallbackProductChange();
  void OnFallbackOffline();
  void OnFallbackRun(bool offline);

  LauncherContext context_;
  std::string dataFolder_;
  bool english_ = true;
  START_DATA startData_{};
  std::vector<MTYPE_DATA> models_;
  bool showedFallback_ = false;

  QComboBox* portList_ = nullptr;
  QComboBox* productList_ = nullptr;
  QComboBox* versionList_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QPushButton* online_ = nullptr;
  QPushButton* offline_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace launch
