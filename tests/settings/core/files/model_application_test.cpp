#include "settings/core/files/model_application.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/kit/launch_rows.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

template <class S>
concept HasAdfScriptGroup = requires(S& s) {
  s.Pellux.script;
};
constexpr bool kRecordHasAdfScripts = HasAdfScriptGroup<SETTINGS>;

std::string BinFolder() {
  const char* bin = std::getenv("QUORELL_BIN_DIR");
  return bin ? bin : plat::ProgramFolder();
}

Family FamilyOf(const MTYPE_DATA& row) {
  return row.family[0] == 'A' ? Family::A : row.family[0] == 'B' ? Family::B : Family::D;
}

// The main window's members the model application works on.
struct Window {
  std::unique_ptr<SETTINGS> current = std::make_unique<SETTINGS>();
  std::unique_ptr<SETTINGS> reference = std::make_unique<SETTINGS>();
  std::vector<uint8_t> image = std::vector<uint8_t>(3088, 0x77);
  std::vector<uint8_t> lastRead = std::vector<uint8_t>(3088, 0x66);
  std::unique_ptr<ADF_FILE_IMAGE> adf = std::make_unique<ADF_FILE_IMAGE>();
  std::unique_ptr<ADF_FILE_IMAGE> lastAdf = std::make_unique<ADF_FILE_IMAGE>();
  SETTING_FILE_INFO info;
  ModelWideValues wide;
  ModelState state;
  Window() {
    adf->fill(0x55);
    lastAdf->fill(0x44);
    state = {current.get(), reference.get(), image, lastRead, adf.get(),
             lastAdf.get(), &info,           3088,  12345,    0};
    state.wide = &wide;
  }
};

// `w`: the window whose model values the conversions use.
SettingFileContext ContextFor(const MTYPE_DATA& row, plat::IMessageBox& box, const Window& w) {
  SettingFileContext context(KitOf(FamilyOf(row)).Files());
  context.ui.messages = &box;
  context.row = ModelRowOf(row);
  context.imageToSettings = ParamImageReaderFor(*context.family.image, &w.wide, nullptr);
  return context;
}

class ModelApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetProgramFolderForTests(BinFolder());
    ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(BinFolder()), rows));
  }
  plat::RecordingMessageBox box;
  std::vector<MTYPE_DATA> rows;
};

