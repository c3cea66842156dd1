/*
 * Collects the capture choices, asks for a target file and runs the capture, showing the thumbnail
 * and then the full picture. The radio groups hold the state; their button ids are the numbers
 * that Choice() hands to ImageCapture, which reports back through IPictureToolUi. SetForm() adapts
 * what is offered and refreshes the parts that depend on it. Start() keeps OnStart() on the stack
 * for the whole run, so a close meanwhile aborts the link and sets closePending_, and OnStart()
 * closes the dialog afterwards.
 */
#include "settings/link/tools/dlg_img_capture.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/tools/dlg_img_disp.h"
#include "settings/link/tools/link_texts.h"
#include "settings/link/tools/picture_frame.h"
#include "settings/link/xmodem_progress.h"

namespace tarnel {

// Empty until a first choice; OnStart() empties it again when the folder is gone.
std::string rememberedImagePath;

namespace {

QRadioButton* Radio(QWidget* parent, int id, const QString& text = {}) {
  auto* radio = new QRadioButton(text, parent);
  SetControlId(radio, id);
  return radio;
}

QGroupBox* GroupBox(QWidget* parent, int id) {
  auto* group = new QGroupBox(parent);
  SetControlId(group, id);
  return group;
}

// Buttons in a row inside `box`, added to `group` with ids 0, 1, ...
void Row(QGroupBox* box, QButtonGroup* group, std::initializer_list<QRadioButton*> radios) {
  auto* row = new QHBoxLayout(box);
  int index = 0;
  for (QRadioButton* r : radios) {
    row->addWidget(r);
    // The order in the list fixes the ids, and with them the values in CaptureChoice; reordering
    // the radios changes what is sent to the capture.
    group->addButton(r, index++);
  }
}

// A suggested full path also moves the dialog to that path's folder, so `folder` counts when there
// is no suggestion. The default suffix is added to a name typed without one.
std::string DefaultChooseTarget(QWidget* parent, const std::string& suggested, bool jpeg,
                                const std::string& folder) {
  const QString filter =
      jpeg ? QStringLiteral("JPEG File(*.jpg)") : QStringLiteral("Bitmap File(*.bmp)");
  QFileDialog dialog(parent, QString(), QString::fromStdString(folder), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(jpeg ? "jpg" : "bmp");
  if (!suggested.empty()) dialog.selectFile(QString::fromStdString(suggested));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

// The settings are kept by reference, so the record must outlive the dialog. The link and settings
// must be set before the body runs, as Camera() uses both to size the thumbnail frame.
CDlgImgCapture::CDlgImgCapture(CSerialComm& link, ICommandUi& ui, const SETTINGS& settings,
                               std::string dataFolder, QWidget* parent)
    : QDialog(parent),
      link_(&link),
      settings_(settings),
      dataFolder_(dataFolder),
      capture_(link, ui, *this, dataFolder, settings.Head.interfaceType,
               settings.Head.imageSizeType) {
  softTriggerArmed = false;
  type_ = new QButtonGroup(this);
  size_ = new QButtonGroup(this);
  range_ = new QButtonGroup(this);
  thumb_ = new QButtonGroup(this);
  quality_ = new QButtonGroup(this);

  QGroupBox* typeBox = GroupBox(this, 1246);
  Row(typeBox, type_, {Radio(typeBox, 1006, "BMP"), Radio(typeBox, 1007, "JPEG")});
  QGroupBox* sizeBox = GroupBox(this, 1249);
  Row(sizeBox, size_, {Radio(sizeBox, 1010), Radio(sizeBox, 1011), Radio(sizeBox, 1012)});
  QGroupBox* rangeBox = GroupBox(this, 1247);
  Row(rangeBox, range_, {Radio(rangeBox, 1008), Radio(rangeBox, 1009)});
  QGroupBox* thumbBox = GroupBox(this, 1248);
  {
    // "Without" stands left of "BMP" on screen; the indexes keep BMP 0.
    QRadioButton* bmp = Radio(thumbBox, 1013, "BMP");
    QRadioButton* without = Radio(thumbBox, 1014);
    QRadioButton* jpeg = Radio(thumbBox, 1020, "JPEG");
    auto* row = new QHBoxLayout(thumbBox);
    row->addWidget(without);
    row->addWidget(bmp);
    row->addWidget(jpeg);
    thumb_->addButton(bmp, 0);
    thumb_->addButton(without, 1);
    thumb_->addButton(jpeg, 2);
  }
  qualityGroup_ = GroupBox(this, 1254);
  Row(qualityGroup_, quality_,
      {Radio(qualityGroup_, 1017, "Low"), Radio(qualityGroup_, 1018, "Normal"),
       Radio(qualityGroup_, 1019, "High")});

  auto* thumbCaption = new QLabel(this);
  SetControlId(thumbCaption, 1251);
  frame_ = new PictureFrame(thumbnail_, this);
  SetControlId(frame_, 1252);
  const int sizeType = Camera();
  frame_->setFixedSize(sizeType == 1   ? QSize(97, 63)
                       : sizeType == 2 ? QSize(99, 75)
                                       : QSize(83, 63));

  QGroupBox* runBox = GroupBox(this, 1250);
  start_ = new QPushButton(runBox);
  SetControlId(start_, 1027);
  softTrigger_ = new QPushButton(runBox);
  SetControlId(softTrigger_, 1029);
  auto* runRow = new QHBoxLayout(runBox);
  runRow->addWidget(start_);
  runRow->addWidget(softTrigger_);

  // Five choice boxes fill rows 0 to 4 on the left; on the right the thumbnail column spans rows 0
  // to 2 and the run box rows 3 and 4.
  auto* grid = new QGridLayout(this);
  grid->addWidget(typeBox, 0, 0);
  grid->addWidget(sizeBox, 1, 0);
  grid->addWidget(rangeBox, 2, 0);
  grid->addWidget(thumbBox, 3, 0);
  grid->addWidget(qualityGroup_, 4, 0);
  auto* thumbColumn = new QVBoxLayout;
  thumbColumn->addWidget(thumbCaption);
  thumbColumn->addWidget(frame_);
  thumbColumn->addStretch();
  grid->addLayout(thumbColumn, 0, 1, 3, 1);
  grid->addWidget(runBox, 3, 1, 2, 1);

  // idClicked is emitted for clicks by the user, not for setChecked(), so these defaults do not
  // reach the handlers; the constructor calls them itself further down.
  type_->button(0)->setChecked(true);
  size_->button(0)->setChecked(true);
  range_->button(0)->setChecked(true);
  thumb_->button(0)->setChecked(true);
  quality_->button(1)->setChecked(true);
  connect(type_, &QButtonGroup::idClicked, this, [this] { OnTypeChanged(); });
  connect(size_, &QButtonGroup::idClicked, this, [this] { OnSizeChanged(); });
  connect(thumb_, &QButtonGroup::idClicked, this, [this] { OnThumbnailChanged(); });
  connect(start_, &QPushButton::clicked, this, &CDlgImgCapture::OnStart);
  // Sets the shared flag and nothing else; the capture object is not called from here.
  connect(softTrigger_, &QPushButton::clicked, this, [] { softTriggerArmed = true; });

  plat::SetDialogFont(this, IsEnglish());
  SetTexts();
  OnTypeChanged();
  OnSizeChanged();
  // Applies the default form so the dialog is consistent even if the caller sets none.
  SetForm(form_);
  runPictureWindow = [](CDlgImgDisp& window) { window.exec(); };
  chooseTarget = [this](const std::string& suggested, bool jpeg, const std::string& folder) {
    return DefaultChooseTarget(this, suggested, jpeg, folder);
  };
}

CDlgImgCapture::~CDlgImgCapture() = default;

// Finds most controls by their ids, so it must run after they are created and given ids. With
// Camera() 1 the second size reads "1/4WVGA"; a camera other than 0 or 1 gets the bare fraction.
void CDlgImgCapture::SetTexts() {
  setWindowTitle(LoadResQString(ids::kToolCaptureTitle));
  const int sizeType = Camera();
  const QString camera = sizeType == 0 ? "VGA" : sizeType == 1 ? "WVGA" : "";
  const char* fractions[] = {"1/1", "1/4", "1/16"};
  for (int i = 0; i < 3; ++i) size_->button(i)->setText(QString(fractions[i]) + camera);
  struct Text {
    int control;
    int text;
  } texts[] = {{1246, ids::kToolImageType},      {1249, ids::kToolImageSize},
               {1247, ids::kToolRangeSelection}, {1248, ids::kToolThumbnailChoice},
               {1254, ids::kToolJpegQuality},    {1250, ids::kToolTransmission}};
  for (const Text& t : texts) Control<QGroupBox>(this, t.control)->setTitle(LoadResQString(t.text));
  Control<QAbstractButton>(this, 1008)->setText(LoadResQString(ids::kToolRangeFull));
  Control<QAbstractButton>(this, 1009)->setText(LoadResQString(ids::kToolRangeCenter));
  Control<QAbstractButton>(this, 1014)->setText(LoadResQString(ids::kToolThumbnailWithout));
  Control<QLabel>(this, 1251)->setText(LoadResQString(ids::kToolThumbnailImage));
  start_->setText(LoadResQString(ids::kToolStart));
  softTrigger_->setText(LoadResQString(ids::kToolSoftTrigger));
}

int CDlgImgCapture::Camera() const {
  return link_->FamilyRules().tools.Camera(settings_.Head.imageSizeType);
}

void CDlgImgCapture::SetCommData(const COMM_DATA& data, CSerialComm* link) {
  capture_.SetCommData(data);
  if (link) link_ = link;
}

void CDlgImgCapture::SetForm(const CaptureDialogForm& form) {
  form_ = form;
  capture_.SetVersionReply(form.versionReply);
  QAbstractButton* jpegThumbnail = thumb_->button(2);
  // Moves the choice to BMP before disabling JPEG, because a disabled radio button stays checked
  // and Choice() would still report 2.
  if (!form.jpegThumbnailOffered && jpegThumbnail->isChecked()) thumb_->button(0)->setChecked(true);
  jpegThumbnail->setEnabled(form.jpegThumbnailOffered);
  // The form's own wish wins; when it has none, the settings record decides.
  softTrigger_->setVisible(
      form.softTriggerShown.value_or(settings_.ImgCapture.availSoftriger == 1));
  // Both depend on form_, and the thumbnail choice may just have changed without a click.
  OnTypeChanged();
  OnThumbnailChanged();
}

// Hiding the box does not reset it: Choice() still reports the checked quality for BMP, or when
// the form does not let quality follow the type.
void CDlgImgCapture::OnTypeChanged() {
  qualityGroup_->setVisible(form_.qualityFollowsType && type_->checkedId() == 1);
}

void CDlgImgCapture::OnThumbnailChanged() {
  frame_->SetScale(thumb_->checkedId() == 2 ? form_.jpegThumbnailScale : form_.thumbnailScale);
  frame_->update();
}

void CDlgImgCapture::OnSizeChanged() {
  // Centre pictures exist only at the reduced sizes.
  const bool full = size_->checkedId() == 0;
  // The range must go back to full first, or the centre button would stay checked while disabled.
  if (full) range_->button(0)->setChecked(true);
  range_->button(1)->setEnabled(!full);
}

// checkedId() is -1 when no button is checked; that becomes 0, or 1 (Normal) for the quality.
CaptureChoice CDlgImgCapture::Choice() const {
  CaptureChoice c;
  c.imageType = std::max(0, type_->checkedId());
  c.range = std::max(0, range_->checkedId());
  c.thumbnailType = std::max(0, thumb_->checkedId());
  c.imageSize = std::max(0, size_->checkedId());
  c.jpegQuality = quality_->checkedId() < 0 ? 1 : quality_->checkedId();
  return c;
}

void CDlgImgCapture::OnStart() {
  const CaptureChoice choice = Choice();
  const bool jpeg = choice.imageType == 1;
  namespace fs = std::filesystem;
  // Fits the last path to the chosen type: "pic.bmp" becomes "pic.jpg" for JPEG. If its folder no
  // longer exists, the path is dropped and the chooser starts in SettingFiles without a
  // suggestion. The error_code form of is_directory() reports failure as false instead of
  // throwing.
  if (!rememberedImagePath.empty()) {
    fs::path remembered(rememberedImagePath);
    remembered.replace_extension(jpeg ? ".jpg" : ".bmp");
    std::error_code ec;
    if (!fs::is_directory(remembered.parent_path(), ec))
      rememberedImagePath.clear();
    else
      rememberedImagePath = remembered.string();
  }
  const std::string path =
      chooseTarget(rememberedImagePath, jpeg, (fs::path(dataFolder_) / "SettingFiles").string());
  // A cancelled choice starts nothing and keeps the remembered path, with its extension already
  // changed.
  if (path.empty()) return;
  rememberedImagePath = path;
  capture_.Start(path, choice);
  if (closePending_) {
    closePending_ = false;
    reject();
  }
}

// Disabling Start prevents a second capture from nesting inside the first. repaint() removes the
// old thumbnail at once, before control returns to the event loop.
void CDlgImgCapture::SetRunning(bool running) {
  running_ = running;
  start_->setEnabled(!running);
  if (running) {
    thumbnail_.Clear();
    repaint();
  }
}

bool CDlgImgCapture::ShowReceivedPicture(const std::string& path) {
  if (!thumbnail_.LoadFile(path)) return false;
  frame_->repaint();
  return true;
}

// Creates a fresh window and keeps it for RunCapturedPicture(), even when the file does not load;
// the result tells the caller whether it did.
bool CDlgImgCapture::LoadCapturedPicture(const std::string& path) {
  pictureWindow_ = std::make_unique<CDlgImgDisp>(this);
  return pictureWindow_->LoadImage(path);
}

// The window is destroyed as soon as the hook returns, so a replacement hook must not keep a
// reference to it.
void CDlgImgCapture::RunCapturedPicture() {
  if (pictureWindow_) runPictureWindow(*pictureWindow_);
  pictureWindow_.reset();
}

// Does nothing when the link's progress object is null or not a widget. For a dialog at 400, 300
// the progress window goes to 400, 200.
void CDlgImgCapture::PlaceProgressWindow() {
  if (auto* progress = dynamic_cast<QWidget*>(link_->XmodemProgress()))
    progress->move(geometry().left(), geometry().top() - 100);
}

void CDlgImgCapture::closeEvent(QCloseEvent* event) {
  // A capture on the stack ends first: the close follows when it returns.
  if (running_) {
    link_->Abort();
    closePending_ = true;
    event->ignore();
    return;
  }
  closePending_ = false;
  QDialog::closeEvent(event);
}

// Keeps Enter and Escape from reaching QDialog, which would press the default button or reject the
// dialog.
void CDlgImgCapture::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace tarnel
