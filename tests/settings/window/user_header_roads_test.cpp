// A block that says "user-defined" keyboard header where the model's block
// has no place for the header's characters (LM43B10 over Bluetooth, where
// the destination fills them): what an earlier release saved, or a reader
// set so. Opened from a file or loaded from the reader, the header page
// shows its list, not a greyed user-defined choice that nothing clears, and
// neither Save As nor "Update set data" sends user-defined again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

constexpr char kModel[] = "LM43B10";
constexpr int kUserHeader = 1017, kHeaderList = 1003;
constexpr int kUserNibble = 14;
constexpr int kSaveAs = 32772, kOpen = 32773, kUpdate = 32785, kLoad = 32819;

std::string TextOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The high nibble of byte 37 in a setting file's "Data3=" line (bytes 32-47).
size_t NibbleAt(const std::string& text) {
  const size_t line = text.find("\nData3=");
  return line == std::string::npos ? line : line + 7 + 2 * (37 - 32);
}

class UserHeaderRoads : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_.emplace(rig, testing::SampleCase{kModel, "en_US.UTF-8"});
    rig.env.clock = &clock;
    sim::ModelReader model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), kModel, model, error)) << error;
    reader.AcceptAnyLine();
    ASSERT_TRUE(reader.StartDevice());
    reader.WithDevice([&](sim::ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
    dialogAnswerer.setInterval(10);
    QObject::connect(&dialogAnswerer, &QTimer::timeout, [] {
      if (auto* bluetooth = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
        bluetooth->accept();
    });
    dialogAnswerer.start();
  }
  void TearDown() override {
    sample_.reset();
    reader.StopDevice();
  }

  bool Start() {
    const std::optional<int> end = rig.Start(kModel, reader.PortPath());
    EXPECT_FALSE(end.has_value()) << ::testing::PrintToString(rig.Texts());
    if (end) return false;
    sample_->Release();
    return true;
  }
  std::string Run(int command) {
    rig.messages.shown.clear();
    rig.window->RunCommand(command);
    const std::vector<std::string> texts = rig.Texts();
    return texts.empty() ? std::string() : texts.back();
  }

  // Under Bluetooth-HID the header page offers its list: the user-defined
  // choice the block cannot hold is not ticked.
  void ExpectTheListOffered(const char* road) {
    SCOPED_TRACE(road);
    ASSERT_NE(rig.ShowPage(PageId::Keyboard), nullptr);
    FramePage* page = rig.ShowPage(PageId::HeadTerm);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Checked(kUserHeader));
    EXPECT_TRUE(page->Control(kHeaderList)->isVisibleTo(page));
    EXPECT_TRUE(page->Control(kHeaderList)->isEnabled());
  }

  int ReaderNibble() {
    return reader.WithDevice([](sim::ReaderDevice& d) { return d.image[37] >> 4; });
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  QTimer dialogAnswerer;
};

TEST_F(UserHeaderRoads, AFileSayingUserDefinedOpensOnTheList) {
  ASSERT_TRUE(Start());
  const std::string path = rig.folder.DataFolder() + "/user_header.dat";
  rig.chosenFiles = {path};
  ASSERT_EQ(Run(kSaveAs), LoadResString(ids::kCompleted));
  std::string text = TextOf(path);
  const size_t nibble = NibbleAt(text);
  ASSERT_NE(nibble, std::string::npos) << text;
  text[nibble] = 'E';
  std::ofstream(path, std::ios::binary) << text;

  ASSERT_TRUE(Start());
  rig.chosenFiles = {path};
  ASSERT_EQ(Run(kOpen), LoadResString(ids::kCompleted));
  ExpectTheListOffered("opened");
  rig.chosenFiles = {path};
  ASSERT_EQ(Run(kSaveAs), LoadResString(ids::kCompleted));
  EXPECT_NE(TextOf(path)[NibbleAt(TextOf(path))], 'E') << "saved as user-defined again";
}

TEST_F(UserHeaderRoads, AReaderSetSoLoadsOnTheList) {
  reader.WithDevice([](sim::ReaderDevice& d) {
    d.image[37] = static_cast<uint8_t>((d.image[37] & 0x0F) | kUserNibble << 4);
    return 0;
  });
  ASSERT_TRUE(Start());
  ASSERT_EQ(Run(kLoad), LoadResString(ids::kCompleted));
  ExpectTheListOffered("loaded");
  const std::vector<std::string> sent = (Run(kUpdate), rig.Texts());
  ASSERT_NE(std::find(sent.begin(), sent.end(), LoadResString(ids::kUpdateCompleted)), sent.end())
      << ::testing::PrintToString(sent);
  EXPECT_NE(ReaderNibble(), kUserNibble) << "sent as user-defined again";
}

}  // namespace
}  // namespace tarnel
