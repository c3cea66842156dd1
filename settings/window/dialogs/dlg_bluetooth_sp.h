#pragma once
// The Bluetooth specific settings: role, destination, waiting time, auto
// disconnection, buffer clearing, stealth, class of device, keyboard timer
// and sniff mode, with the connection label's print and preview.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/window_services.h"
#include "settings/core/pickers/cell_sizes.h"
#include "settings/core/record/settings_record.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarnel {

using BluetoothBlock = decltype(SETTINGS::Bluetooth);

// What the label dialog collected for printing.
struct ConnectLabelChoice {
  std::string destination;
  std::string comment;
  int kind = 1;
  int reverseCode = 0;
  int whiteOnBlack = 0;
  int cellSize = 10;
};

class CDlgBluetoothSP : public QDialog {
  Q_OBJECT
 public:
  // `localNameOffered`: the current record's Bluetooth.availBluetoothLocalname;
  // `extendedOptions`: the main window's extended-settings switch.
  CDlgBluetoothSP(plat::IMessageBox& messages, bool localNameOffered, bool extendedOptions,
                  QWidget* parent = nullptr);

  void SetBluetoothData(const BluetoothBlock& block);
  void GetBluetoothData(BluetoothBlock* block) const;

  // The main window's label preview and print; and the label dialog's run
  // (by default the connection-label dialog with the library's print dialog).
  std::function<void(const std::string& destination)> previewConnectLabel;
  std::function<void(const ConnectLabelChoice& choice)> printConnectLabel;
  std::function<bool(ConnectLabelChoice* choice)> runLabelDialog;
  std::function<bool()> runPrintDialog;
  // Set: every click of "Stealth mode" explains it, also when it clears the
  // box (else the explanation goes with the tick).
  bool stealthNoteAlways = false;
  // The label dialog's cell sizes and the one chosen first, by the family's
  // rules.
  CellSizeChoices labelCells = SharedCellSizes();

  void OnOk();
  void OnPreview();
  void OnPrintLabel();
  QString Explanation() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void EnableByModel();
  void LoadControls();
  void ShowByModel();
  void EnableByDevice(bool pcOrPhone);
  void OnCentral();
  void OnPeripheral();
  void OnDestinationRow();
  void Explain(int textId);
  // The note box as tall as its text, gone without one; the dialog as tall
  // as what it shows. While shown the box only grows, so that a click does
  // not make the dialog jump back and forth.
  void FitExplanation(bool shrink);
  bool ValidDestination();
  bool DestinationAsked() const;
  int DestinationLimit() const;

  plat::IMessageBox& messages_;
  bool localNameOffered_;
  bool extendedOptions_;
  BluetoothBlock block_{};
  bool loaded_ = false;
  QCheckBox* clearBuffer_;
  QCheckBox* stealth_;
  QCheckBox* sniff_;
  QGroupBox* roleGroup_;
  QButtonGroup* role_;
  QGroupBox* destinationGroup_;
  QComboBox* destinationList_;
  QLineEdit* destinationEdit_;
  QPushButton* printLabel_;
  QPushButton* preview_;
  QGroupBox* waitGroup_;
  QButtonGroup* wait_;
  QGroupBox* classGroup_;
  QButtonGroup* classOfDevice_;
  QGroupBox* timerGroup_;
  QButtonGroup* timer_;
  QGroupBox* autoGroup_;
  QComboBox* autoList_;
  QPlainTextEdit* explanation_;
};

}  // namespace tarnel
