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
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/libraries/headless_converters.h"
#include "settings/report/family_d/family_d_report.h"
#include "settings/report/report_files.h"
#include "tests/support/temp_folder.h"

namespace tarnel {
namespace {

// The name serves twice: Listing compares it with the model list's rows, and SettingFileToText
// builds the path DefaultFiles/NVR41R08.dat from it.
constexpr const char* kLargestModel = "NVR41R08";
// Family A's sample with the most keys.
constexpr const char* kLargestFamilyAModel = "WP53R10";
// Family B's sample with the most keys.
constexpr const char* kLargestFamilyBModel = "SQB12U07";

// Keeps the data folder the converter prepares out of the user's home.
void UseScratchDataHome() {
  // Static, so one folder serves the whole run and outlives the benchmark that first asked for it;
  // the 1 below replaces a value already set.
  static const quorell_test::TempFolder home("tarnel-listing-bench");
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
}

// The listing of a family's largest sample, every category its model has.
void Listing(benchmark::State& state, const FamilyKit& kit, const char* modelName) {
  // Setup stays outside the timed loop: the model's files are read and applied once, and only
  // building the text is measured.
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(plat::ProgramFolder()), rows);
  auto cur = std::make_unique<SETTINGS>(), ref = std::make_unique<SETTINGS>();
  const int size = kit.ParamImageSize();
  // Both images start as zeros at the kit's own size, which ModelState also gets as its last
  // value, so buffers and size agree.
  std::vector<uint8_t> image(size), lastRead(size);
  auto adf = std::make_unique<ADF_FILE_IMAGE>(), lastAdf = std::make_unique<ADF_FILE_IMAGE>();
  SETTING_FILE_INFO info;
  ModelWideValues wide;
  plat::RecordingMessageBox box;
  for (const MTYPE_DATA& row : rows) {
    if (launch::Str(row.modelName) != modelName) continue;
    SettingFileContext context{
        ModelRowOf(row), kit.Files(), ParamImageReaderFor(kit.image, &wide, nullptr), {&box}};
    ModelState model{cur.get(), ref.get(), image, lastRead, adf.get(), lastAdf.get(), &info, size};
    model.wide = &wide;
    // An error set here, before the timed loop starts, makes that loop run no iterations, so
    // defaults are not measured in the model's place.
    if (ApplyModelData(context, model) != ModelApplyResult::Applied) state.SkipWithError("model");
  }
  // Changes the current settings only; ref, the other side handed to the report, is left alone.
  cur->Serial.parityIndex = 1;
  ReportFlags flags;
  // Read after the loop over the rows, because wide is handed to the reader and the model there.
  flags.seriesName = wide.seriesName;
  flags.modelRules = &kit.modelRules;
  flags.pageInTree = [](int) { return true; };
  const ReportFileJob job{kit.profile, kit.report, flags, info};
  for (auto _ : state) benchmark::DoNotOptimize(SettingsReportText(job, *cur, *ref));
}

void BM_ListingOfLargestModel(benchmark::State& state) {
  Listing(state, FamilyDKit(), kLargestModel);
}
BENCHMARK(BM_ListingOfLargestModel)->Unit(benchmark::kMillisecond);

void BM_ListingOfLargestFamilyAModel(benchmark::State& state) {
  // Must be a named object: it has to live until the function returns, so that the family's texts
  // cover the whole listing.
  const ScopedLibraryTexts texts(FamilyAKit().stringRows);
  Listing(state, FamilyAKit(), kLargestFamilyAModel);
}
BENCHMARK(BM_ListingOfLargestFamilyAModel)->Unit(benchmark::kMillisecond);

void BM_ListingOfLargestFamilyBModel(benchmark::State& state) {
  const ScopedLibraryTexts texts(FamilyBKit().stringRows);
  Listing(state, FamilyBKit(), kLargestFamilyBModel);
}
BENCHMARK(BM_ListingOfLargestFamilyBModel)->Unit(benchmark::kMillisecond);

void SettingFileToText(benchmark::State& state, const FamilyKit& kit, const char* modelName) {
  // Has to come before the first conversion, so that the data folder it prepares lands in the
  // scratch home.
  UseScratchDataHome();
  const std::string input = plat::ProgramFolder() + "/DefaultFiles/" + modelName + ".dat";
  const quorell_test::TempFolder temp("tarnel-listing-bench");
  // One output path for the whole run: after the first iteration each conversion finds the
  // previous listing there and replaces it.
  const std::string output = temp.File("listing.txt");
  for (auto _ : state) {
    if (!ConvertSettingFileToText(kit, {plat::ProgramFolder()}, input, output))
      state.SkipWithError("conversion failed");
  }
}

void BM_SettingFileToText(benchmark::State& state) {
  SettingFileToText(state, FamilyDKit(), kLargestModel);
}
BENCHMARK(BM_SettingFileToText)->Unit(benchmark::kMillisecond);

void BM_FamilyASettingFileToText(benchmark::State& state) {
  SettingFileToText(state, FamilyAKit(), kLargestFamilyAModel);
}
BENCHMARK(BM_FamilyASettingFileToText)->Unit(benchmark::kMillisecond);

// One call of TarnelB's export, as the converter runs it.
void BM_FamilyBSettingFileToText(benchmark::State& state) {
  // The kit alone carries the family here; no ScopedLibraryTexts is set up as in the listing
  // benchmark.
  SettingFileToText(state, FamilyBKit(), kLargestFamilyBModel);
}
BENCHMARK(BM_FamilyBSettingFileToText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnel
