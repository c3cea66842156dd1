/*
 * Lets the user narrow the model list down by series, interface, product and version, and hands
 * the chosen row back in a launch record with the port and the configuration interface. Prepare
 * loads the list, builds the tiles and shows the record's present model; after that, clicks and
 * keys change the selected series, interface and page. Handlers derive the product from these,
 * then the versions, and finish with the controls that depend on the model. That order matters, as
 * each step reads what the one before it has set. The dialog edits its own copy of the record,
 * which RunModelSelection copies out unless the user cancels.
 */
#include "modelselect/dlg_mirvane.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "launch_data/model_list.h"
#include "launch_data/serial_ports.h"
#include "modelselect/mirvane_strings.h"
#include "modelselect/tile_widget.h"
#include "platform/files.h"
#include "platform/qt/port_box.h"
#include "platform/qt/qt_services.h"

namespace msel {
namespace {

// Shares its index with kInterfacePictures, and the ids do not ascend: the USB tile at index 1 has
// id 1018. OnInterfaceTile searches this table to get from an id back to the index.
constexpr int kInterfaceTileIds[3] = {1016, 1018, 1017};
constexpr const char* kInterfacePictures[3] = {"RS232C", "USB", "BLUETOOTH"};
// Also the distance the Up and Down keys move in the series group.
constexpr int kSeriesRowLength = 6;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QLatin1String(name));
  // Push buttons in a QDialog are auto-default otherwise, and Enter would press one. Here Enter
  // moves the focus from one group to the next.
  b->setAutoDefault(false);
  b->setGeometry(geometry);
  return b;
}

// Reads the model list; a list that gives no row is reported.
bool ReadListOrSay(const std::string& folder, std::vector<MTYPE_DATA>& rows,
                   plat::IMessageBox& messages) {
  // `rows` is filled for the caller. The kind of read failure picks the text, so a missing list
  // and an unreadable one can be told apart.
  const launch::ModelListRead read = launch::ReadModelListFile(launch::ModelListPath(folder), rows);
  if (read == launch::ModelListRead::Read) return true;
  const int text = launch::ModelListFaultText(read, kStrModelListNotFound, kStrModelListUnreadable);
  messages.Show(plat::MsgKind::Error, LoadResString(text), plat::MsgButtons::Ok, text);
  return false;
}

}  // namespace

CDlgMirvane::CDlgMirvane(const MirvaneInputs& inputs, plat::IMessageBox& messages)
    : in_(inputs), messages_(messages), record_(inputs.record) {
  setObjectName(QStringLiteral("CDlgMirvane"));
  setFixedSize(800, 573);
  BuildControls();
}

CDlgMirvane::~CDlgMirvane() = default;

QString CDlgMirvane::Tr(int id) const { return Q(LoadResString(id)); }

QString CDlgMirvane::ImagePath(const std::string& name) const {
  // Picture names come from the model list: only plain names become paths.
  if (!plat::IsSafePathComponent(name)) return {};
  return Q(plat::JoinPath(plat::JoinPath(in_.folder, "img"), name + ".bmp"));
}

QString CDlgMirvane::ChosenProduct() const { return allProducts_->currentText(); }
QString CDlgMirvane::ChosenVersion() const { return versionList_->currentText(); }

