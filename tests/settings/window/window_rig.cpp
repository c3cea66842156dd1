/*
 * Runs a settings window with no user present: the constructor fills the window's environment with
 * a test folder, recorded message boxes and callbacks that answer the dialogs. Start writes the
 * launch data into the library's globals and then builds the window from them, and ShowPage moves
 * through its tree. The answers are read when a dialog comes up, so a test may change them between
 * commands.
 */
#include "tests/settings/window/window_rig.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "launch_data/model_list.h"
#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/library_globals.h"

namespace tarnel::testing {

WindowRig::WindowRig() {
  env.messages = &messages;
  env.programFolder = folder.Path();
  env.libraryFolder = folder.Path();
  env.dataFolder = folder.DataFolder();
  env.chooseFile = [this](const FileChoice& c) {
    fileDialogs.push_back(c);
    // An empty queue answers like a cancelled dialog: with two paths queued, a third request gets
    // "".
    if (chosenFiles.empty()) return std::string();
    std::string path = chosenFiles.front();
    chosenFiles.erase(chosenFiles.begin());
    return path;
  };
  env.runSettingInfo = [this](CSettingInfo& dialog) {
    ++settingInfoRuns;
    dialog.VersionEdit()->setText(QString::fromStdString(version));
    dialog.CommentEdit()->setPlainText(QString::fromStdString(comment));
    dialog.OnOK();
    return dialog.result() == QDialog::Accepted;
  };
  choiceAnswerer.setInterval(10);
  // A modal dialog holds up the command that opened it, so the answer comes from a timer, which
  // still fires in the dialog's event loop.
  QObject::connect(&choiceAnswerer, &QTimer::timeout, [this] {
    auto* dialog = qobject_cast<CDlgRefrect*>(QApplication::activeModalWidget());
    if (!dialog) return;
    ++sendChoicesShown;
    if (!choice) {
      dialog->reject();
      return;
    }
    dialog->ParameterBox()->setChecked(choice->parameter);
    dialog->AdfBox()->setChecked(choice->adf);
    dialog->OnOK();
  });
  choiceAnswerer.start();
}

std::optional<int> WindowRig::Start(const std::string& model, const std::string& port) {
  Library().launch = LaunchFor(folder.Path(), model, port.empty() ? "/dev/ttyS0" : port);
  Library().offline = port.empty() ? 1 : 0;
  window.reset();  // one window at a time: it owns the library's globals
  window = std::make_unique<CPrjTarnelDlg>(*kit, *windowKit, env);
  return window->StartUp();
}

std::vector<std::string> WindowRig::Texts() const {
  std::vector<std::string> out;
  for (const auto& m : messages.shown) out.push_back(m.text);
  return out;
}

FramePage* WindowRig::ShowPage(PageId id) {
  QTreeWidgetItem* item = window ? window->FindPageTreeItem(id) : nullptr;
  if (!item) return nullptr;
  window->SelectTreeItem(item);
  FramePage* page = window->CurrentPage();
  // The window may have stayed on another page, which also counts as not shown.
  return page && page->Id() == id ? page : nullptr;
}

}  // namespace tarnel::testing
