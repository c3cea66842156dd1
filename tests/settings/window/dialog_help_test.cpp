// F1 in the dialogs the main window opens asks for the library's help file:
// family D's in the program folder, families A's and B's beside the library
// file. "Scanner information" shows while its reader command still holds the
// window, and its F1 opens the help all the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/dialogs/dlg_scanner_info.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/dialogs/dlg_cnnct_lbl_print.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/temp_folder.h"

namespace tarnel {
namespace {

// Starts the window once for each library family, writes a small help file where that family is
// expected to look, then presses F1 in three dialogs in turn. The rig's openHelpFile hook records
// the path asked for instead of opening anything, and the record is compared with the one path
// expected. The window has to start first, because a family without a fixed file name takes it
// from the settings of the loaded model.
struct FamilyCase {
  const char* name;
  const FamilyKit& kit;
  const FamilyWindowKit& windowKit;
  const char* model;
  std::string helpFile;  // "": the model's help word names it
  // True places the help file in the library folder, false in the rig's own folder.
  bool besideLibrary;
};

TEST(DialogHelp, F1InTheWindowsDialogsOpensTheLibrarysHelpFile) {
  const FamilyCase families[] = {
      {"D", FamilyDKit(), FamilyDWindowKit(), "NVR45U07", "", false},
      {"A", FamilyAKit(), FamilyAWindowKit(), "WP43R10", "Quorell_2D_WP.chm", true},
      {"B", FamilyBKit(), FamilyBWindowKit(), "SQB15B07", "Quorell_2D_LM52.chm", true},
  };
  for (const FamilyCase& family : families) {
    SCOPED_TRACE(family.name);
    testing::WindowRig rig;
    rig.kit = &family.kit;
    rig.windowKit = &family.windowKit;
    const quorell_test::TempFolder library("quorell-library");
    rig.env.libraryFolder = library.Path();
    std::vector<std::string> opened;
    rig.env.openHelpFile = [&](const std::string& path) {
      opened.push_back(path);
      return true;
    };
    ASSERT_FALSE(rig.Start(family.model).has_value()) << ::testing::PrintToString(rig.Texts());
    CPrjTarnelDlg& w = *rig.window;
    // Taken by reference so that an array keeps its type: sizeof then gives the whole field, and
    // strnlen stops at its end even when no zero closes the text.
    const auto& word = w.CurrentSettings().Head.helpName;
    const std::string file =
        family.helpFile.empty()
            ? "Quorell_2D_" + std::string(word, strnlen(word, sizeof word)) + ".chm"
            : family.helpFile;
    const std::string path =
        plat::JoinPath(family.besideLibrary ? library.Path() : rig.folder.Path(), file);
    ASSERT_TRUE(plat::WriteFileAtomically(path, "help"));

    struct DialogCase {
      const char* name;
      bool readerBusy;
      std::function<QDialog*()> make;
    };
    const DialogCase dialogs[] = {
        {"scanner information", true, [&] { return new CDlgScannerInfo(&w); }},
        {"Bluetooth settings", false,
         [&] { return new CDlgBluetoothSP(rig.messages, false, false, &w); }},
        {"connection label", false, [&] { return new CDlgCnnctLblPrint(rig.messages, &w); }},
    };
    for (const DialogCase& c : dialogs) {
      SCOPED_TRACE(c.name);
      opened.clear();
      rig.messages.shown.clear();
      const std::unique_ptr<QDialog> dialog(c.make());
      // Set only around exec(), so each dialog is built while the reader is free and the next one
      // starts from the same state.
      w.SetReaderBusy(c.readerBusy);
      // exec() blocks until the dialog closes, so the key press is queued beforehand and runs
      // inside the dialog's own event loop.
      QTimer::singleShot(0, [&] {
        // If the dialog is not the active modal window, no key is sent, and the empty record fails
        // the comparison below.
        if (QApplication::activeModalWidget() == dialog.get())
          QTest::keyClick(dialog.get(), Qt::Key_F1);
        // Runs whether or not F1 was sent; without it exec() would not return.
        dialog->reject();
      });
      dialog->exec();
      w.SetReaderBusy(false);
      // Comparing the whole list also fails when the help is opened twice.
      EXPECT_EQ(opened, std::vector<std::string>{path}) << ::testing::PrintToString(rig.Texts());
    }
  }
}

}  // namespace
}  // namespace tarnel