void CDlgMirvane::BuildControls() {
  seriesGroup_ = new QGroupBox(this);
  seriesGroup_->setObjectName(QStringLiteral("seriesGroup"));
  seriesGroup_->setGeometry(20, 15, 760, 285);
  // A plain group box takes no keyboard focus by default. This one needs it, because the arrow
  // keys that move between series are handled while the group has the focus.
  seriesGroup_->setFocusPolicy(Qt::StrongFocus);
  prevPage_ = MakeButton(this, "prevPage", QRect(25, 160, 20, 24));
  prevPage_->setText(QStringLiteral("<"));
  nextPage_ = MakeButton(this, "nextPage", QRect(752, 160, 20, 24));
  nextPage_->setText(QStringLiteral(">"));
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName(QStringLiteral("pageLabel"));
  pageLabel_->setGeometry(740, 283, 36, 15);

  ifaceGroup_ = new QGroupBox(this);
  ifaceGroup_->setObjectName(QStringLiteral("interfaceGroup"));
  ifaceGroup_->setGeometry(20, 310, 460, 100);
  ifaceGroup_->setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < 3; ++i) {
    const int x = 50 + 120 * i;
    ifaceTiles_[i] = new CTileWidget(this, kInterfaceTileIds[i]);
    ifaceTiles_[i]->setGeometry(x, 335, 50, 50);
    ifaceLabels_[i] = new QLabel(this);
    ifaceLabels_[i]->setObjectName(QStringLiteral("interfaceLabel_%1").arg(i));
    ifaceLabels_[i]->setGeometry(x, 388, i == 0 ? 120 : 100, 15);
    connect(ifaceTiles_[i], &CTileWidget::clicked, this, &CDlgMirvane::OnInterfaceTile);
  }

  modelGroup_ = new QGroupBox(this);
  modelGroup_->setObjectName(QStringLiteral("modelGroup"));
  modelGroup_->setGeometry(20, 416, 460, 90);
  productList_ = new QListWidget(this);
  productList_->setObjectName(QStringLiteral("productList"));
  productList_->setGeometry(36, 440, 230, 60);
  allProducts_ = new QComboBox(this);
  allProducts_->setObjectName(QStringLiteral("allProducts"));
  allProducts_->setGeometry(284, 438, 180, 22);
  // Stays hidden and serves as the store for the chosen product: tiles, arrow keys and the visible
  // list set its current entry, and ChosenProduct reads it. Index -1 stands for no product and
  // reads as empty text.
  allProducts_->hide();
  versionLabel_ = new QLabel(this);
  versionLabel_->setObjectName(QStringLiteral("versionLabel"));
  versionLabel_->setGeometry(284, 440, 180, 15);
  versionList_ = new QComboBox(this);
  versionList_->setObjectName(QStringLiteral("versionList"));
  versionList_->setGeometry(284, 458, 180, 22);

  portGroup_ = new QGroupBox(this);
  portGroup_->setObjectName(QStringLiteral("portGroup"));
  // Only the size is set here. The position depends on whether the configuration group is showing,
  // so ShowConfigInterface places the port group and its list.
  portGroup_->resize(270, 55);
  portList_ = plat::MakePortBox(this);
  portList_->setObjectName(QStringLiteral("portList"));
  portList_->resize(240, 22);

  configGroup_ = new QGroupBox(this);
  configGroup_->setObjectName(QStringLiteral("configGroup"));
  configGroup_->setGeometry(510, 310, 270, 50);
  usbCom_ = new QRadioButton(this);
  usbCom_->setObjectName(QStringLiteral("usbCom"));
  usbCom_->setGeometry(530, 330, 85, 20);
  usbKeyboard_ = new QRadioButton(this);
  usbKeyboard_->setObjectName(QStringLiteral("usbKeyboard"));
  usbKeyboard_->setGeometry(620, 330, 150, 20);
  configButtons_ = new QButtonGroup(this);
  configButtons_->addButton(usbCom_);
  configButtons_->addButton(usbKeyboard_);
  usbCom_->setChecked(true);
  // `clicked` comes from the user, not from setChecked. Code that sets these buttons must
  // therefore call EnablePortList itself, as ModelChoiceChanged does.
  connect(usbCom_, &QRadioButton::clicked, this, &CDlgMirvane::EnablePortList);
  connect(usbKeyboard_, &QRadioButton::clicked, this, &CDlgMirvane::EnablePortList);

  online_ = MakeButton(this, "online", QRect(500, 477, 90, 26));
  offline_ = MakeButton(this, "offline", QRect(595, 477, 90, 26));
  // Lies on the same rectangle as the online button; ApplyMode and OnOffline keep just one of the
  // two visible.
  ok_ = MakeButton(this, "ok", QRect(500, 477, 90, 26));
  cancel_ = MakeButton(this, "cancel", QRect(690, 477, 90, 26));
  connect(online_, &QPushButton::clicked, this, &CDlgMirvane::OnOnline);
  connect(offline_, &QPushButton::clicked, this, &CDlgMirvane::OnOffline);
  connect(ok_, &QPushButton::clicked, this, &CDlgMirvane::OnOk);
  connect(cancel_, &QPushButton::clicked, this, [this] { done(kEndCancel); });
  connect(prevPage_, &QPushButton::clicked, this, [this] { OnPage(-1); });
  connect(nextPage_, &QPushButton::clicked, this, [this] { OnPage(+1); });
  connect(productList_, &QListWidget::itemSelectionChanged, this, &CDlgMirvane::OnListSelection);
  // A version the user picks (by mouse, arrow key or wheel) is a new model.
  connect(versionList_, &QComboBox::activated, this, &CDlgMirvane::ModelChoiceChanged);

  // The filter routes the keys of these widgets through HandleKey. The dialog is among them so
  // that an F1 passed up from another control, such as a button, is swallowed too.
  for (QWidget* w : {static_cast<QWidget*>(seriesGroup_), static_cast<QWidget*>(ifaceGroup_),
                     static_cast<QWidget*>(productList_), static_cast<QWidget*>(versionList_),
                     static_cast<QWidget*>(portList_), static_cast<QWidget*>(portList_->lineEdit()),
                     static_cast<QWidget*>(this)})
    w->installEventFilter(this);
}

