/*
 * Runs a launcher session from a dialog that stays unseen when all goes well. The constructor
 * settles the data folder and the language; Start then reads the settings and the model list,
 * shows the splash and enters the selection loop. Only an exception on that way brings up the
 * dialog itself, as a plain form that picks port, product and version and runs a family library
 * directly. Both ways work on the same launch record and model rows, so the form can preselect
 * from what the first attempt had reached.
 */
#include "launcher/prj_tarnel_main_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <string_view>
#include <unordered_set>

#include "launch_data/library_entry_points.h"
#include "launch_data/model_list.h"
#include "launch_data/serial_ports.h"
#include "launcher/dlg_splash.h"
#include "launcher/launcher_strings.h"
#include "launcher/run_loop.h"
#include "launcher/start_config.h"
#include "platform/qt/port_box.h"
#include "platform/qt/qt_services.h"

namespace launch {
namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

void ShowMessage(plat::IMessageBox& box, plat::MsgKind kind, int id) {
  box.Show(kind, LoadResString(id), plat::MsgButtons::Ok, id);
}

// Reads the model list; a list that gives no row is reported.
bool ReadListOrSay(const std::string& programFolder, std::vector<MTYPE_DATA>& rows,
                   plat::IMessageBox& box) {
  const ModelListRead read = ReadModelListFile(ModelListPath(programFolder), rows);
  if (read == ModelListRead::Read) return true;
  ShowMessage(box, plat::MsgKind::Error,
              ModelListFaultText(read, kStrModelListNotFound, kStrModelListUnreadable));
  return false;
}

}  // namespace

CPrjTarnelMainDlg::CPrjTarnelMainDlg(LauncherContext context) : context_(std::move(context)) {
  setObjectName(QStringLiteral("CPrjTarnelMainDlg"));
  // The folder comes first because the language choice takes it. Until here texts followed the
  // system's language, set in main; from here on they follow the chosen one.
  dataFolder_ = PrepareDataFolder(context_.programFolder);
  english_ = ChooseStartLanguage(dataFolder_, context_.systemJapanese) == plat::Language::English;
  SetLauncherLanguage(english_ ? plat::Language::English : plat::Language::Japanese);
  plat::InstallQtTranslations(english_ ? plat::Language::English : plat::Language::Japanese);
}

void CPrjTarnelMainDlg::Start() {
  try {
    // The result is not needed: false means that the list gave no row and the user has been told,
    // so the launcher simply ends. Only an exception leads on to the form.
    InitialiseAndRun();
    return;
  } catch (...) {
    // A failed start leaves the plain selection form to the user.
  }
  showedFallback_ = true;
  // The form is built and filled before exec shows it. An exception caught here ends Start
  // normally, so main still returns 0.
  try {
    OnFallbackShow();
    exec();
  } catch (...) {
  }
}

bool CPrjTarnelMainDlg::InitialiseAndRun() {
  plat::SetDialogFont(this, english_);
  // Not fatal: the defaults apply and nothing is kept, which the user must know.
  if (!IsUsableDataFolder(dataFolder_))
    context_.messages->Show(
        plat::MsgKind::Error,
        plat::FormatMessageText(LoadResString(kStrDataFolderUnusable), {dataFolder_}),
        plat::MsgButtons::Ok, kStrDataFolderUnusable);
  const StartConfig config = ReadStartConfig(dataFolder_, english_);
  if (!ReadListOrSay(context_.programFolder, models_, *context_.messages)) return false;
  // Takes the settings and the rows together, so it has to follow both reads; the selection loop
  // below gets the same launch record.
  ApplyStartConfig(config, models_, startData_);
  if (config.showSplash) {
    const bool neutral = PathFileNamesFolder(context_.programFolder);
    if (context_.runSplash) {
      context_.runSplash(english_, neutral);
    } else {
      CDlgSplash splash(english_, neutral);
      // Must come before exec: the splash starts its closing timer in showEvent, and only when
      // this flag is set. exec then holds up the selection until the timer (1500 ms by default) or
      // the user closes the splash.
      splash.SetStartUp();
      splash.exec();
    }
  }
  RunSelectionLoop(context_.programFolder, startData_, english_, *context_.messages, models_);
  return true;
}

void CPrjTarnelMainDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) return;  // no help here
  QDialog::keyPressEvent(event);
}

// --- plain selection form, used only after a failed start ---------------

void CPrjTarnelMainDlg::PrepareFallbackForm() {
  // The product box doubles as the mark of a finished form. Without this check a second call would
  // lay another set of widgets over the first.
  if (productList_) return;
  setFixedSize(420, 200);
  setWindowTitle(Q(LoadResString(kStrOptions)));
  auto* portGroup = new QGroupBox(Q(LoadResString(kStrPort)), this);
  portGroup->setGeometry(10, 10, 190, 60);
  portList_ = plat::MakePortBox(this);
  portList_->setObjectName(QStringLiteral("fallbackPort"));
  portList_->setGeometry(20, 35, 170, 24);
  // The ports the model selection offers: the system's, then the configured one.
  const std::vector<std::string> system =
      context_.systemPorts ? context_.systemPorts() : SystemSerialPorts();
  // With system ports /dev/ttyS0 and /dev/ttyUSB0 and /dev/ttyACM3 configured, the box gets three
  // entries, the configured one last.
  for (const std::string& port : OfferedPorts(system, Str(startData_.port)))
    portList_->addItem(Q(port));
  auto* scannerGroup = new QGroupBox(Q(LoadResString(kStrSelectScanner)), this);
  scannerGroup->setGeometry(210, 10, 200, 130);
  auto* productLabel = new QLabel(Q(LoadResString(kStrProductName)), this);
  productLabel->setGeometry(220, 30, 180, 16);
  productList_ = new QComboBox(this);
  productList_->setObjectName(QStringLiteral("fallbackProduct"));
  productList_->setGeometry(220, 48, 180, 24);
  versionLabel_ = new QLabel(Q(LoadResString(kStrParameterVersion)), this);
  versionLabel_->setGeometry(220, 80, 180, 16);
  versionList_ = new QComboBox(this);
  versionList_->setObjectName(QStringLiteral("fallbackVersion"));
  versionList_->setGeometry(220, 98, 180, 24);
  online_ = new QPushButton(Q(LoadResString(kStrOnline)), this);
  offline_ = new QPushButton(Q(LoadResString(kStrOffline)), this);
  ok_ = new QPushButton(Q(LoadResString(kStrOk)), this);
  cancel_ = new QPushButton(Q(LoadResString(kStrCancel)), this);
  online_->setObjectName(QStringLiteral("fallbackOnline"));
  offline_->setObjectName(QStringLiteral("fallbackOffline"));
  ok_->setObjectName(QStringLiteral("fallbackOk"));
  cancel_->setObjectName(QStringLiteral("fallbackCancel"));
  online_->setGeometry(10, 160, 90, 26);
  offline_->setGeometry(110, 160, 90, 26);
  ok_->setGeometry(210, 160, 90, 26);
  cancel_->setGeometry(320, 160, 90, 26);
  // Qt makes push buttons in a dialog auto-default, and Enter would then press one of them. With
  // that off, a button needs a click or the space bar.
  for (QPushButton* b : {online_, offline_, ok_, cancel_}) b->setAutoDefault(false);

  // Every product once, in file order.
  std::unordered_set<std::string_view> seen;
  QStringList products;
  // The set holds views into the rows, not copies, so models_ must not change while it is in use.
  for (const MTYPE_DATA& row : models_)
    if (seen.insert(Text(row.productName)).second) products.append(Q(Text(row.productName)));
  productList_->addItems(products);
  // The form opens with Online and Offline on offer; OK and the version box wait for
  // OnFallbackOffline. The hidden version box is filled all the same, because OnFallbackRun reads
  // it for an online run too.
  ok_->hide();
  versionList_->hide();
  versionLabel_->hide();
  // activated comes only from the user's own choice, not from setCurrentIndex, so OnFallbackShow
  // has to call the handler itself.
  connect(productList_, &QComboBox::activated, this, [this] { OnFallbackProductChange(); });
  connect(offline_, &QPushButton::clicked, this, [this] { OnFallbackOffline(); });
  connect(online_, &QPushButton::clicked, this, [this] { OnFallbackRun(false); });
  connect(ok_, &QPushButton::clicked, this, [this] { OnFallbackRun(true); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void CPrjTarnelMainDlg::OnFallbackShow() {
  PrepareFallbackForm();
  // A product that is not in the box gives index -1, which leaves nothing selected; OnFallbackRun
  // then asks for a model.
  productList_->setCurrentIndex(
      productList_->findText(Q(Text(startData_.model.productName)), Qt::MatchStartsWith));
  // Refills the version box for the product just set, so the recorded version can be selected only
  // after it; set earlier, it would be cleared again.
  OnFallbackProductChange();
  versionList_->setCurrentIndex(
      versionList_->findText(Q(VersionOf(startData_.model)), Qt::MatchStartsWith));
  const QString port = Q(Text(startData_.port));
  if (!port.isEmpty() && portList_->findText(port, Qt::MatchExactly) < 0) portList_->addItem(port);
  // findText gives -1 when no port is recorded; max turns that into 0, the first port offered.
  portList_->setCurrentIndex(std::max(0, portList_->findText(port, Qt::MatchExactly)));
}

void CPrjTarnelMainDlg::OnFallbackProductChange() {
  const std::string product = S(productList_->currentText());
  versionList_->clear();
  std::unordered_set<std::string_view> seen;
  QStringList versions;
  // Versions are compared by their last two characters: rows with 0112 and 0212 give a single
  // entry, 12.
  for (const MTYPE_DATA& row : models_)
    if (Text(row.productName) == product && seen.insert(VersionOf(row)).second)
      versions.append(Q(VersionOf(row)));
  versionList_->addItems(versions);
  std::vector<MTYPE_DATA> rows;
  // On a failed read the user has been told, and the box stays on its first version, which Qt
  // selects when items enter an empty box.
  if (!ReadListOrSay(context_.programFolder, rows, *context_.messages)) return;
  // front() is there because a successful read means at least one row. The loop has no break, so
  // the product's last row decides: 0101, 0102, 0103 preselects 03. The first row's version stands
  // only when the product is not in the file read just now.
  std::string_view version = VersionOf(rows.front());
  for (const MTYPE_DATA& row : rows)
    if (Text(row.productName) == product) version = VersionOf(row);
  versionList_->setCurrentIndex(versionList_->findText(Q(version), Qt::MatchStartsWith));
}

// First of two steps: it only swaps the buttons and uncovers the version box. The offline run
// itself starts with OK.
void CPrjTarnelMainDlg::OnFallbackOffline() {
  online_->hide();
  offline_->hide();
  ok_->show();
  cancel_->show();
  versionList_->show();
  versionLabel_->show();
  ok_->setFocus();
}

void CPrjTarnelMainDlg::OnFallbackRun(bool offline) {
  const std::string product = S(productList_->currentText());
  const std::string version = S(versionList_->currentText());
  if (product.empty() || version.empty()) {
    ShowMessage(*context_.messages, plat::MsgKind::Warning, kStrPleaseSelectModel);
    return;
  }
  // The first row in file order that fits is taken. The box lists two-character versions, hence
  // the comparison with VersionOf; the full parameter version is accepted as well.
  for (const MTYPE_DATA& row : models_) {
    if (Text(row.productName) == product &&
        (VersionOf(row) == version || Text(row.paramVersion) == version)) {
      startData_.model = row;
      break;
    }
  }
  SetText(startData_.port, S(portList_->currentText()));
  hide();
  // The record now carries the chosen row and port, and that row's family column decides which
  // library runs.
  const int rc = RunFamilyDll(context_.programFolder, Text(startData_.model.family),
                              offline ? 1 : 0, startData_);
  if (rc == kRunLibraryMissing)
    ShowMessage(*context_.messages, plat::MsgKind::Error, kStrCannotLoadDll);
  if (rc == kRunException)
    ShowMessage(*context_.messages, plat::MsgKind::Error, kStrUnexpectedError);
  if (!offline && rc == kStartBackToSelection) {
    show();
    return;
  }
  done(1);
}

}  // namespace launch
