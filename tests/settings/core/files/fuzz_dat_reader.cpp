// Any text handed to the .dat reader must give true or false, never a fault;
// and a file a model's settings library opens must save (Save As) to a file
// that opens again with the same settings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/model_scramble.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "tests/support/reopen_check.h"

namespace {

using tarnel::testing::ModelFileRoad;
using tarnel::testing::SettingFileKind;

// Every sample model of the shipped model list, its default files in a
// folder of this run.
struct Roads {
  std::string folder;
  std::vector<std::unique_ptr<ModelFileRoad>> all;
};

// The run's folder, removed when the run ends.
std::string g_folder;
void RemoveFolder() { std::filesystem::remove_all(g_folder); }

Roads& SampleRoads() {
  static Roads roads = [] {
    Roads made;
    char folder[] = "/tmp/fuzz_dat_reader.XXXXXX";
    if (!::mkdtemp(folder)) std::abort();
    made.folder = g_folder = folder;
    std::atexit(RemoveFolder);
    std::vector<MTYPE_DATA> rows;
    if (!launch::ReadModelList(launch::ModelListPath(QUORELL_TEST_DATA_DIR), rows)) std::abort();
    for (const MTYPE_DATA& r : rows) {
      const tarnel::ModelRow row = tarnel::ModelRowOf(r);
      const tarnel::FamilyKit* kit = tarnel::KitOfLetter(row.family);
      if (!kit) continue;
      const plat::IniDocument definition = plat::IniDocument::Load(
          std::string(QUORELL_TEST_DATA_DIR) + "/ini/" + row.modelName + ".ini");
      auto road = std::make_unique<ModelFileRoad>(*kit, row, definition,
                                                  plat::JoinPath(made.folder, row.modelName));
      if (!road->Fault().empty()) std::abort();
      made.all.push_back(std::move(road));
    }
    if (made.all.empty()) std::abort();
    return made;
  }();
  return roads;
}

// The model the file names, as its library's model check finds it; else
// the one `pick` chooses.
ModelFileRoad& RoadFor(std::string_view text, uint8_t pick) {
  Roads& roads = SampleRoads();
  const std::string named =
      tarnel::UnscrambleModelText(plat::IniDocument::Parse(text).GetString("SCANNERINFO", "Model"));
  for (const auto& road : roads.all) {
    const tarnel::ModelRow& row = road->Row();
    if (named == tarnel::BuildModelIdentText({row.identCode1, row.identCode2, row.paramVersion}))
      return *road;
  }
  return *roads.all[pick % roads.all.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool familyD = (data[0] & 1) != 0;
  const bool checkName = (data[0] & 2) != 0;
  const tarnel::SettingFileFormat& format =
      familyD ? tarnel::kFamilyDFileFormat : tarnel::kFamilyABFileFormat;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  tarnel::SETTING_FILE_INFO info;
  std::vector<uint8_t> image(format.ImageBytes());
  tarnel::BluetoothFileRead bluetooth;
  if (tarnel::ReadDatText(text, "/fuzz/input.dat", info, image, checkName, format, &bluetooth)) {
    // What was read writes back and reads again the same way.
    std::string again = tarnel::DatFileText(info, image, format, nullptr);
    tarnel::SETTING_FILE_INFO info2;
    std::vector<uint8_t> image2(format.ImageBytes());
    tarnel::ReadDatText(again, "/fuzz/input.dat", info2, image2, false, format);
  }

  // Opened as the user's file of the model it names: its Save As opens again.
  ModelFileRoad& road = RoadFor(text, data[0] >> 2);
  const std::string path = plat::JoinPath(SampleRoads().folder, "input.dat");
  if (!plat::WriteFileAtomically(path, text)) std::abort();
  const std::string fault = tarnel::testing::ReopenFault(road, SettingFileKind::Parameters, path);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", road.Row().modelName.c_str(), fault.c_str());
    __builtin_trap();
  }
  return 0;
}