// Does everything up to the event loop. False means the model list could not be read and the user
// has been told, so Run ends as a cancel without showing the dialog.
bool CDlgMirvane::Prepare() {
  plat::SetDialogFont(this, in_.english);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  // An empty list counts as none handed over, and the file is then read from the folder.
  if (!in_.models.empty()) {
    catalog_ = ModelCatalog::Over(in_.models);
  } else {
    std::vector<MTYPE_DATA> rows;
    if (!ReadListOrSay(in_.folder, rows, messages_)) return false;
    catalog_ = ModelCatalog(std::move(rows));
  }
  // Must be set before FirstShow, whose call of ProductChange uses it up.
  listJustRead_ = true;
  QStringList products;
  products.reserve(static_cast<qsizetype>(catalog_.Products().size()));
  for (const std::string& p : catalog_.Products()) products.append(Q(p));
  allProducts_->addItems(products);
  BuildTiles();
  SetTexts();
  std::vector<std::string> system =
      in_.systemPorts ? in_.systemPorts() : launch::SystemSerialPorts();
  for (const std::string& port : launch::OfferedPorts(system, launch::Str(record_.port)))
    portList_->addItem(Q(port));
  ApplyMode();
  // Set before FirstShow, which ends in ShowConfigInterface: a recorded "H" falls back to USB COM
  // there when the model's row does not offer the choice.
  const bool keyboard = launch::Text(record_.configInterface) == "H";
  (keyboard ? usbKeyboard_ : usbCom_)->setChecked(true);
  FirstShow();
  listJustRead_ = false;
  return true;
}

int CDlgMirvane::Run() { return Prepare() ? exec() : kEndCancel; }

