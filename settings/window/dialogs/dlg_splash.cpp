#include "settings/window/dialogs/dlg_splash.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

#include "platform/files.h"
#include "platform/module_version.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/phrase_wrap.h"
#include "platform/qt/qt_services.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/window/controls/static_ex.h"

namespace tarnel {

bool GetFileVersionText(const std::string& path, std::string& version, std::string* legal) {
  return plat::ReadModuleVersion(path, version, legal);
}

CDlgSplash::CDlgSplash(bool english, const std::string& programFolder,
                       const std::string& runningLibrary, const std::string& machineName,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("CDlgSplash");
  // A window of its own with a caption and a close button: a frameless box
  // gave no hint how to leave it.
  setWindowTitle(QString::fromStdString(LoadResString(ids::kVersion)));
  plat::SetDialogFont(this, english);
  const plat::DialogUnits du(font());
  resize(du.X(262), du.Y(216));
  auto* product = new QLabel(QStringLiteral("Quorell 2D"), this);
  product->setObjectName("1566");
  product->setGeometry(du.Rect(67, 13, 182, 22));
  logo_ = new QLabel(this);
  logo_->setObjectName("1567");
  logo_->setGeometry(du.X(5), du.Y(14), 80, 30);
  QPixmap picture(80, 30);
  picture.fill(Qt::white);
  {
    QPainter p(&picture);
    p.setPen(QColor(0, 70, 140));
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("KARVO PELM"));
  }
  logo_->setPixmap(picture);
  notice_ = new CStaticEx(this);
  notice_->setObjectName("1202");
  notice_->SetTransparent(true);
  notice_->setWordWrap(true);
  notice_->setGeometry(du.Rect(67, 37, 190, 8));
  list_ = new QTreeWidget(this);
  list_->setObjectName("1569");
  list_->setRootIsDecorated(false);
  list_->setGeometry(du.Rect(6, 57, 250, 128));

  // A data folder named by tarnelpath.ini means a product of another label.
  if (plat::FileExists(plat::JoinPath(plat::JoinPath(programFolder, "ini"), "tarnelpath.ini")))
    logo_->hide();
  product->setFont(QFont(QStringLiteral("Arial"), 24));
  notice_->setFont(QFont(QStringLiteral("Arial"), 10));
  // Its Japanese sentence wraps between phrases, not inside a word.
  notice_->setText(plat::PhraseWrapped(QString::fromStdString(LoadResString(ids::kLegalNotice)),
                                       notice_->fontMetrics(), notice_->contentsRect().width()));
  list_->setFont(QFont(QStringLiteral("Arial"), 10));
  list_->setHeaderLabels({QString::fromStdString(LoadResString(ids::kModuleFileColumn)),
                          QString::fromStdString(LoadResString(ids::kModuleVersionColumn))});
  list_->header()->resizeSection(0, 200);
  list_->header()->resizeSection(1, 250);
  plat::GrowLabelsToTheirTexts(this);
  FillModules(programFolder, runningLibrary, machineName);
}

bool CDlgSplash::LogoShown() const { return !logo_->isHidden(); }

// The deliverables in the program folder, each with the version it carries:
// the running program first, then the folder's files. Files without a version
// of ours (test programs, data) are not listed. Of the settings libraries only
// the one running the window shows, named as its file is, with the reader's
// machine name where the record has one.
void CDlgSplash::FillModules(const std::string& folder, const std::string& runningLibrary,
                             const std::string& machineName) {
  const std::string self =
      QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
  const std::string selfName = plat::FileNameOf(self);
  const QString libraryPath = QFileInfo(QString::fromStdString(runningLibrary)).canonicalFilePath();
  const std::string libraryName = plat::FileNameOf(runningLibrary);
  const bool named = machineName.find_first_not_of(' ') != std::string::npos;
  const std::string libraryShown = named ? libraryName + " (" + machineName + ")" : libraryName;
  std::string version;
  if (GetFileVersionText(self, version, nullptr))
    list_->addTopLevelItem(
        new QTreeWidgetItem({QString::fromStdString(selfName), QString::fromStdString(version)}));
  bool libraryListed = libraryPath.toStdString() == self;
  QDir dir(QString::fromStdString(folder));
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Unsorted)) {
    const std::string name = info.fileName().toStdString();
    if (name == selfName) continue;
    const bool running = !libraryPath.isEmpty() && info.canonicalFilePath() == libraryPath;
    if (name.find("Tarnel") != std::string::npos && !running) continue;
    std::string legal;
    if (!GetFileVersionText(info.absoluteFilePath().toStdString(), version, &legal)) continue;
    if (legal.find("KARVO PELM") == std::string::npos) continue;
    libraryListed = libraryListed || running;
    list_->addTopLevelItem(new QTreeWidgetItem(
        {QString::fromStdString(running ? libraryShown : name), QString::fromStdString(version)}));
  }
  // A library loaded from another folder is still the one that runs.
  if (!libraryListed && GetFileVersionText(runningLibrary, version, nullptr))
    list_->addTopLevelItem(new QTreeWidgetItem(
        {QString::fromStdString(libraryShown), QString::fromStdString(version)}));
}

void CDlgSplash::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
    accept();
    return;
  }
  QDialog::mousePressEvent(event);
}

}  // namespace tarnel
