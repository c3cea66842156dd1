/*
 * Lets the settings core work on Qt windows without knowing them: it hands help files to the
 * desktop and shows or hides controls by number. The constructor indexes the dialog's controls
 * once, so a control added later is unknown to the lookups.
 */
#include "settings/core/qt/core_qt_bridges.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>
#include <QVariant>

namespace tarnel {
namespace {

QWidget* HostOf(QWidget* control) {
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<QDialog*>(w) || w->property("controlHost").isValid() || w->isWindow())
      return w;
  return nullptr;
}

}  // namespace

void DesktopHelpOpener::OpenFile(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

WidgetDialogControls::WidgetDialogControls(QWidget* dialog) {
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    const QVariant v = w->property("controlId");
    // The search also descends into nested dialogs, hence the host test; of two controls sharing
    // an id, the first found stays.
    if (v.isValid() && HostOf(w) == dialog && !own_.contains(v.toInt())) own_.insert(v.toInt(), w);
  }
}

bool WidgetDialogControls::HasOwnControl(int id) const { return own_.contains(id); }

void WidgetDialogControls::ShowAndEnable(int id, bool on) {
  if (QWidget* w = own_.value(id)) {
    w->setVisible(on);
    w->setEnabled(on);
  }
}

}  // namespace tarnel