void CDlgMirvane::BuildTiles() {
  const auto& series = catalog_.Series();
  QFont font = this->font();
  for (int i = 0; i < static_cast<int>(series.size()); ++i) {
    TilePlace place = SeriesTilePlace(i);
    // The id carries the series index; OnSeriesTile subtracts kFirstSeriesTile to get it back.
    auto* tile = new CTileWidget(this, kFirstSeriesTile + i);
    tile->setGeometry(place.x, place.y, 100, 100);
    std::string pictureName = series[i];
    // A slash cannot be part of a file name, and ImagePath refuses separators. A series "A/B"
    // therefore looks for AB.bmp, while its label keeps the slash.
    std::erase(pictureName, '/');
    tile->SetPicture(ImagePath(pictureName), true);
    auto* label = new QLabel(Q(series[i]), this);
    label->setObjectName(QStringLiteral("seriesLabel_%1").arg(i));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place.x, place.y + 103, 100, 15);
    tile->setVisible(place.page == 1);
    label->setVisible(place.page == 1);
    connect(tile, &CTileWidget::clicked, this, &CDlgMirvane::OnSeriesTile);
    // Tiles and labels are added in step, so one index serves both vectors and the catalog's
    // series list in Repaint.
    seriesTiles_.push_back(tile);
    seriesLabels_.push_back(label);
  }
  for (int i = 0; i < 3; ++i) ifaceTiles_[i]->SetPicture(ImagePath(kInterfacePictures[i]), false);
  pageLabel_->setText(QStringLiteral("1/%1").arg(catalog_.PageCount()));
  pageLabel_->setVisible(catalog_.PageCount() > 1);
}

void CDlgMirvane::SetTexts() {
  setWindowTitle(Tr(in_.startUp ? kStrSelectScannerModel : kStrOption));
  seriesGroup_->setTitle(Tr(kStrSelectSeries));
  ifaceGroup_->setTitle(Tr(kStrSelectInterface));
  modelGroup_->setTitle(Tr(kStrSelectModel));
  versionLabel_->setText(Tr(kStrParameterVersion));
  portGroup_->setTitle(Tr(kStrComPort));
  configGroup_->setTitle(Tr(kStrConfigInterface));
  usbCom_->setText(Tr(kStrUsbCom));
  usbKeyboard_->setText(Tr(kStrUsbKeyboard));
  online_->setText(Tr(kStrOnline));
  offline_->setText(Tr(kStrOffline));
  ok_->setText(Tr(kStrOk));
  cancel_->setText(Tr(kStrCancel));
  // Just a starting text: ShowInterfaceTiles replaces it with the label that fits the selected
  // series.
  ifaceLabels_[kRs232c]->setText(QStringLiteral("RS-232C"));
  ifaceLabels_[kUsb]->setText(QStringLiteral("USB"));
  ifaceLabels_[kBluetooth]->setText(QStringLiteral("Bluetooth"));
}

void CDlgMirvane::ApplyMode() {
  // Mode 1 offers online and offline and leaves the version list hidden. The hidden list is still
  // filled and has a current entry, which HandBack reads when the user goes online.
  const bool online = in_.mode == 1;
  online_->setVisible(online);
  offline_->setVisible(online);
  ok_->setVisible(!online);
  versionList_->setVisible(!online);
  versionLabel_->setVisible(!online);
  cancel_->setVisible(true);
}

void CDlgMirvane::FirstShow() {
  modelGroup_->setEnabled(true);
  versionLabel_->setEnabled(true);
  allProducts_->setEnabled(true);
  versionList_->setEnabled(true);
  const QString product = Q(launch::Text(record_.model.productName));
  // A product missing from the list gives -1, which clears the choice, and ProductChange then runs
  // with an empty name.
  allProducts_->setCurrentIndex(allProducts_->findText(product, Qt::MatchExactly));
  ProductChange();
  // ProductChange has just preselected the version of the product's last row. The version in the
  // record takes precedence, provided the list has it.
  int v = versionList_->findText(Q(launch::VersionOf(record_.model)), Qt::MatchExactly);
  if (v >= 0) versionList_->setCurrentIndex(v);
  int p = portList_->findText(Q(launch::Text(record_.port)), Qt::MatchExactly);
  portList_->setCurrentIndex(p >= 0 ? p : 0);
  // The port box can be edited, so a recorded port that is not among the entries is put in as
  // typed text in place of the first entry chosen above.
  if (p < 0 && record_.port[0]) portList_->setEditText(Q(launch::Text(record_.port)));
  // Set here as well, because SelectVersionOf leaves both untouched when it finds no row for the
  // product.
  selectedSeries_ = catalog_.SeriesIndexOfProduct(S(product));
  selectedIface_ = catalog_.InterfaceOfProduct(S(product));
  FillModelList();
  Repaint();
  UpdatePage();
  ShowInterfaceTiles();
  // Comes last, since it looks up the row by product and version, and both are settled only now.
  ModelChoiceChanged();
}

