// Any record and any parameter image read through the codec must give a
// listing: every index a rendering takes is checked, every text field is
// read within its size.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_rules.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/family_b/family_b_report.h"
#include "settings/report/family_d/family_d_report.h"
#include "settings/report/report_files.h"
#include "tests/support/kit_of.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarnel;
  if (size < 2) return 0;
  const Family family = data[0] % 3 == 0 ? Family::D : data[0] % 3 == 1 ? Family::A : Family::B;
  const ReportVariant& variant = family == Family::D   ? FamilyDReport()
                                 : family == Family::A ? FamilyAReport()
                                                       : FamilyBReport();
  ReportFlags flags{(data[1] & 1) != 0, (data[1] & 2) != 0, (data[1] & 4) != 0};
  // Every page in the tree, and a series the family's rules know, so every
  // gate and every text by model can be reached.
  flags.pageInTree = [](int) { return true; };
  static const char* const kSeries[] = {"WP43", "WP53",  "LM43", "ZE41",
                                        "RV41", "FJ-78", "HN57", ""};
  flags.seriesName = kSeries[(data[1] >> 4) & 7];
  flags.modelRules = family == Family::D ? nullptr : &KitOf(family).modelRules;
  const int listAll = (data[1] & 8) != 0 ? 0 : 1;
  data += 2;
  size -= 2;

  // The record: the input repeated over the whole block (availability bytes,
  // values and texts alike); the reference from the input read backwards.
  auto cur = std::make_unique<SETTINGS>();
  auto ref = std::make_unique<SETTINGS>();
  auto* curBytes = reinterpret_cast<uint8_t*>(cur.get());
  auto* refBytes = reinterpret_cast<uint8_t*>(ref.get());
  for (size_t i = 0; i < sizeof(SETTINGS); ++i) {
    curBytes[i] = size ? data[i % size] : 0;
    refBytes[i] = size ? data[size - 1 - i % size] : 0;
  }
  // Then the input as a parameter image through the codec.
  const FamilyProfile& profile = KitOf(family).profile;
  std::vector<uint8_t> image(static_cast<size_t>(profile.ParamImageSize()), 0);
  std::memcpy(image.data(), data, std::min(size, image.size()));
  ParamImageToSettings(image, *cur, WholeImageEnv(KitOf(family).image));

  SETTING_FILE_INFO info;
  ReportFileJob job{profile, variant, flags, info};
  job.listAll = listAll;
  SettingsReportText(job, *cur, *ref);
  ScriptReportText(job, *cur, *ref);
  return 0;
}
