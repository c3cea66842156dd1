// One listing feeds every document: for every sample model of every family,
// under each window switch that adds categories, the printed and the text
// listing write the same lines in the same order (the printed form cuts a
// few long labels to "..."), and the Word document the same categories and
// rows (family A's places rMQR after oLV).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"
#include "tests/support/listing_categories.h"

namespace tarnel {
namespace {

struct Sample {
  std::string model;
  const FamilyKit* kit;
};

std::vector<Sample> EverySample() {
  std::vector<MTYPE_DATA> rows;
  EXPECT_TRUE(launch::ReadModelList(launch::ModelListPath(tarnel_test::BinFolder()), rows));
  std::vector<Sample> samples;
  for (const MTYPE_DATA& row : rows)
    if (row.inUse)
      samples.push_back({launch::Str(row.modelName), KitOfLetter(launch::FamilyLetterOf(row))});
  return samples;
}

struct Switches {
  const char* name;
  ReportFlags flags;
};

const Switches kSwitches[] = {
    {"no switch", {}},
    {"extra pages", {.additionalPages = true}},
    {"maintenance pages", {.secretMode = true}},
    {"extended options", {.additionalItems = true}},
};

std::vector<std::string> Listing(const Sample& s, const tarnel_test::AppliedModel& m,
                                 ReportFlags flags, ReportOutput output, int listAll) {
  flags.seriesName = m.wide.seriesName;
  flags.soundDevice = m.wide.SoundDeviceWord[0];
  flags.modelRules = &s.kit->modelRules;
  flags.pageInTree = [](int) { return true; };
  TextReportTarget target(s.kit->report);
  SettingsReport report(target, s.kit->profile, s.kit->report, flags);
  ReportContext context;
  context.output = output;
  context.listAll = listAll;
  report.ReportAllSettings(*m.current, *m.reference, context, 0, 0);
  return tarnel_test::CrLfLines(target.Text());
}

// The printed line is the text line, each field whole or its start and "...".
bool PrintedAs(const std::string& printed, const std::string& text) {
  const std::vector<std::string> p = testing::ListingFields(printed),
                                 t = testing::ListingFields(text);
  if (p.size() != t.size()) return false;
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] == t[i]) continue;
    const bool cut = p[i].size() > 3 && p[i].ends_with("...");
    if (!cut || !t[i].starts_with(p[i].substr(0, p[i].size() - 3))) return false;
  }
  return true;
}

TEST(EveryOutputListing, PrintWordAndTextListTheSameLines) {
  const std::vector<Sample> samples = EverySample();
  ASSERT_GE(samples.size(), 25u);
  for (const Sample& s : samples) {
    ASSERT_NE(s.kit, nullptr) << s.model;
    const ScopedLibraryTexts texts(s.kit->stringRows);
    const auto m = tarnel_test::ApplyFamilySampleModel(*s.kit, s.model);
    for (const Switches& sw : kSwitches)
      for (int listAll : {1, 0}) {
        SCOPED_TRACE(s.model + ", " + sw.name + (listAll ? ", every item" : ", changes only"));
        const auto text = Listing(s, *m, sw.flags, ReportOutput::TextFile, listAll);
        EXPECT_EQ(testing::SortedCategories(Listing(s, *m, sw.flags, ReportOutput::Word, listAll)),
                  testing::SortedCategories(text));
        const auto printed = Listing(s, *m, sw.flags, ReportOutput::Printer, listAll);
        ASSERT_EQ(printed.size(), text.size());
        for (size_t i = 0; i < text.size(); ++i)
          EXPECT_TRUE(PrintedAs(printed[i], text[i])) << printed[i] << "\n" << text[i];
      }
  }
}

}  // namespace
}  // namespace tarnel