void CDlgMirvane::ProductChange() {
  const std::string product = S(ChosenProduct());
  // The entries come from the catalog loaded at start. Rows read again further down serve only to
  // preselect a version and do not replace the catalog.
  versionList_->clear();
  for (const std::string& v : catalog_.VersionsOf(product)) versionList_->addItem(Q(v));

  // The list is read again on the user's change: a file that has gone
  // since start is reported. The first showing has just read it.
  if (std::exchange(listJustRead_, false)) return SelectVersionOf(product, catalog_.Rows());
  std::vector<MTYPE_DATA> rows;
  if (!ReadListOrSay(in_.folder, rows, messages_)) {
    // Leaves the version text empty, so HandBack refuses to finish until a model is selected
    // again.
    versionList_->setCurrentIndex(-1);
    return;
  }
  SelectVersionOf(product, rows);
}

// `rows` must hold at least one row, since the first is read when none has the product. Both
// sources meet this: the catalog is built from a list with rows, and a file that gives none is
// reported instead.
void CDlgMirvane::SelectVersionOf(const std::string& product, std::span<const MTYPE_DATA> rows) {
  std::string version;
  // Searches from the end, so the last row of a product decides: with rows for versions 1 and 2 in
  // that order, 2 is preselected.
  auto last = std::find_if(rows.rbegin(), rows.rend(), [&](const MTYPE_DATA& r) {
    return launch::Text(r.productName) == product;
  });
  if (last != rows.rend()) {
    version = launch::VersionOf(*last);
    selectedSeries_ = catalog_.SeriesIndexOfProduct(product);
    selectedIface_ = catalog_.InterfaceOfProduct(product);
    // Turns to the page of the product's series, so the selected tile is in view whichever way the
    // product was chosen.
    if (selectedSeries_ >= 0) page_ = ModelCatalog::PageOfSeries(selectedSeries_);
    UpdatePage();
  } else {
    version = launch::VersionOf(rows.front());
  }
  // Matches on the beginning of the entry, so one that continues after the wanted text also
  // counts. Without a match the index is -1 and no version is selected.
  int index = versionList_->findText(Q(version), Qt::MatchStartsWith);
  versionList_->setCurrentIndex(index);
}

void CDlgMirvane::ShowInterfaceTiles() {
  // Without a series there is no interface to offer, and the catalog lookups below need a valid
  // index.
  if (selectedSeries_ < 0) {
    for (int i = 0; i < 3; ++i) {
      ifaceTiles_[i]->hide();
      ifaceLabels_[i]->hide();
    }
    Repaint();
    return;
  }
  const int bits = catalog_.InterfaceBits(selectedSeries_);
  for (int i = 0; i < 3; ++i) {
    const bool offered = bits & kInterfaceBit[i];
    ifaceTiles_[i]->setVisible(offered);
    ifaceLabels_[i]->setVisible(offered);
  }
  // The interface selected so far may not exist in this series, so the choice is settled again
  // from the offered bits. Callers that go on to pick a product from a new series run this first.
  selectedIface_ = ChooseInterface(bits, selectedIface_);
  ifaceLabels_[kRs232c]->setText(
      QLatin1String(SerialTileLabel(catalog_.Series()[selectedSeries_])));
  Repaint();
}

