/*
 * Makes a user's settings file from a sample model, hands it to a separate probe program and
 * collects what that prints. Each test works in its own temporary folder, which SetUp creates and
 * TearDown deletes, so both the written file and the probe's working directory live there. The
 * golden text comes from the source tree instead, and can be rewritten from the current result
 * through an environment variable.
 */
#include "tests/settings/report/headless_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_save.h"
#include "settings/core/image/image_family.h"
#include "settings/kit/family_kit.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel_test {

using namespace tarnel;
namespace fs = std::filesystem;

void HeadlessListing::SetUp() {
  // Process id and test name together keep tests running in parallel apart; a leftover folder of
  // the same name is cleared before use.
  folder =
      fs::temp_directory_path() / ("headless-listing-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
}

void HeadlessListing::TearDown() { fs::remove_all(folder); }

std::string HeadlessListing::WriteUserFile(const FamilyKit& kit, const std::string& model,
                                           const std::function<void(SETTINGS&)>& change) {
  auto m = ApplyFamilySampleModel(kit, model);
  SETTINGS* cur = m->current.get();
  SETTING_FILE_INFO& info = m->info;
  // The change comes before the image is built, so the image and the record that are saved
  // together agree.
  change(*cur);
  std::vector<uint8_t> out(kit.ParamImageSize(), 0);
  EXPECT_TRUE(
      BuildOutputImage(kit.image, info.lineCount, m->wide, m->lastRead, out, *cur, nullptr));
  SetFileModelParts(info, BuildModelIdentText({info.identPart1, info.identPart2, info.modelPart}));
  const std::string path = (folder / (model + "-user.dat")).string();
  // Saved as the window saves it: a Bluetooth model's file with its link keys.
  EXPECT_TRUE(SaveDatFile({}, path, info, out, *cur, kit.fileFormat));
  // Applying the sample model pointed the program folder at the binaries; this takes that setting
  // back once the file is written.
  plat::SetProgramFolderForTests("");
  return path;
}

std::string HeadlessListing::Run(const std::string& probe, const std::string& library,
                                 const char* symbol, const std::string& input,
                                 const std::string& output) {
  // The single quotes let paths hold blanks, but a path with a single quote in it would break the
  // command.
  const std::string command = "cd '" + folder.string() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                              "LC_ALL=C '" +
                              probe + "' '" + library + "' " + symbol + " '" + input + "' '" +
                              output + "'";
  std::string result;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[64];
    while (std::fgets(buffer, sizeof(buffer), pipe)) result += buffer;
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  return result;
}

std::string HeadlessListing::Golden(const std::string& name, const std::string& text) {
  const std::string path = SourceFolder() + "/tests/settings/report/listing/" + name;
  // The variable counts as set whatever its value. The file is then written before it is read, so
  // the comparison passes and the new text can be checked in the source tree.
  if (std::getenv("QUORELL_WRITE_GOLDEN")) plat::WriteFileAtomically(path, text);
  return ReadWholeFile(path);
}

}  // namespace tarnel_test
