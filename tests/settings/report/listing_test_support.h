#pragma once
// Records for the listing tests: fresh ones, and the sample models with
// their definitions and default files applied as the main window applies them.
#include <memory>
#include <string>
#include <vector>

#include "settings/core/files/model_application.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/settings_record.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/family_b/family_b_report.h"
#include "settings/report/family_d/family_d_report.h"

namespace tarnel {
struct FamilyKit;
}

namespace tarnel_test {

std::unique_ptr<tarnel::SETTINGS> FreshRecord();

// A sample model applied: current and reference hold the model's defaults.
struct AppliedModel {
  std::unique_ptr<tarnel::SETTINGS> current = std::make_unique<tarnel::SETTINGS>();
  std::unique_ptr<tarnel::SETTINGS> reference = std::make_unique<tarnel::SETTINGS>();
  std::vector<uint8_t> image = std::vector<uint8_t>(3088, 0);
  std::vector<uint8_t> lastRead = std::vector<uint8_t>(3088, 0);
  std::unique_ptr<tarnel::ADF_FILE_IMAGE> adf = std::make_unique<tarnel::ADF_FILE_IMAGE>();
  std::unique_ptr<tarnel::ADF_FILE_IMAGE> lastAdf = std::make_unique<tarnel::ADF_FILE_IMAGE>();
  tarnel::SETTING_FILE_INFO info;
  tarnel::ModelWideValues wide;
};

// Family-D sample model by name; fails the test when it cannot be applied.
std::unique_ptr<AppliedModel> ApplySampleModel(const std::string& modelName);
// A sample model of the kit's family, its image as long as the family's.
std::unique_ptr<AppliedModel> ApplyFamilySampleModel(const tarnel::FamilyKit& kit,
                                                     const std::string& modelName);

// One formatter run into a text target, as the listing writes it; checks the
// text target hands y back unchanged.
std::string FormatterText(tarnel::ReportFormatter formatter, const tarnel::SETTINGS& cur,
                          const tarnel::SETTINGS& ref, const tarnel::ReportFlags& flags = {},
                          tarnel::Family family = tarnel::Family::D);

// Turns off the gates family A's report table lists its categories under,
// so that a case lists only what it switches on.
void TurnCategoryGatesOff(tarnel::SETTINGS& r);

// The report variant of a family's library.
const tarnel::ReportVariant& ReportVariantFor(tarnel::Family family);

// The lines of a listing text; checks every line ends in CR LF.
std::vector<std::string> CrLfLines(const std::string& text);

// FormatterText split into its lines.
std::vector<std::string> ListingLines(tarnel::ReportFormatter formatter,
                                      const tarnel::SETTINGS& cur, const tarnel::SETTINGS& ref,
                                      const tarnel::ReportFlags& flags = {});

std::string BinFolder();
std::string SourceFolder();
std::string ReadWholeFile(const std::string& path);

}  // namespace tarnel_test