void CDlgMirvane::SelectFirstProduct() {
  // With no series or interface the product is cleared, and ProductChange empties the version list
  // to match.
  if (selectedSeries_ < 0 || selectedIface_ == kNoInterface) {
    allProducts_->setCurrentIndex(-1);
    ProductChange();
    return;
  }
  auto products = catalog_.ProductsOf(selectedSeries_, selectedIface_);
  if (products.empty()) return;
  allProducts_->setCurrentIndex(allProducts_->findText(Q(products.front()), Qt::MatchExactly));
  ProductChange();
}

void CDlgMirvane::FillModelList() {
  // Clearing the list and setting its row would otherwise signal a selection change, and
  // OnListSelection would run ProductChange and read the model file again.
  QSignalBlocker block(productList_);
  productList_->clear();
  if (selectedSeries_ < 0 || selectedIface_ == kNoInterface) return;
  for (const std::string& p : catalog_.ProductsOf(selectedSeries_, selectedIface_)) {
    productList_->addItem(Q(p));
    // Marks the row just added when it is the chosen product. The product must therefore be chosen
    // before the list is filled.
    if (Q(p) == ChosenProduct()) productList_->setCurrentRow(productList_->count() - 1);
  }
}

void CDlgMirvane::ShowConfigInterface() {
  // Null when product and version do not name a row, for example with nothing chosen. The group is
  // then hidden, but the radio buttons keep their state.
  const MTYPE_DATA* row = catalog_.FindRow(S(ChosenProduct()), S(ChosenVersion()));
  const bool choice = row && row->interfaceChoice;
  configGroup_->setVisible(choice);
  usbCom_->setVisible(choice);
  usbKeyboard_->setVisible(choice);
  // A keyboard choice left over from the previous model would be out of sight yet still disable
  // the port list and be handed back as "H".
  if (row && !choice) usbCom_->setChecked(true);
  // The port group moves up into the free space when there is no choice: group at 310 and list at
  // 330, instead of 370 and 390 below the configuration group.
  const int y = choice ? 370 : 310;
  portGroup_->move(510, y);
  portList_->move(524, y + 20);
}

void CDlgMirvane::EnablePortList() { portList_->setEnabled(usbCom_->isChecked()); }

// Every change of series, interface, product or version ends here: the
// configuration interface is offered by the model now chosen, never by the
// one before it.
void CDlgMirvane::ModelChoiceChanged() {
  // May switch the radio button back to USB COM, which EnablePortList then reads; the other way
  // round the port list could stay disabled.
  ShowConfigInterface();
  EnablePortList();
}

void CDlgMirvane::UpdatePage() {
  const int count = catalog_.PageCount();
  pageLabel_->setText(QStringLiteral("%1/%2").arg(page_).arg(count));
  // On page 1 of 3 only the forward button shows, on page 2 both, on page 3 only the back button.
  prevPage_->setVisible(page_ >= 2);
  nextPage_->setVisible(page_ < count);
  Repaint();
}

void CDlgMirvane::Repaint() {
  const bool seriesFocus = seriesGroup_->hasFocus();
  const bool ifaceFocus = ifaceGroup_->hasFocus();
  QFont bold = font();
  bold.setBold(true);
  for (int i = 0; i < static_cast<int>(seriesTiles_.size()); ++i) {
    // Tiles of all pages exist at once, at positions that pages share, so whatever is off the
    // current page has to be hidden.
    const bool onPage = ModelCatalog::PageOfSeries(i) == page_;
    const bool selected = i == selectedSeries_;
    seriesTiles_[i]->setVisible(onPage);
    seriesLabels_[i]->setVisible(onPage);
    seriesTiles_[i]->SetSelected(selected);
    seriesTiles_[i]->SetFocusMark(seriesFocus);
    seriesLabels_[i]->setFont(selected ? bold : font());
  }
  for (int i = 0; i < 3; ++i) {
    ifaceTiles_[i]->SetSelected(i == selectedIface_);
    ifaceTiles_[i]->SetFocusMark(ifaceFocus);
  }
  update();
}

