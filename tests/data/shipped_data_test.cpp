/*
 * Checks the data files in the source tree, then that the copies beside the program equal them
 * byte for byte. Rows come through the real list reader, so the checks see what a run would see.
 * The configuration is tied to the list: the model it names must be one of the rows, and that
 * model's own ini file is checked too.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "launch_data/model_list.h"
#include "modelselect/model_catalog.h"
#include "platform/files.h"
#include "platform/ini_profile.h"

namespace {

const std::string kSource = QUORELL_DATA_SOURCE_DIR;
const std::string kInstalled = QUORELL_DATA_BIN_DIR;

// ASSERT_TRUE needs a function returning void, so a failed read is only recorded here and the
// caller goes on with whatever rows it got.
std::vector<MTYPE_DATA> ShippedRows() {
  std::vector<MTYPE_DATA> rows;
  EXPECT_TRUE(launch::ReadModelList(launch::ModelListPath(kSource), rows));
  return rows;
}

TEST(ShippedData, ModelListCoversFamiliesAndInterfaces) {
  const auto rows = ShippedRows();
  EXPECT_GE(rows.size(), 8u);
  EXPECT_LE(rows.size(), 30u);
  std::set<std::string> families, interfaces, modelNames;
  bool usbWithChoice = false;
  for (const MTYPE_DATA& r : rows) {
    const std::string name = launch::Str(r.modelName);
    // Only an exact A or B counts as itself; every other text, the empty one included, folds into
    // D, so the set compared below cannot grow beyond three.
    families.insert(
        launch::Str(r.family) == "A" || launch::Str(r.family) == "B" ? launch::Str(r.family) : "D");
    interfaces.insert(launch::Str(r.interfaceKind));
    usbWithChoice = usbWithChoice || (launch::Text(r.interfaceKind) == "U" && r.interfaceChoice);
    EXPECT_TRUE(modelNames.insert(name).second) << "model names are unique: " << name;
    // The model name names files; the series name names a picture.
    EXPECT_TRUE(plat::IsSafePathComponent(name)) << name;
    EXPECT_TRUE(plat::IsSafePathComponent(msel::SeriesNameOf(launch::Str(r.productName))));
    EXPECT_EQ(launch::Text(r.identCode1).size(), 11u) << name;
    EXPECT_EQ(launch::Text(r.identCode2).size(), 11u) << name;
    const std::string version = launch::Str(r.paramVersion);
    EXPECT_GE(version.size(), 7u) << name;
    // A short version such as NVR4R07, 7 characters, needs no colon. The long form, such as TLA20S
    // :TL2A-10 with 15, must have one.
    if (version.size() > 12) {
      EXPECT_NE(version.find(':'), std::string::npos) << name;
    }
    // The search returns npos when it meets digits only; an empty version gives npos as well and
    // passes.
    EXPECT_EQ(launch::VersionOf(r).find_first_not_of("0123456789"), std::string::npos) << name;
    EXPECT_FALSE(launch::Text(r.modelLabel).empty()) << name;
  }
  EXPECT_EQ(families, (std::set<std::string>{"A", "B", "D"}));
  EXPECT_EQ(interfaces, (std::set<std::string>{"R", "U", "B"}));
  EXPECT_TRUE(usbWithChoice);

  // Products form series by the three-character rule; some series hold
  // several products.
  msel::ModelCatalog catalog(rows);
  std::map<int, int> productsPerSeries;
  for (const auto& p : catalog.Products()) ++productsPerSeries[catalog.SeriesIndexOfProduct(p)];
  EXPECT_TRUE(std::any_of(productsPerSeries.begin(), productsPerSeries.end(),
                          [](auto& e) { return e.second > 1; }));
}

TEST(ShippedData, ConfigurationNamesAShippedModel) {
  const std::string ini = plat::JoinPath(kSource, "ini/tarnelapp.ini");
  const std::string resource = plat::ReadProfileString(ini, "MODEL", "RESOURCE");
  const auto rows = ShippedRows();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const MTYPE_DATA& r) {
    return launch::Text(r.modelName) == resource;
  })) << resource;
  EXPECT_EQ(plat::ReadProfileString(ini, "MENU", "SPLASHSCREEN"), "ON");
  // What a new user tries first works: "Load set data" is in the menu, the
  // example model's parameter version has the long form a reader's model
  // prefix matches, and its commit mode reports a reader's WRITENG.
  EXPECT_EQ(plat::ReadProfileString(ini, "MENU", "LOADSETDATA"), "ON");
  // If no row matched, this loop would check nothing; the any_of above is what reports that.
  for (const MTYPE_DATA& r : rows) {
    if (launch::Text(r.modelName) != resource) continue;
    EXPECT_NE(launch::Str(r.paramVersion).find(':'), std::string::npos);
    EXPECT_EQ(plat::ReadProfileInt(plat::JoinPath(kSource, "ini/" + resource + ".ini"),
                                   "SCANNER_COMM", "MODE", 1),
              1);
  }
  EXPECT_EQ(plat::ReadProfileString(ini, "CONFIGURATION", "INTERFACE"), "C");
  EXPECT_EQ(plat::ReadProfileString(ini, "LANGUAGE", "STRING_ENG"), "OFF");
}

TEST(ShippedData, InstalledBesideTheProgram) {
  for (const char* file : {"ini/model.dat", "ini/tarnelapp.ini"}) {
    std::string source, installed;
    // An unreadable file ends the test here; a difference only marks it failed and lets the next
    // file be compared.
    ASSERT_TRUE(plat::ReadWholeFile(plat::JoinPath(kSource, file), source)) << file;
    ASSERT_TRUE(plat::ReadWholeFile(plat::JoinPath(kInstalled, file), installed)) << file;
    EXPECT_EQ(source, installed) << file;
  }
}

}  // namespace
