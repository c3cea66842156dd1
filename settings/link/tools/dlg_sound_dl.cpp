/*
 * Keeps a grid, a sound list and a set of buttons in step while the user picks, plays, saves and
 * downloads sounds. A button handler asks ChooseWithDialog for a path where it needs one and
 * passes it to a public method such as RegisterFile or LoadList, which changes the list and then
 * redraws the rows and buttons. What acts on a single sound works on selectedIndex_, which follows
 * the current row of the grid. Downloads run in SoundDownload, which calls back into this dialog
 * for line settings and enabling, and into DialogUi for the progress window.
 */
#include "settings/link/tools/dlg_sound_dl.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/files.h"
#include "platform/qt/qt_services.h"
#include "settings/core/strings/sound_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/commands/launch_port.h"
#include "settings/link/commands/sound_list_commands.h"
#include "settings/link/tools/dlg_comm_setting.h"
#include "settings/link/tools/dlg_xmodem_prgrs.h"
#include "settings/link/tools/link_texts.h"
#include "settings/link/tools/sound_player.h"

namespace tarnel {

namespace {

constexpr int kOpenTip = 10086, kSaveTip = 10087;
// Column widths of the list in the proportions of the list's own units.
constexpr int kColumnUnits[] = {600, 5000, 2000};

}  // namespace

// The boxes and the wait window of the opener; the progress window is the
// dialog's own, so that its Stop ends this dialog's transfer.
class CDlgSoundDL::DialogUi : public ServicesUi {
 public:
  DialogUi(const plat::UiServices& services, CDlgXmodemPrgrs* progress)
      : ServicesUi(services), progress_(progress) {}
  // The window is shown before Start because Start refreshes its texts and repaints only when it
  // is visible. A second call with show true leaves the window up and sets its counters back to
  // zero for the next file.
  void ShowXmodemProgress(bool show, const std::string& filePath) override {
    if (!show) {
      if (progress_->isVisible()) progress_->hide();
      return;
    }
    if (!progress_->isVisible()) progress_->show();
    progress_->Start(true, filePath);
  }