void CDlgMirvane::OnSeriesTile(int id) {
  selectedSeries_ = id - kFirstSeriesTile;
  Repaint();
  // Fixed order: the interface is settled for the new series, a product is picked from the two,
  // the list marks that product, and the controls for the row follow.
  ShowInterfaceTiles();
  SelectFirstProduct();
  FillModelList();
  ModelChoiceChanged();
  // Puts the focus on the group, so the arrow keys carry on from the tile clicked. The event
  // filter then redraws the focus marks.
  seriesGroup_->setFocus();
}

void CDlgMirvane::OnInterfaceTile(int id) {
  for (int i = 0; i < 3; ++i)
    if (kInterfaceTileIds[i] == id) selectedIface_ = static_cast<Interface>(i);
  Repaint();
  SelectFirstProduct();
  FillModelList();
  ModelChoiceChanged();
  ifaceGroup_->setFocus();
}

void CDlgMirvane::OnPage(int delta) {
  const int page = page_ + delta;
  // Paging stops at both ends instead of wrapping round, and nothing is changed by then.
  if (page < 1 || page > catalog_.PageCount()) return;
  page_ = page;
  // The first series of the new page: page 1 gives index 0, page 2 gives kTilesPerPage. RS-232C is
  // a starting point that ShowInterfaceTiles may replace with an interface the series has.
  selectedSeries_ = (page_ - 1) * kTilesPerPage;
  selectedIface_ = kRs232c;
  ShowInterfaceTiles();
  SelectFirstProduct();
  FillModelList();
  ModelChoiceChanged();
  UpdatePage();
}

void CDlgMirvane::OnListSelection() {
  QListWidgetItem* item = productList_->currentItem();
  // The signal also arrives when a selection is taken away; the product chosen before then stays.
  if (!item || !item->isSelected()) return;
  allProducts_->setCurrentIndex(allProducts_->findText(item->text(), Qt::MatchExactly));
  ProductChange();
  ModelChoiceChanged();
}

// Does not close the dialog: it brings up the version list and swaps the online and offline
// buttons for OK, which then ends with kEndOk.
void CDlgMirvane::OnOffline() {
  ok_->show();
  cancel_->show();
  online_->hide();
  offline_->hide();
  versionList_->show();
  versionLabel_->show();
  ok_->setFocus();
}

// Checks the choice and writes it into the dialog's record. False keeps the dialog open, either
// because the model is incomplete or because the user declined the change.
bool CDlgMirvane::HandBack(bool askChange) {
  const std::string product = S(ChosenProduct());
  const std::string version = S(ChosenVersion());
  if (product.empty() || version.empty()) {
    messages_.Show(plat::MsgKind::Warning, LoadResString(kStrPleaseSelectModel),
                   plat::MsgButtons::Ok, kStrPleaseSelectModel);
    return false;
  }
  // Compares with the model still in the record, so this has to come before the row is copied. A
  // different version of the same product counts as a change too.
  if (askChange && (product != launch::Text(record_.model.productName) ||
                    version != launch::VersionOf(record_.model))) {
    if (messages_.Show(plat::MsgKind::Confirmation, LoadResString(kStrChangeModel),
                       plat::MsgButtons::OkCancel, kStrChangeModel) != plat::MsgAnswer::Ok)
      return false;
  }
  if (const MTYPE_DATA* row = catalog_.FindRow(product, version)) record_.model = *row;
  // The port is tried on a copy, taken after the model was stored. If SetText refuses the typed
  // text, the record keeps its former port and still has the new model.
  START_DATA probe = record_;
  if (launch::SetText(probe.port, S(portList_->currentText()))) record_ = probe;
  launch::SetText(record_.configInterface, usbCom_->isChecked() ? "C" : "H");
  return true;
}