TEST_F(ModelApplication, EverySampleModel) {
  for (const MTYPE_DATA& row : rows) {
    const std::string model = row.modelName;
    SCOPED_TRACE(model);
    Window w;
    const bool adfModel =
        plat::IsRegularFile(plat::JoinPath(BinFolder(), "DefaultFiles/" + model + ".adf"));
    if (adfModel && !kRecordHasAdfScripts) continue;  // needs the ADF script group
    SettingFileContext context = ContextFor(row, box, w);
    ASSERT_EQ(ApplyModelData(context, w.state), ModelApplyResult::Applied);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(std::memcmp(w.current.get(), w.reference.get(), sizeof(SETTINGS)), 0);
    EXPECT_EQ(w.image, w.lastRead);
    EXPECT_EQ(w.state.paramLength, DefaultFileLineCount(context.family, ModelRowOf(row)) * 16);
    EXPECT_EQ(w.info.lineCount, DefaultFileLineCount(context.family, ModelRowOf(row)));
    EXPECT_EQ(w.current->Head.availPellux == 1, adfModel);
    if (adfModel) {
      EXPECT_EQ(w.state.adfLength, (9 + 1) * 16);
    } else {
      EXPECT_EQ(w.state.adfLength, 12345);
      EXPECT_TRUE(std::all_of(w.adf->begin(), w.adf->end(), [](uint8_t b) { return b == 0; }));
    }
    EXPECT_TRUE(
        std::all_of(w.lastAdf->begin(), w.lastAdf->end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(w.info.identPart1, row.identCode1);
    EXPECT_EQ(w.info.identPart2, row.identCode2);
    EXPECT_EQ(w.info.modelPart, row.paramVersion);
    EXPECT_EQ(w.info.modelLabel, row.modelLabel);
    EXPECT_EQ(w.info.datName, "");
  }
}

// Writing the settings of a freshly applied model back over the image they
// came from changes nothing: every field reads and writes under the same
// gates, and the default files carry every value the record holds.
TEST_F(ModelApplication, DefaultImageWritesBackUnchanged) {
  for (const MTYPE_DATA& row : rows) {
    const std::string model = row.modelName;
    SCOPED_TRACE(model);
    Window w;
    SettingFileContext context = ContextFor(row, box, w);
    ASSERT_EQ(ApplyModelData(context, w.state), ModelApplyResult::Applied);
    ParamImageEnv env(*context.family.image, w.info.lineCount);
    env.py62CsMode = w.wide.Py62CsMode;
    env.seriesName = w.wide.seriesName;
    std::vector<uint8_t> out(w.image.size(), 0);
    ASSERT_TRUE(WriteParamImageFromBase(w.lastRead, out, *w.current, env));
    // Family B's sections write their bytes whatever the model's line count;
    // a short model stores and sends only its own lines.
    const size_t compared = context.family.profile->family == Family::B
                                ? static_cast<size_t>(w.info.lineCount) * 16
                                : out.size();
    for (size_t i = 0; i < compared; ++i)
      EXPECT_EQ(int{out[i]}, int{w.lastRead[i]}) << "byte " << i;
  }
}

// The definition's values outside the record belong to the application that
// read them: applying one model leaves another's (a window keeps the old
// model's when the new one fails).
TEST_F(ModelApplication, ModelValuesGoToTheCallersStateOnly) {
  const MTYPE_DATA *py62 = nullptr, *speaker = nullptr;
  for (const auto& r : rows) {
    if (std::string(r.modelName) == "PY620R07") py62 = &r;
    if (std::string(r.modelName) == "NVR41R08") speaker = &r;
  }
  ASSERT_NE(py62, nullptr);
  ASSERT_NE(speaker, nullptr);
  Window first, second;
  ASSERT_EQ(ApplyModelData(ContextFor(*py62, box, first), first.state), ModelApplyResult::Applied);
  ASSERT_EQ(ApplyModelData(ContextFor(*speaker, box, second), second.state),
            ModelApplyResult::Applied);
  EXPECT_TRUE(first.wide.Py62CsMode);
  EXPECT_EQ(first.wide.SoundDeviceWord[1], "BEEPER");
  EXPECT_FALSE(second.wide.Py62CsMode);
  EXPECT_EQ(second.wide.SoundDeviceWord[1], "SPEAKER");
}

TEST_F(ModelApplication, MissingDefaultFileLeavesTheReferenceCleared) {
  tarnel_test::TempFolder dir;
  std::filesystem::copy(plat::JoinPath(BinFolder(), "ini"), dir.Path() / "ini");
  std::filesystem::create_directories(dir.Path() / "DefaultFiles");
  plat::SetProgramFolderForTests(dir.Path().string());
  const MTYPE_DATA* row = nullptr;
  for (const auto& r : rows)
    if (std::string(r.modelName) == "NVR45U07") row = &r;
  ASSERT_NE(row, nullptr);
  Window w;
  auto fresh = std::make_unique<SETTINGS>();
  InitSettings(*fresh, KitOf(FamilyOf(*row)).profile);
  EXPECT_EQ(ApplyModelData(ContextFor(*row, box, w), w.state), ModelApplyResult::Failed);
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text, "Default file load is failed.");
  EXPECT_EQ(std::memcmp(w.reference.get(), fresh.get(), sizeof(SETTINGS)), 0);
  EXPECT_TRUE(std::all_of(w.lastRead.begin(), w.lastRead.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(w.current->Head.interfaceType, 0) << "the definition was read";
}

// A family-D definition that is no definition, damaged or gone is told (a
// gone one by its own message) and the model opens on the link of its row:
// not as an RS-232C reader, and not stopped.
TEST_F(ModelApplication, DefinitionThatIsNoneOpensOnTheLinkOfTheRow) {
  tarnel_test::TempFolder dir;
  std::filesystem::copy(plat::JoinPath(BinFolder(), "ini"), dir.Path() / "ini");
  std::filesystem::copy(plat::JoinPath(BinFolder(), "DefaultFiles"), dir.Path() / "DefaultFiles");
  plat::SetProgramFolderForTests(dir.Path().string());
  const MTYPE_DATA* row = nullptr;
  for (const auto& r : rows)
    if (std::string(r.modelName) == "NVR45U07") row = &r;
  ASSERT_NE(row, nullptr);
  const auto path = dir.Path() / "ini/NVR45U07.ini";
  const struct {
    const char* what;
    const char* text;  // nullptr: the file is gone
    const char* told;
  } cases[] = {{"empty", "", "The model definition file cannot be read as one."},
               {"a wrong value", "[SERIALTYPE]\r\nTYPE=U5B\r\n",
                "The model definition file cannot be read as one."},
               {"missing", nullptr, "The model definition file is not found."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.text)
      std::ofstream(path, std::ios::trunc) << c.text;
    else
      std::filesystem::remove(path);
    box.shown.clear();
    Window w;
    EXPECT_EQ(ApplyModelData(ContextFor(*row, box, w), w.state), ModelApplyResult::Applied);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text.rfind(c.told, 0), 0u) << box.shown[0].text;
    EXPECT_EQ(w.current->Head.interfaceType, 0) << "USB, as the model list says";
  }
  plat::SetProgramFolderForTests(BinFolder());
}

std::vector<std::string> Texts(const plat::RecordingMessageBox& box) {
  std::vector<std::string> out;
  for (const plat::MessageRequest& m : box.shown) out.push_back(m.text);
  return out;
}

// Whether the model's default files still fit the definition as it reads
// now: loaded over it, as a model starts, without a word (a definition
// that does not read whole fits none). The build made them from the whole
// definition. `fit` gets the record they give.
bool DefaultFilesFit(const MTYPE_DATA& row, Window& fit) {
  plat::RecordingMessageBox quiet;
  const SettingFileContext context = ContextFor(row, quiet, fit);
  const FamilyProfile& family = *context.family.profile;
  InitSettings(*fit.current, family);
  if (!LoadModelDefinition(context.ui, *fit.current, fit.wide, row.modelName, family, nullptr, {},
                           row.interfaceKind))
    return false;
  fit.wide.seriesName = row.productName;
  ApplyFamilyFactoryValues(*fit.current, family);
  if (fit.current->Head.availPellux == 1 &&
      !LoadDefaultAdfFile(context, row.modelName, fit.info, *fit.adf, *fit.current))
    return false;
  return LoadDefaultDatFile(context, row.modelName, fit.info, fit.image, *fit.current) &&
         quiet.shown.empty();
}

// A definition cut short at any line end still reads, saying less than the
// one its default files were made from. Where those files still fit it, it
// is whole: the model opens on it without a word. Where they do not, it is
// told as the damaged definition (never as a failed default file) and the
// model opens on the link of its row. Every cut of every model is one or
// the other, and the shipped definitions give cuts of both kinds.
TEST_F(ModelApplication, ACutDefinitionOpensWholeWhereItsDefaultFilesFitElseIsToldAsDamaged) {
  tarnel_test::TempFolder dir;
  std::filesystem::copy(plat::JoinPath(BinFolder(), "ini"), dir.Path() / "ini");
  std::filesystem::copy(plat::JoinPath(BinFolder(), "DefaultFiles"), dir.Path() / "DefaultFiles");
  plat::SetProgramFolderForTests(dir.Path().string());
  int whole = 0, damaged = 0;
  for (const MTYPE_DATA& row : rows) {
    const std::string model = row.modelName;
    const std::string path = (dir.Path() / "ini" / (model + ".ini")).string();
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(path, text));
    for (size_t cut = text.find('\n'); cut != std::string::npos; cut = text.find('\n', cut + 1)) {
      const size_t line = cut == 0 ? 0 : text.rfind('\n', cut - 1) + 1;
      SCOPED_TRACE(model + " cut after \"" + text.substr(line, cut - line) + "\"");
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, cut + 1);
      Window fit;
      const bool fits = DefaultFilesFit(row, fit);
      box.shown.clear();
      Window w;
      ASSERT_EQ(ApplyModelData(ContextFor(row, box, w), w.state), ModelApplyResult::Applied)
          << (box.shown.empty() ? "" : box.shown[0].text);
      if (fits) {
        ++whole;
        EXPECT_EQ(Texts(box), std::vector<std::string>{}) << "its default files fit it";
        EXPECT_EQ(std::memcmp(w.current.get(), fit.current.get(), sizeof(SETTINGS)), 0)
            << "not opened on the cut definition with its default files";
        continue;
      }
      ++damaged;
      EXPECT_EQ(Texts(box), std::vector<std::string>{FormatResString(
                                ids::kModelDefinitionUnreadable, {ModelDefinitionPath(model)})})
          << "its default files do not fit it";
      const std::string_view link = row.interfaceKind;
      EXPECT_EQ(w.current->Head.interfaceType, link == "U" ? 0 : link == "B" ? 2 : 1);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  EXPECT_GT(whole, 0) << "no cut opened whole";
  EXPECT_GT(damaged, 0) << "no cut was told as damaged";
  RecordProperty("whole", whole);
  RecordProperty("damaged", damaged);
  plat::SetProgramFolderForTests(BinFolder());
}

TEST_F(ModelApplication, NoModelLabelAppliesNothing) {
  MTYPE_DATA row{};
  std::strcpy(row.modelName, "NVR41R08");
  Window w;
  EXPECT_EQ(ApplyModelData(ContextFor(row, box, w), w.state), ModelApplyResult::NoModel);
  auto fresh = std::make_unique<SETTINGS>();
  InitSettings(*fresh, FamilyDProfile());
  EXPECT_EQ(std::memcmp(w.current.get(), fresh.get(), sizeof(SETTINGS)), 0);
  EXPECT_TRUE(std::all_of(w.image.begin(), w.image.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_TRUE(box.shown.empty());
}

// The line probe's switch: 0 where the file or key is missing (the
// definition reader's default is 1), and where the file is no whole
// definition, whatever MODE it names: a damaged file says no more than a
// missing one, as on the rest of its road.
TEST(ScannerCommMode, DefaultsToZeroUnlikeTheDefinitionReader) {
  tarnel_test::TempFolder dir;
  std::filesystem::create_directories(dir.Path() / "ini");
  const struct {
    const char* model;
    const char* text;  // null: no file
    int mode;
  } cases[] = {
      {"WITH", "[SCANNER_COMM]\r\nMODE=1\r\n", 1},
      {"WITHOUT", "[SCANNER_COMM]\r\nPARA=OK\r\n", 0},
      {"MISSING", nullptr, 0},
      {"../ini/WITH", nullptr, 0},
      {"BADLINK", "[SCANNER_COMM]\r\nMODE=1\r\n[SERIALTYPE]\r\nTYPE=U5B\r\n", 0},
      {"BADMODE", "[SCANNER_COMM]\r\nMODE=1x\r\n", 0},
      {"STRAY", "[SCANNER_COMM]\r\nMODE=1\r\nq#~\x7f\r\n", 0},
      {"UNKNOWNKEY", "[SCANNER_COMM]\r\nMODE=1\r\nMDOE=1\r\n", 0},
  };
  for (const auto& c : cases)
    if (c.text) std::ofstream(dir.Path() / "ini" / (std::string(c.model) + ".ini")) << c.text;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(ReadScannerCommMode(c.model, FamilyDProfile(), dir.Path().string()), c.mode);
  }
  // An empty folder names the program's.
  plat::SetProgramFolderForTests(dir.Path().string());
  EXPECT_EQ(ReadScannerCommMode("WITH", FamilyDProfile()), 1);
  EXPECT_EQ(ReadScannerCommMode("BADLINK", FamilyDProfile()), 0);
  plat::SetProgramFolderForTests(BinFolder());
}

}  // namespace
}  // namespace tarnel
