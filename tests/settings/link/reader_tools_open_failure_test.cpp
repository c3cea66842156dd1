// The reader tools on a link that does not open: on the USB-HID link,
// where there is no port to put right, the reader was not found; on a
// serial port that does not open, the port number is wrong.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "settings/core/strings/protocol_ids.h"
#include "settings/link/hid_link.h"
#include "settings/link/tools/dlg_dcd_test_mode.h"
#include "settings/link/tools/dlg_img_capture.h"
#include "settings/link/tools/dlg_terminal.h"
#include "settings/link/tools/link_texts.h"
#include "tests/settings/link/fake_hid_backend.h"
#include "tests/settings/link/link_test_support.h"

namespace tarnel {
namespace {

// Runs three tools against both link kinds, building a fresh ToolRig for each pairing so that no
// message or link state carries over. Each tool reports into the rig's recording message box, the
// terminal directly and the other two through ServicesUi. The recorded text ids are then compared
// with the single id expected for that link.
constexpr char kMissingPort[] = "/nonexistent/tty";

struct ToolRig {
  ToolRig() {
    std::memset(settings.get(), 0, sizeof(SETTINGS));
    settings->Head.interfaceType = kInterfaceUsb;
    // The missing port is set twice because the terminal takes START_DATA while the other two
    // dialogs take COMM_DATA.
    std::strcpy(start.port, kMissingPort);
    data.port = kMissingPort;
  }
  void Start(QWidget& dialog) {
    dialog.show();
    Control<QPushButton>(&dialog, 1027)->click();
  }

  std::unique_ptr<SETTINGS> settings = std::make_unique<SETTINGS>();
  START_DATA start{};
  COMM_DATA data;
  plat::RecordingMessageBox messages;
  // Holds the address of this rig's own messages, so a copied rig would still report into the
  // original.
  plat::UiServices services{&messages, nullptr, nullptr, nullptr, nullptr};
  ServicesUi ui{services};
  CSerialComm link;
  testing::TempFolder folder;
};

TEST(ReaderToolsOpenFailure, EachToolSaysWhatTheLinkLacks) {
  testing::FakeHidBackend noReader;
  SetHidBackendForTests(&noReader);
  const std::pair<const char*, std::function<void(ToolRig&)>> tools[] = {
      {"communication check",
       [](ToolRig& rig) {
         CDlgTerminal dialog;
         dialog.SetMessageBox(&rig.messages);
         dialog.SetSessionData(rig.start, rig.settings.get(), &rig.link);
         // Nothing opens over a link that did not open.
         int opened = 0;
         QTimer watch;
         watch.setInterval(0);
         // exec() blocks, so this zero-interval timer closes a dialog that does appear; otherwise
         // the test would hang.
         QObject::connect(&watch, &QTimer::timeout, [&] {
           if (!dialog.isVisible()) return;
           ++opened;
           dialog.reject();
         });
         watch.start();
         EXPECT_EQ(dialog.exec(), QDialog::Rejected);
         // The watcher's reject() also yields Rejected, so only this count tells a refused opening
         // from a closed one.
         EXPECT_EQ(opened, 0);
       }},
      {"scan test",
       [](ToolRig& rig) {
         CDlgDcdTestMode dialog(rig.link, rig.ui, *rig.settings, rig.folder.Path());
         dialog.SetCommData(rig.data);
         rig.Start(dialog);
       }},
      {"image capture",
       [](ToolRig& rig) {
         CDlgImgCapture dialog(rig.link, rig.ui, *rig.settings, rig.folder.Path());
         dialog.SetCommData(rig.data);
         dialog.chooseTarget = [&](const std::string&, bool, const std::string&) {
           return rig.folder.Path() + "/shot.bmp";
         };
         rig.Start(dialog);
       }},
  };
  for (const bool hid : {true, false})
    for (const auto& [tool, run] : tools) {
      SCOPED_TRACE(std::string(tool) + (hid ? " on the USB-HID link" : " on a serial port"));
      ToolRig rig;
      rig.link.SetHidMode(hid);
      run(rig);
      std::vector<int> shown;
      for (const auto& m : rig.messages.shown) shown.push_back(m.textId);
      // Comparing the whole list fails on a missing message and on a second one alike.
      EXPECT_EQ(shown, std::vector<int>{hid ? ids::kScannerNotFound : ids::kInvalidPort});
    }
  // The backend is a local of this test, so its pointer must be withdrawn before it goes out of
  // scope.
  SetHidBackendForTests(nullptr);
}

}  // namespace
}  // namespace tarnel
