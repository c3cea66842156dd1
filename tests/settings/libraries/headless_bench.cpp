// The full text listing of the largest sample model, and one whole
// conversion of a setting file as the export runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/files/model_application.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/libraries/headless_converters.h"
#include "settings/report/family_d/family_d_report.h"
#include "settings/report/report_files.h"

namespace tarnel {
namespace {

constexpr const char* kLargestModel = "NVR41R08";

// Keeps the data folder the converter prepares out of the user's home.
void UseScratchDataHome() {
  static const std::string home = std::filesystem::temp_directory_path() / "tarnel_listing_bench";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
}

void BM_ListingOfLargestModel(benchmark::State& state) {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(plat::ProgramFolder()), rows);
  auto cur = std::make_unique<SETTINGS>(), ref = std::make_unique<SETTINGS>();
  std::vector<uint8_t> image(3088), lastRead(3088);
  auto adf = std::make_unique<ADF_FILE_IMAGE>(), lastAdf = std::make_unique<ADF_FILE_IMAGE>();
  SETTING_FILE_INFO info;
  ModelWideValues wide;
  plat::RecordingMessageBox box;
  for (const MTYPE_DATA& row : rows) {
    if (launch::Str(row.modelName) != kLargestModel) continue;
    SettingFileContext context{ModelRowOf(row),
                               Family::D,
                               ParamImageReaderFor(FamilyDKit().image, &wide, nullptr),
                               {&box}};
    ModelState model{cur.get(), ref.get(), image, lastRead, adf.get(), lastAdf.get(), &info, 3088};
    model.wide = &wide;
    if (ApplyModelData(context, model) != ModelApplyResult::Applied) state.SkipWithError("model");
  }
  cur->Serial.parityIndex = 1;
  const ReportFileJob job{ProfileOf(Family::D), FamilyDReport(), {}, info};
  for (auto _ : state) benchmark::DoNotOptimize(SettingsReportText(job, *cur, *ref));
}
BENCHMARK(BM_ListingOfLargestModel)->Unit(benchmark::kMillisecond);

void BM_SettingFileToText(benchmark::State& state) {
  UseScratchDataHome();
  const std::string input = plat::ProgramFolder() + "/DefaultFiles/" + kLargestModel + ".dat";
  const std::string output =
      (std::filesystem::temp_directory_path() / "tarnel_listing_bench.txt").string();
  for (auto _ : state) {
    if (!ConvertSettingFileToText(FamilyDKit(), {plat::ProgramFolder()}, input, output))
      state.SkipWithError("conversion failed");
  }
  std::filesystem::remove(output);
}
BENCHMARK(BM_SettingFileToText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnel
