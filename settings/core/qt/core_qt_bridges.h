#pragma once
// Qt forms of the small window interfaces the settings core declares.
#include <QHash>
#include <QWidget>

#include "settings/core/tools/dialog_controls.h"
#include "settings/core/tools/help_file.h"

namespace tarnel {

// Opens a checked help file with the desktop's viewer.
class DesktopHelpOpener : public IHelpOpener {
 public:
  void OpenFile(const std::string& path) override;
};

// Controls carry their numeric id in the dynamic property "controlId"; a
// control belongs to the nearest enclosing dialog (or widget marked with the
// property "controlHost"), so controls of nested dialogs stay untouched.
class WidgetDialogControls : public IDialogControls {
 public:
  explicit WidgetDialogControls(QWidget* dialog);
  bool HasOwnControl(int id) const override;
  void ShowAndEnable(int id, bool on) override;

 private:
  QHash<int, QWidget*> own_;  // taken when the bridge is made
};

}  // namespace tarnel