 private:
  CDlgXmodemPrgrs* progress_;
};

// The build order matters: the session takes the link, DialogUi takes the progress window, and
// SoundDownload takes the session, the DialogUi and this dialog as its callbacks. Settings and
// list are held by reference, so both must outlive the dialog.
CDlgSoundDL::CDlgSoundDL(const SETTINGS& settings, const START_DATA& launch,
                         const plat::UiServices& services, SessionRules rules, QWidget* parent,
                         SoundList& list)
    : QDialog(parent), settings_(settings), list_(list), services_(services) {
  comm_.BindInterfaceType(&settings.Head.interfaceType);
  comm_.SetServices(services.pump, services.clock);
  // The dialog opens and closes its link with every step, on Bluetooth too:
  // a port kept open here would never be opened at all.
  LinkFamilyRules perStep = comm_.FamilyRules();
  perStep.keepBluetoothOpen = false;
  // The other family rules go back just as they were read; one flag differs.
  comm_.SetFamilyRules(perStep);
  progress_ = new CDlgXmodemPrgrs(this);
  progress_->SetSerialLink(&comm_);
  progress_->hide();
  comm_.SetXmodemProgress(progress_);
  session_ = std::make_unique<ReaderSession>(link_, settings, PortSourceOf(launch), services,
                                             rules.ForSoundDownload());
  ui_ = std::make_unique<DialogUi>(services, progress_);
  download_ = std::make_unique<SoundDownload>(*session_, settings, launch, *ui_, *this, list_);

  // The id given here is the only handle on these buttons later: SetTexts and UpdateButtons find
  // them by number, not through members.
  auto button = [&](int id) {
    auto* b = new QPushButton(this);
    SetControlId(b, id);
    return b;
  };
  QPushButton* entry = button(1026);
  QPushButton* clear = button(1044);
  auto* playGroup = new QGroupBox(this);
  SetControlId(playGroup, 1421);
  auto* play = new QToolButton(playGroup);
  SetControlId(play, 1028);
  play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  play->setFixedSize(24, 24);
  auto* stop = new QToolButton(playGroup);
  SetControlId(stop, 1420);
  stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  stop->setFixedSize(24, 24);
  auto* playLayout = new QHBoxLayout(playGroup);
  playLayout->setContentsMargins(6, 4, 6, 4);
  playLayout->addWidget(play);
  playLayout->addWidget(stop);

  toolBar_ = new QToolBar(this);
  toolBar_->setIconSize(QSize(16, 15));
  // SetTexts reaches the two actions by position, load at 0 and save at 1, so an action added
  // before them would shift the tips.
  QAction* load = toolBar_->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), {});
  load->setData(1186);
  QAction* save = toolBar_->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), {});
  save->setData(1198);
  connect(load, &QAction::triggered, this, &CDlgSoundDL::OnLoadList);
  connect(save, &QAction::triggered, this, &CDlgSoundDL::OnSaveList);

  grid_ = new QTableWidget(kSoundCount, 3, this);
  SetControlId(grid_, 1027);
  InitSoundGrid();

  QPushButton* one = button(1030);
  QPushButton* all = button(1029);
  QPushButton* back = button(2);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one of them.
  for (QPushButton* b : {entry, clear, one, all, back}) b->setAutoDefault(false);

  connect(entry, &QPushButton::clicked, this, &CDlgSoundDL::OnEntry);
  connect(clear, &QPushButton::clicked, this, &CDlgSoundDL::OnClear);
  connect(play, &QToolButton::clicked, this, &CDlgSoundDL::OnPlay);
  connect(stop, &QToolButton::clicked, this, &CDlgSoundDL::OnStop);
  // The lambdas drop the Status that the download methods return; a direct caller still gets it.
  connect(one, &QPushButton::clicked, this, [this] { OnDownload(); });
  connect(all, &QPushButton::clicked, this, [this] { OnDownloadAll(); });
  connect(back, &QPushButton::clicked, this, &CDlgSoundDL::reject);
  // Qt reports row -1 when no cell is current. The last index is kept then, so
  // list_[selectedIndex_] stays a valid entry.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (row >= 0) selectedIndex_ = row;
    UpdateButtons();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(entry);
  top->addWidget(clear);
  top->addWidget(playGroup);
  top->addStretch();
  top->addWidget(toolBar_);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(one);
  bottom->addWidget(all);
  bottom->addWidget(back);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_);
  layout->addLayout(bottom);

  plat::SetDialogFont(this, IsEnglish());
  SetTexts();
  // The list can outlive the dialog, as the default g_SoundList does, so entries registered
  // earlier are shown again. The other rows keep the empty items made by InitSoundGrid.
  for (int i = 0; i < kSoundCount; ++i)
    if (list_[i].registered == 1) ShowSoundEntry(i);
  SelectRow(0);
  UpdateButtons();
}

// comm_ is a member and is destroyed before the child widgets, which the QWidget base deletes
// last. The link therefore lets go of the progress window and closes its port here, while both
// still exist.
CDlgSoundDL::~CDlgSoundDL() {
  // The transfer's progress window and the link go with the dialog.
  comm_.SetXmodemProgress(nullptr);
  if (comm_.IsPortOpen()) comm_.Close();
}

// The link type is also kept here because AskSoundLine builds its settings dialog from it. Until
// this is called it is kInterfaceRs232c.
void CDlgSoundDL::SetCommData(const COMM_DATA& data, int linkType) {
  linkType_ = linkType;
  download_->SetCommData(data, linkType);
}

void CDlgSoundDL::SetTexts() {
  setWindowTitle(LoadResQString(ids::kAudioDownload));
  const std::pair<int, int> texts[] = {{1026, ids::kSoundRegistration},
                                       {1044, ids::kSoundClear},
                                       {1030, ids::kSoundDownloadOne},
                                       {1029, ids::kSoundDownloadAll},
                                       {2, ids::kSoundReturn}};
  // Each pair is a control id and the id of its text. A button added to the constructor needs a
  // pair here to get a caption.
  for (const auto& [control, text] : texts)
    Control<QPushButton>(this, control)->setText(LoadResQString(text));
  const QList<QAction*> actions = toolBar_->actions();
  actions[0]->setToolTip(LoadResQString(kOpenTip));
  actions[1]->setToolTip(LoadResQString(kSaveTip));
}

