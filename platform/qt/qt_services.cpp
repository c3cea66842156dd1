#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTranslator>
#include <algorithm>

#include "platform/qt/phrase_wrap.h"

namespace plat {
namespace {

// Width of a title bar's icon and its minimise, maximise and close buttons,
// with a margin for window managers whose buttons are wider.
constexpr int kTitleBarAllowance = 170;

// The language of the box captions, chosen with Qt's own texts.
Language& BoxLanguage() {
  static Language language = Language::English;
  return language;
}

QMessageBox::Icon IconFor(const MessageRequest& r) {
  switch (r.icon) {
    case MsgIcon::Stop:
      return QMessageBox::Critical;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::ByKind:
      break;
  }
  switch (r.kind) {
    case MsgKind::Error:
      return QMessageBox::Critical;
    case MsgKind::Warning:
      return QMessageBox::Warning;
    case MsgKind::Information:
      return QMessageBox::Information;
    case MsgKind::Confirmation:
      return QMessageBox::Question;
    case MsgKind::Plain:
      return QMessageBox::NoIcon;
  }
  return QMessageBox::Information;
}

QMessageBox::StandardButtons ButtonsFor(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok:
      return QMessageBox::Ok;
    case MsgButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageRequest& request, QWidget* parent) {
  const QString caption = QString::fromUtf8(CaptionText(request.kind, BoxLanguage()));
  auto box = std::make_unique<QMessageBox>(IconFor(request), caption,
                                           PhraseWrapped(QString::fromUtf8(request.text)),
                                           ButtonsFor(request.buttons), parent);
  // The title bar shows the whole caption: the box is at least as wide as the
  // caption plus room for the title bar's own buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const int needed = CaptionWidth(caption);
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

MsgAnswer QtMessageBox::Show(const MessageRequest& request) {
  std::unique_ptr<QMessageBox> box = BuildMessageBox(request, parent_.data());
  switch (box->exec()) {
    case QMessageBox::Ok:
      return MsgAnswer::Ok;
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    default:
      return MsgAnswer::Cancel;
  }
}

void InstallQtTranslations(Language language) {
  static QTranslator* translator = nullptr;
  BoxLanguage() = language;
  if (!QCoreApplication::instance()) return;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
  }
  if (language != Language::Japanese) return;
  auto* loaded = new QTranslator;
  if (!loaded->load(QStringLiteral("qtbase_ja"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete loaded;  // no translations installed: Qt's English texts stay
    return;
  }
  QCoreApplication::installTranslator(loaded);
  translator = loaded;
}

void QtPump::PumpOne() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

QFont DialogFont(bool english) {
  if (english) return QFont(QStringLiteral("Arial"), 9);
  // Any installed Japanese UI face (Noto Sans CJK JP on Debian).
  static const QString japaneseFace = [] {
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& preferred : {QStringLiteral("Noto Sans CJK JP"),
                                     QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic")})
      if (families.contains(preferred)) return preferred;
    return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
  }();
  return QFont(japaneseFace, 9);
}

void SetDialogFont(QWidget* widget, bool english) {
  if (!widget) return;
  widget->setFont(DialogFont(english));
  KeepCaptionWhole(widget);
}

int CaptionWidth(const QString& caption) {
  if (caption.isEmpty()) return 0;
  // Window managers draw the caption in a bold face of their own.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarAllowance;
}

namespace {

// Widens its window to the caption when it shows and when the caption
// changes while shown. Only the width changes: a minimum width of its own
// would keep the window's layout from asking for more.
class CaptionFit : public QObject {
 public:
  explicit CaptionFit(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("captionFit"));
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show ||
        (event->type() == QEvent::WindowTitleChange && window_->isVisible()))
      Widen();
    return false;
  }

 private:
  void Widen() {
    if (!window_->isWindow()) return;  // a page, not a window
    const int need = std::min(CaptionWidth(window_->windowTitle()), window_->maximumWidth());
    if (window_->width() < need) window_->resize(need, window_->height());
  }
  QWidget* window_;
};

}  // namespace

void KeepCaptionWhole(QWidget* window) {
  if (!window ||
      window->findChild<QObject*>(QStringLiteral("captionFit"), Qt::FindDirectChildrenOnly))
    return;
  new CaptionFit(window);
}

}  // namespace plat