void CDlgMirvane::OnOk() {
  // At start-up the model is taken without a question; opened later, a change has to be confirmed.
  if (HandBack(!in_.startUp)) done(kEndOk);
}

void CDlgMirvane::OnOnline() {
  if (HandBack(false)) done(kEndOnline);
}

// Escape and the window's close button end up here. Without it exec would return Qt's own rejected
// code instead of kEndCancel.
void CDlgMirvane::reject() { done(kEndCancel); }

void CDlgMirvane::AfterArrowKey() {
  ModelChoiceChanged();
  UpdatePage();
}

// Returns true when the key is used up and must not reach the widget. Enter walks from the series
// to the interface, the product list, the version list if visible, the port and then the OK or
// online button.
bool CDlgMirvane::HandleKey(QObject* watched, int key) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (key == Qt::Key_F1) return true;  // no help here
  if (watched == seriesGroup_) {
    if (enter) {
      ifaceGroup_->setFocus();
      return true;
    }
    // Left and Right move by one, Up and Down by a row of six: Down on series 2 leads to 8, Up on
    // 8 back to 2.
    const int steps[] = {key == Qt::Key_Left    ? -1
                         : key == Qt::Key_Right ? 1
                         : key == Qt::Key_Up    ? -kSeriesRowLength
                         : key == Qt::Key_Down  ? kSeriesRowLength
                                                : 0};
    if (steps[0] == 0) return false;
    // A target before the first or after the last series is ignored: with 10 series, Down on 7
    // would give 13, so 7 stays selected.
    const int target = selectedSeries_ + steps[0];
    if (selectedSeries_ >= 0 && target >= 0 && target < static_cast<int>(catalog_.Series().size()))
      selectedSeries_ = target;
    selectedIface_ = kRs232c;
    ShowInterfaceTiles();
    SelectFirstProduct();
    FillModelList();
    AfterArrowKey();
    return true;
  }
  if (watched == ifaceGroup_) {
    if (enter) {
      productList_->setFocus();
      return true;
    }
    // Up and Down have no meaning in a single row of tiles and are left to Qt.
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    if (key == Qt::Key_Left && selectedIface_ > kRs232c)
      selectedIface_ = static_cast<Interface>(selectedIface_ - 1);
    if (key == Qt::Key_Right && selectedIface_ != kNoInterface && selectedIface_ < kBluetooth)
      selectedIface_ = static_cast<Interface>(selectedIface_ + 1);
    SelectFirstProduct();
    FillModelList();
    ShowInterfaceTiles();
    AfterArrowKey();
    return true;
  }
  // Below this point only Enter is handled, so arrow keys keep their normal effect in the lists
  // and the port box.
  if (!enter) return false;
  if (watched == productList_) {
    (versionList_->isVisible() ? static_cast<QWidget*>(versionList_) : portList_)->setFocus();
    return true;
  }
  if (watched == versionList_) {
    portList_->setFocus();
    return true;
  }
  if (watched == portList_ || watched == portList_->lineEdit()) {
    (ok_->isVisible() ? ok_ : online_)->setFocus();
    return true;
  }
  return false;
}

bool CDlgMirvane::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // False lets the widget treat the key as usual; true ends its handling here.
      return HandleKey(watched, static_cast<QKeyEvent*>(event)->key());
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The focus marks on the tiles depend on which group has the focus, so both gaining and
      // losing it need a redraw.
      if (watched == seriesGroup_ || watched == ifaceGroup_) UpdatePage();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

int RunModelSelection(const MirvaneInputs& inputs, START_DATA* out, plat::IMessageBox& messages) {
  CDlgMirvane dialog(inputs, messages);
  const int result = dialog.Run();
  // Written only after the dialog has ended without a cancel, so a cancelled selection leaves the
  // caller's record as it was.
  if (result != kEndCancel && out) *out = dialog.Record();
  return result;
}

}  // namespace msel