// Every cell gets an item, even an empty one, because ShowSoundEntry writes through item(), which
// returns null for a cell that was never set.
void CDlgSoundDL::InitSoundGrid() {
  grid_->setHorizontalHeaderLabels(
      {QString(), LoadResQString(ids::kSoundFileName), LoadResQString(ids::kSoundFileSize)});
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < kSoundCount; ++row) {
    grid_->setItem(row, 0, new QTableWidgetItem(QString::asprintf("No.%02d", row + 1)));
    grid_->setItem(row, 1, new QTableWidgetItem);
    grid_->setItem(row, 2, new QTableWidgetItem);
  }
  // Wide enough for the Japanese headers and a long file name.
  const int unit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // The unit is the width of one "0", and 120 list units make one such width. With a digit 8
  // pixels wide the columns become 600 * 8 / 120 = 40, 333 and 133 pixels. Multiplying before
  // dividing keeps the rounding loss under one pixel.
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, kColumnUnits[c] * unit / 120);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // With both scroll bars off, the grid must be large enough to show everything. The sizes are
  // read only after the columns and rows have got theirs; the hidden vertical header still adds up
  // the row heights.
  grid_->setMinimumWidth(grid_->horizontalHeader()->length() + 4);
  grid_->resizeRowsToContents();
  grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                          grid_->verticalHeader()->length() + 4);
}

// An empty path blanks the row, so the same call serves for a new entry and for a cleared one. The
// name is shown without its folder.
void CDlgSoundDL::ShowSoundEntry(int index) {
  const SOUND_ENTRY& e = list_[index];
  const bool shown = !e.path.empty();
  grid_->item(index, 1)->setText(shown ? QString::fromStdString(plat::FileNameOf(e.path))
                                       : QString());
  grid_->item(index, 2)->setText(shown ? QString::number(static_cast<int32_t>(e.sizeLow))
                                       : QString());
}

// The index is clamped to the list, so -3 selects row 0. setCurrentCell sends no signal when that
// cell is already current, so the index and the buttons are also set directly.
void CDlgSoundDL::SelectRow(int index) {
  grid_->setCurrentCell(std::clamp(index, 0, kSoundCount - 1), 0);
  selectedIndex_ = std::clamp(index, 0, kSoundCount - 1);
  UpdateButtons();
}

// Play, Stop and the single download need the selected entry to be registered; downloading all
// needs just one registered entry anywhere in the list. Call this after each change of list or
// selection.
void CDlgSoundDL::UpdateButtons() {
  const bool registered = list_[selectedIndex_].registered == 1;
  for (int id : {1028, 1420, 1030}) FindControl(this, id)->setEnabled(registered);
  FindControl(this, 1029)->setEnabled(AnySoundRegistered(list_));
}

void CDlgSoundDL::Message(plat::MsgKind kind, int textId) { ui_->Message(kind, textId); }

