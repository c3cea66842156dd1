/*
 * Turns the rows of the model list into gtest parameters and prepares a window rig for one of
 * them. The list functions build on SampleModels, pairing each model name with a LANG value and,
 * in SampleParts, a part number. SampleWindow looks up the model's row, finds its family in
 * kFamilies and hands that family's kits to the rig. Release needs the rig's window to be started
 * already.
 */
#include "tests/settings/window/sample_windows.h"

#include <cstdlib>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "tests/settings/window/model_launch.h"

namespace tarnel::testing {
namespace {

// 32796 releases the maintenance pages (where the model offers them);
// 32820 the hidden pages in families A and B (in family D that number is a
// reader command).
const FamilyWindow kFamilies[] = {
    {'D', &FamilyDKit, &FamilyDWindowKit, {32796}},
    {'A', &FamilyAKit, &FamilyAWindowKit, {32796, 32820}},
    {'B', &FamilyBKit, &FamilyBWindowKit, {32796, 32820}},
};

std::string DataFolder() {
  const char* dir = std::getenv("QUORELL_SOURCE_DIR");
  return std::string(dir ? dir : QUORELL_SOURCE_DIR_FALLBACK) + "/data";
}

}  // namespace

// An unknown letter falls back to the first entry, family D, so the table's order matters. The
// table is static, so SampleWindow can keep the entry's address.
const FamilyWindow& FamilyWindowOf(char letter) {
  for (const FamilyWindow& f : kFamilies)
    if (f.letter == letter) return f;
  return kFamilies[0];
}

std::vector<std::string> SampleModels(char family) {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(DataFolder()), rows);
  std::vector<std::string> out;
  for (const MTYPE_DATA& row : rows)
    if (row.inUse && launch::FamilyLetterOf(row) == family)
      out.push_back(launch::Str(row.modelName));
  return out;
}

std::vector<SampleCase> SampleCasesOf(char family) {
  std::vector<SampleCase> out;
  for (const std::string& model : SampleModels(family))
    for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) out.push_back({model, language});
  return out;
}

std::vector<SampleCase> EverySampleCase() {
  std::vector<SampleCase> out;
  for (char family : {'D', 'A', 'B'})
    for (const SampleCase& c : SampleCasesOf(family)) out.push_back(c);
  return out;
}

std::vector<SampleCase> EverySampleInEnglish() {
  std::vector<SampleCase> out;
  for (char family : {'D', 'A', 'B'})
    for (const std::string& model : SampleModels(family)) out.push_back({model, "en_US.UTF-8"});
  return out;
}

const char* LanguageName(const SampleCase& c) {
  return c.language[0] == 'j' ? "Japanese" : "English";
}

// gtest wants names unique within a suite and free of dashes and dots, so the language goes in as
// a word instead of its LANG value.
std::string SampleCaseName(const ::testing::TestParamInfo<SampleCase>& info) {
  return info.param.model + "_" + LanguageName(info.param);
}

// Parts of one case stay together: two cases in three parts give six entries, the first case's
// parts 0, 1 and 2 leading.
std::vector<SamplePart> SampleParts(const std::vector<SampleCase>& cases, int parts) {
  std::vector<SamplePart> out;
  for (const SampleCase& c : cases)
    for (int part = 0; part < parts; ++part) out.push_back({c, part});
  return out;
}

std::string SamplePartName(const ::testing::TestParamInfo<SamplePart>& info) {
  return info.param.sample.model + "_" + LanguageName(info.param.sample) + "_" +
         std::to_string(info.param.part);
}

// The old LANG is read in the initializer list, before the body overwrites it.
SampleWindow::SampleWindow(WindowRig& rig, const SampleCase& c)
    : rig_(rig), language_(qgetenv("LANG")) {
  qputenv("LANG", c.language);
  const MTYPE_DATA row = RowOf(rig.folder.Path(), c.model);
  family_ = &FamilyWindowOf(launch::FamilyLetterOf(row));
  rig.kit = &family_->kit();
  rig.windowKit = &family_->windowKit();
  // The default files as the build writes them beside the program.
  const DefaultFilesResult written = WriteRowDefaultFiles(
      ModelRowOf(row), plat::IniDocument::Load(rig.folder.Path() + "/ini/" + c.model + ".ini"),
      rig.folder.Path() + "/DefaultFiles");
  // ASSERT_TRUE cannot be used in a constructor because it returns a value-less result, so a
  // failed write is recorded and the test runs on.
  EXPECT_TRUE(written.ok) << written.error;
}

// The window is destroyed first, so it never sees LANG change back under it.
SampleWindow::~SampleWindow() {
  rig_.window.reset();
  qputenv("LANG", language_);
}

void SampleWindow::Release() const {
  for (int command : family_->releaseCommands) rig_.window->RunCommand(command);
}

}  // namespace tarnel::testing
