// Every write that fails is told: print to a PDF file, Save, Save As and the
// Word document, each into a full disk and into a read-only folder, say the
// file could not be written and leave no empty or half file; a good file
// written there before stays as it was.
#include <gtest/gtest.h>

#include <QPrinter>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/output_ids.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/failing_folders.h"

namespace tarnel {
namespace {

using testing::FailingFolder;
using testing::WindowRig;
using testing::WriteFailure;
namespace fs = std::filesystem;

constexpr int kSaveCmd = 32771, kSaveAsCmd = 32772, kPrintCmd = 32774, kWordCmd = 32799;
// Room for the start of every file the roads write, not for any whole one.
constexpr off_t kFailingRoom = 1000;

struct WriteRoad {
  const char* name;
  int command;
  const char* extension;
  int toldId;           // the message that tells the file was not written
  bool choosesItsFile;  // false: Save writes the file the window holds
};

const WriteRoad kRoads[] = {
    {"Print", kPrintCmd, ".pdf", ids::kDocumentNotWritten, true},
    {"Word", kWordCmd, ".docx", ids::kDocumentNotWritten, true},
    {"SaveAs", kSaveAsCmd, ".dat", ids::kConfigFileSaveFailed, true},
    {"Save", kSaveCmd, ".dat", ids::kConfigFileSaveFailed, false},
};

struct WriteCase {
  WriteRoad road;
  WriteFailure failure;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
  *out << c.road.name << " into " << testing::NameOf(c.failure);
}

std::string WriteCaseName(const ::testing::TestParamInfo<WriteCase>& info) {
  return std::string(info.param.road.name) +
         (info.param.failure == WriteFailure::FullDisk ? "IntoAFullDisk" : "IntoAReadOnlyFolder");
}

std::vector<WriteCase> WriteCases() {
  std::vector<WriteCase> cases;
  for (const WriteRoad& road : kRoads)
    for (WriteFailure failure : {WriteFailure::FullDisk, WriteFailure::ReadOnlyFolder})
      cases.push_back({road, failure});
  return cases;
}

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FailingWrites : public ::testing::TestWithParam<WriteCase> {
 protected:
  FailingWrites() {
    fs::create_directories(dir);
    rig.env.runPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(target.string()));
      printer.setResolution(150);
      return true;
    };
    rig.env.openDocument = [](const std::string&) {};
  }

  // The road run once into `path`; the ids of the messages it showed.
  std::vector<int> Run(const fs::path& path) {
    const WriteRoad& road = GetParam().road;
    target = path;
    rig.messages.shown.clear();
    rig.chosenFiles = {path.string()};
    rig.window->RunCommand(road.command);
    rig.chosenFiles.clear();
    std::vector<int> shown;
    for (const plat::MessageRequest& m : rig.messages.shown) shown.push_back(m.textId);
    return shown;
  }
  static bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  WindowRig rig;
  fs::path dir = fs::path(rig.folder.DataFolder()) / "written";
  fs::path target;
};

TEST_P(FailingWrites, AreToldAndLeaveNoEmptyOrHalfFile) {
  const WriteRoad& road = GetParam().road;
  ASSERT_FALSE(rig.Start("NVR41R08").has_value()) << ::testing::PrintToString(rig.Texts());
  const fs::path good = dir / (std::string("good") + road.extension);
  const fs::path fresh = dir / (std::string("fresh") + road.extension);

  // A good file first (Save writes the file a Save As named).
  if (!road.choosesItsFile) {
    rig.chosenFiles = {good.string()};
    rig.window->RunCommand(kSaveAsCmd);
  }
  const std::vector<int> first = Run(good);
  ASSERT_FALSE(Holds(first, road.toldId)) << ::testing::PrintToString(rig.Texts());
  std::string before;
  ASSERT_TRUE(plat::ReadWholeFile(good.string(), before));
  ASSERT_GT(before.size(), static_cast<size_t>(kFailingRoom)) << "a file the full disk would cut";

  std::vector<int> overGood, intoFresh;
  {
    const FailingFolder failing(GetParam().failure, dir, kFailingRoom);
    ASSERT_EQ(failing.Fault(), "");
    overGood = Run(good);
    if (road.choosesItsFile) intoFresh = Run(fresh);
  }
  EXPECT_TRUE(Holds(overGood, road.toldId)) << ::testing::PrintToString(rig.Texts());
  EXPECT_FALSE(Holds(overGood, ids::kCompleted)) << ::testing::PrintToString(rig.Texts());
  std::string after;
  ASSERT_TRUE(plat::ReadWholeFile(good.string(), after));
  EXPECT_TRUE(after == before) << "the good file became " << after.size() << " bytes of "
                               << before.size();
  if (road.choosesItsFile) {
    EXPECT_TRUE(Holds(intoFresh, road.toldId)) << ::testing::PrintToString(rig.Texts());
    EXPECT_FALSE(Holds(intoFresh, ids::kCompleted)) << ::testing::PrintToString(rig.Texts());
  }
  EXPECT_EQ(FolderNames(dir), std::vector<std::string>{good.filename().string()});
}

INSTANTIATE_TEST_SUITE_P(Roads, FailingWrites, ::testing::ValuesIn(WriteCases()), WriteCaseName);

}  // namespace
}  // namespace tarnel