// Returns an empty string when the user cancels, which the callers take as "do nothing". A set
// chooseFile replaces the dialogs altogether. Kinds 1 and 2 share one remembered path, so saving
// starts where a list was last used.
std::string CDlgSoundDL::ChooseWithDialog(int kind) {
  if (chooseFile) return chooseFile(kind);
  const std::string& last = kind == 0 ? g_LastSoundFilePath : g_LastSoundListPath;
  const QString start =
      QString::fromStdString(!last.empty() ? last : plat::JoinPath(dataFolder_, "SettingFiles"));
  QString path;
  if (kind == 0) {
    path = QFileDialog::getOpenFileName(this, {}, start, QStringLiteral("Data File(*.wav *.wave)"));
  } else if (kind == 1) {
    path = QFileDialog::getOpenFileName(this, LoadResQString(ids::kOpenSoundList), start,
                                        QStringLiteral("Master Data File(*.slf)"));
  } else {
    // Saving uses a dialog object because the static Qt call takes no default suffix. A typed name
    // "sounds" comes back as "sounds.slf".
    QFileDialog dialog(this, LoadResQString(ids::kSaveSoundList), start,
                       QStringLiteral("Master Data File(*.slf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("slf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      path = dialog.selectedFiles().first();
  }
  return path.toStdString();
}

void CDlgSoundDL::OnEntry() {
  const std::string path = ChooseWithDialog(0);
  if (!path.empty()) RegisterFile(path);
}

// The file goes into the selected entry, with the size limit taken from the settings. On false the
// row and buttons are left as they are.
bool CDlgSoundDL::RegisterFile(const std::string& path) {
  // The next dialog starts at the file chosen, whether it passes or not.
  g_LastSoundFilePath = path;
  if (!RegisterSoundFile(list_[selectedIndex_], path, settings_.SoundDL.maxFileSize, *ui_))
    return false;
  ShowSoundEntry(selectedIndex_);
  UpdateButtons();
  return true;
}

// Playback is stopped here because UpdateButtons disables Stop for an entry that is not
// registered, and the user could no longer end it.
void CDlgSoundDL::OnClear() {
  ClearSoundEntry(list_[selectedIndex_]);
  ShowSoundEntry(selectedIndex_);
  OnStop();
  UpdateButtons();
}

// The file is looked up on disk at each play, since it may have been moved or deleted after it was
// registered.
void CDlgSoundDL::OnPlay() {
  const std::string& path = list_[selectedIndex_].path;
  if (!plat::IsRegularFile(path)) {
    Message(plat::MsgKind::Error, ids::kNoAudioFile);
    return;
  }
  // The sound module loads on the first play.
  if (!player_) player_ = LoadSoundPlayer();
  // A module that failed to load leaves player_ null, so the next click tries to load it again.
  // Both failures show the same message.
  if (!player_ || !player_->Play(path)) Message(plat::MsgKind::Error, ids::kSoundPlayFailed);
}

void CDlgSoundDL::OnStop() {
  if (player_) player_->Stop();
}

// One routine serves both downloads; the flag is false for the selected sound and true for all of
// them.
Status CDlgSoundDL::OnDownload() { return download_->RunDownload(false, selectedIndex_); }
Status CDlgSoundDL::OnDownloadAll() { return download_->RunDownload(true, selectedIndex_); }

void CDlgSoundDL::OnLoadList() {
  const std::string path = ChooseWithDialog(1);
  if (!path.empty()) LoadList(path);
}

void CDlgSoundDL::OnSaveList() {
  const std::string path = ChooseWithDialog(2);
  if (!path.empty()) SaveList(path);
}

// All rows are redrawn, not just the registered ones, so that names from the previous list
// disappear. The selected row stays the same, but its entry may now be empty, hence the button
// update.
bool CDlgSoundDL::LoadList(const std::string& path) {
  if (!LoadSoundList(path, list_, settings_.SoundDL.maxFileSize, *ui_)) return false;
  for (int i = 0; i < kSoundCount; ++i) ShowSoundEntry(i);
  UpdateButtons();
  return true;
}

bool CDlgSoundDL::SaveList(const std::string& path) { return SaveSoundList(path, list_, *ui_); }

// SoundDownload calls this through ISoundDownloadUi. It blocks until the settings dialog closes,
// and nullopt means the user cancelled. The values are copied out before the local dialog is
// destroyed.
std::optional<COMM_DATA> CDlgSoundDL::AskSoundLine(const COMM_DATA& data, int lineSettingsEditable,
                                                   bool showNoneTerminator) {
  CDlgCommSetting dialog(linkType_, this);
  dialog.SetCommData(data, lineSettingsEditable, showNoneTerminator, false, true);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  COMM_DATA chosen;
  dialog.GetCommData(&chosen);
  return chosen;
}

// QDialog itself would reject on Escape and press a default button on Enter. Accepting the event
// here also keeps it from going on to a parent widget.
void CDlgSoundDL::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc leave the dialog open; "Return" closes it.
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace tarnel
