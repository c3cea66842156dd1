#pragma once
// Model-selection dialog: series tiles (paged), interface tiles, the model
// list, parameter version, port and configuration interface.
#include <QDialog>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "modelselect/model_catalog.h"
#include "platform/window_services.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace msel {

class CTileWidget;

enum EndCode : int { kEndOnline = 0, kEndOk = 1, kEndCancel = 2 };

struct MirvaneInputs {
  int mode = 1;  // 1: Online/OffLine/Cancel, 0: OK/Cancel with versions
  bool english = true;
  START_DATA record{};
  bool startUp = true;  // start-up selection: no change confirmation
  std::string folder;   // holds ini/model.dat and img/
  // The model list read by the caller, alive while the dialog runs; empty:
  // the dialog reads the one in `folder`.
  std::span<const MTYPE_DATA> models;
  std::function<std::vector<std::string>()> systemPorts;  // null: the system's
};

class CDlgMirvane : public QDialog {
  Q_OBJECT
 public:
  CDlgMirvane(const MirvaneInputs& inputs, plat::IMessageBox& messages);
  ~CDlgMirvane() override;

  // Reads the model list, builds the tiles and applies the record's choice.
  // False (after the error message) when the model list cannot be read.
  bool Prepare();
  // Prepare, then run modally; the end code (Cancel when Prepare fails).
  int Run();
  const START_DATA& Record() const { return record_; }

  // State seen by tests.
  int SelectedSeries() const { return selectedSeries_; }
  Interface SelectedInterface() const { return selectedIface_; }
  int Page() const { return page_; }
  QString ChosenProduct() const;
  QString ChosenVersion() const;

  void reject() override;  // closing the window is Cancel

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildTiles();
  void SetTexts();
  void ApplyMode();
  void FirstShow();

  void OnSeriesTile(int id);
  void OnInterfaceTile(int id);
  void OnPage(int delta);
  void OnListSelection();
  void OnOffline();
  void OnOk();
  void OnOnline();

  void ProductChange();
  void ShowInterfaceTiles();
  void SelectFirstProduct();
  void FillModelList();
  void ShowConfigInterface();
  void EnablePortList();
  // The configuration interface and the port list of the model now chosen.
  void ModelChoiceChanged();
  void UpdatePage();
  void Repaint();
  bool HandleKey(QObject* watched, int key);
  void AfterArrowKey();
  // Presence check and row choice shared by OK and Online.
  bool HandBack(bool askChange);
  // Selects the version of the product's last row in `rows`.
  void SelectVersionOf(const std::string& product, std::span<const MTYPE_DATA> rows);

  QString Tr(int id) const;
  QString ImagePath(const std::string& name) const;

  MirvaneInputs in_;
  plat::IMessageBox& messages_;
  START_DATA record_;
  ModelCatalog catalog_;

  int selectedSeries_ = -1;
  Interface selectedIface_ = kNoInterface;
  int page_ = 1;
  // The list was read (or handed over) for this showing: the first
  // product change needs no second reading.
  bool listJustRead_ = false;

  QGroupBox* seriesGroup_ = nullptr;
  QPushButton* prevPage_ = nullptr;
  QPushButton* nextPage_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  std::vector<CTileWidget*> seriesTiles_;
  std::vector<QLabel*> seriesLabels_;
  QGroupBox* ifaceGroup_ = nullptr;
  std::array<CTileWidget*, 3> ifaceTiles_{};
  std::array<QLabel*, 3> ifaceLabels_{};
  QGroupBox* modelGroup_ = nullptr;
  QListWidget* productList_ = nullptr;
  QComboBox* allProducts_ = nullptr;  // hidden: the chosen product
  QLabel* versionLabel_ = nullptr;
  QComboBox* versionList_ = nullptr;
  QGroupBox* portGroup_ = nullptr;
  QComboBox* portList_ = nullptr;
  QGroupBox* configGroup_ = nullptr;
  QRadioButton* usbCom_ = nullptr;
  QRadioButton* usbKeyboard_ = nullptr;
  QButtonGroup* configButtons_ = nullptr;
  QPushButton* online_ = nullptr;
  QPushButton* offline_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The whole call of the library's export: runs the dialog and, unless it
// was cancelled, writes its record to *out.
int RunModelSelection(const MirvaneInputs& inputs, START_DATA* out, plat::IMessageBox& messages);

}  // namespace msel
