// A Bluetooth model's setting files carry its link keys after the last Data
// line. A file cut anywhere after that line, without its [BLUETOOTH] section
// or one of its keys, or with a key outside the values the model's pages
// offer, is refused: read with defaults or with such a value it would send a
// link the user never set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/window_services.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/image/image_family.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/family_samples.h"
#include "tests/support/kit_of.h"
#include "tests/support/reopen_check.h"

namespace tarnel::testing {
namespace {

constexpr int kBluetoothInterface = 2;

// The link keys of the user's file, none of them what a reader would assume.
constexpr const char* kUserKeys =
    "ConnectMethod=1\r\nSecurity=1\r\n[BLUETOOTH]\r\nCONNECT=NAME\r\nDATA=reader-4711\r\n";

// The model's default file with the user's link keys in place of its own.
std::string UserFileText(const std::string& defaultText) {
  const size_t count = defaultText.find("Count=");
  const size_t end = defaultText.find("\r\n", count);
  return defaultText.substr(0, end + 2) + kUserKeys;
}

// Every cut after the last Data line's end: at each line end and after each
// '=', but not the whole file.
std::vector<size_t> CutPlaces(const std::string& text) {
  std::vector<size_t> places;
  const size_t lastData = text.rfind("\nData");
  for (size_t at = text.find("\r\n", lastData) + 2; at < text.size(); ++at)
    if (text[at - 1] == '\n' || text[at - 1] == '=') places.push_back(at);
  return places;
}

struct Loader {
  explicit Loader(const FamilySample& sample, Family family)
      : sample(sample),
        wide(sample.defaults.wide),
        context(sample.row, sample.files, ParamImageReaderFor(KitOf(family).image, &wide, nullptr),
                ui) {
    ui.messages = &box;
    context.ui = ui;
    plat::SetProgramFolderForTests(dir.Path().string());
    std::filesystem::create_directories(dir.Path() / "DefaultFiles");
    written = WriteDefaultFiles(sample.files, sample.row, DefinitionOf(sample.row),
                                (dir.Path() / "DefaultFiles").string())
                  .ok;
  }
  std::string DefaultText() const {
    std::string text;
    plat::ReadWholeFile((dir.Path() / "DefaultFiles" / (sample.Name() + ".dat")).string(), text);
    return text;
  }
  // Loads `text` as the user's file over an edited state.
  bool Load(const std::string& text) {
    box.shown.clear();
    const std::string path = dir.File("user.dat");
    EXPECT_TRUE(plat::WriteFileAtomically(path, text));
    settings = std::make_unique<SETTINGS>(sample.Settings());
    image.assign(sample.defaults.image.size(), 0x5A);
    info = {};
    info.datName = "mine.dat";
    return LoadDatFile(context, path, info, image, *settings);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : box.shown) texts.push_back(m.text);
    return texts;
  }

  const FamilySample& sample;
  tarnel_test::TempFolder dir;
  plat::RecordingMessageBox box;
  plat::UiServices ui;
  ModelWideValues wide;
  SettingFileContext context;
  bool written = false;
  std::unique_ptr<SETTINGS> settings;
  std::vector<uint8_t> image;
  SETTING_FILE_INFO info;
};

class BluetoothFileKeys : public ::testing::TestWithParam<Family> {
 protected:
  char Letter() const { return KitOf(GetParam()).profile.letter; }
  std::vector<const FamilySample*> BluetoothSamples() const {
    std::vector<const FamilySample*> out;
    for (const FamilySample& sample : FamilySamples(Letter()))
      if (sample.Settings().Head.interfaceType == kBluetoothInterface) out.push_back(&sample);
    return out;
  }
};

TEST_P(BluetoothFileKeys, EveryCutAfterTheLastDataLineIsRefused) {
  const auto samples = BluetoothSamples();
  ASSERT_FALSE(samples.empty()) << "the family has Bluetooth samples";
  for (const FamilySample* sample : samples) {
    SCOPED_TRACE(sample->Name());
    Loader loader(*sample, GetParam());
    ASSERT_TRUE(loader.written);
    const std::string whole = UserFileText(loader.DefaultText());
    ASSERT_TRUE(loader.Load(whole)) << "the whole file loads";
    EXPECT_EQ(loader.settings->Bluetooth.connectMethod, 1);
    EXPECT_STREQ(loader.settings->Bluetooth.connectData, "reader-4711");

    std::vector<std::string> damaged;
    // Cut right after DATA's '=' the file is whole with an empty DATA, which
    // a family that does not send the file's connection takes (see below).
    const size_t dataValue = whole.rfind('=') + 1;
    for (size_t at : CutPlaces(whole))
      if (at != dataValue || KitOf(GetParam()).profile.sendsFileConnection)
        damaged.push_back(whole.substr(0, at));
    // Whole but for its [BLUETOOTH] section.
    damaged.push_back(whole.substr(0, whole.find("[BLUETOOTH]")));
    ASSERT_GE(damaged.size(), 8u);
    for (const std::string& text : damaged) {
      SCOPED_TRACE("file ends: ..." + text.substr(text.size() - std::min<size_t>(24, text.size())));
      EXPECT_FALSE(loader.Load(text));
      EXPECT_EQ(loader.Shown(), std::vector<std::string>{"Configuration file load is failed."});
      EXPECT_EQ(loader.info.datName, "") << "none of the file is taken";
    }
  }
}

// A file whose last line ends without its line break is whole: it opens
// as the file with it does, also where that line is the empty DATA the
// family's own files end with. A cut inside the last line that leaves a
// key without its value is refused as damaged, unless that value may be
// empty: the cut file is then the whole file with an empty value.
TEST_P(BluetoothFileKeys, AFileWithoutItsFinalLineBreakOpens) {
  // An empty DATA names no target: taken with CONNECT=NAME only where the
  // family does not send the file's connection.
  const bool emptyNameTaken = !KitOf(GetParam()).profile.sendsFileConnection;
  for (const FamilySample* sample : BluetoothSamples()) {
    SCOPED_TRACE(sample->Name());
    Loader loader(*sample, GetParam());
    ASSERT_TRUE(loader.written);
    const std::string own = loader.DefaultText();
    ASSERT_TRUE(own.ends_with("\r\nDATA=\r\n")) << "the family's own file ends with an empty DATA";
    const std::string whole = UserFileText(own);
    ASSERT_TRUE(whole.ends_with("DATA=reader-4711\r\n"));
    const struct {
      const char* name;
      std::string text;
      bool opens;
      const char* data;
    } cases[] = {
        {"no final line break", whole.substr(0, whole.size() - 2), true, "reader-4711"},
        {"no final line feed", whole.substr(0, whole.size() - 1), true, "reader-4711"},
        {"blanks after the last value", whole.substr(0, whole.size() - 2) + "  ", true,
         "reader-4711"},
        {"own file, no final line break", own.substr(0, own.size() - 2), true, ""},
        {"own file, no final line feed", own.substr(0, own.size() - 1), true, ""},
        {"own file, blanks after DATA's '='", own.substr(0, own.size() - 2) + " ", true, ""},
        {"cut right after DATA's '='", whole.substr(0, whole.rfind('=') + 1), emptyNameTaken, ""},
        {"cut inside the key DATA", whole.substr(0, whole.rfind('=') - 1), false, ""},
        {"own file cut inside the key DATA", own.substr(0, own.size() - 4), false, ""},
        {"own file cut right after CONNECT's '='",
         own.substr(0, own.find("CONNECT=", own.find("[BLUETOOTH]")) + 8), false, ""},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(loader.Load(c.text), c.opens) << ::testing::PrintToString(loader.Shown());
      if (c.opens) {
        EXPECT_EQ(loader.Shown(), std::vector<std::string>{});
        EXPECT_STREQ(loader.settings->Bluetooth.connectData, c.data);
      } else {
        EXPECT_EQ(loader.Shown(), std::vector<std::string>{"Configuration file load is failed."});
      }
    }
  }
}

// One key of the user's file set to another value (or, without one, its line
// taken out), and which models take the file then.
enum class Taken { Always, Never, WithThirdSecurity, WhereConnectionNotSent };
struct KeyCase {
  std::vector<std::pair<const char*, std::optional<std::string>>> keys;
  Taken taken;
};

const KeyCase kKeyCases[] = {
    {{{"Security", std::nullopt}}, Taken::Never},
    {{{"ConnectMethod", std::nullopt}}, Taken::Never},
    {{{"CONNECT", std::nullopt}}, Taken::Never},
    {{{"DATA", std::nullopt}}, Taken::Never},
    {{{"Security", "0"}}, Taken::Always},
    {{{"Security", "2"}}, Taken::WithThirdSecurity},
    {{{"Security", "7"}}, Taken::Never},
    {{{"Security", "-1"}}, Taken::Never},
    {{{"Security", "99"}}, Taken::Never},
    {{{"Security", "2147483648"}}, Taken::Never},
    {{{"Security", "4294967297"}}, Taken::Never},
    {{{"Security", ""}}, Taken::Never},
    {{{"ConnectMethod", "0"}}, Taken::Always},
    {{{"ConnectMethod", "2"}}, Taken::Never},
    {{{"ConnectMethod", "-1"}}, Taken::Never},
    {{{"ConnectMethod", "4294967297"}}, Taken::Never},
    {{{"CONNECT", "name"}}, Taken::Never},
    {{{"CONNECT", "ADDRESS"}}, Taken::Never},
    {{{"CONNECT", ""}}, Taken::Never},
    {{{"CONNECT", "SLAVE"}, {"DATA", ""}}, Taken::Always},
    {{{"CONNECT", "NOCHG"}, {"DATA", "anything"}}, Taken::Always},
    {{{"CONNECT", "SLAVE"}, {"DATA", "0123456789ABCDEF"}}, Taken::Always},
    {{{"CONNECT", "SLAVE"}, {"DATA", "0123456789ABCDEFG"}}, Taken::Never},
    {{{"CONNECT", "NOCHG"}, {"DATA", std::string(5000, '0')}}, Taken::Never},
    {{{"CONNECT", "ADDR"}, {"DATA", "0123456789ab"}}, Taken::Always},
    {{{"CONNECT", "ADDR"}, {"DATA", ""}}, Taken::WhereConnectionNotSent},
    {{{"CONNECT", "ADDR"}, {"DATA", "12345"}}, Taken::Never},
    {{{"CONNECT", "ADDR"}, {"DATA", "0123456789a"}}, Taken::Never},
    {{{"CONNECT", "ADDR"}, {"DATA", "0123456789AG"}}, Taken::Never},
    {{{"CONNECT", "ADDR"}, {"DATA", "ZZZZZZZZZZZZ"}}, Taken::Never},
    {{{"CONNECT", "ADDR"}, {"DATA", "0123456789ABC"}}, Taken::Never},
    {{{"CONNECT", "ADDR"}, {"DATA", std::string(5000, '0')}}, Taken::Never},
    {{{"CONNECT", "ADDR"}, {"DATA", "reader-4711"}}, Taken::Never},
    {{{"CONNECT", "NAME"}, {"DATA", "0123456789ABCDEF"}}, Taken::Always},
    {{{"CONNECT", "NAME"}, {"DATA", ""}}, Taken::WhereConnectionNotSent},
    {{{"CONNECT", "NAME"}, {"DATA", "0123456789ABCDEFG"}}, Taken::Never},
    {{{"CONNECT", "NAME"}, {"DATA", "reader\x7F"}}, Taken::Never},
    {{{"CONNECT", "UO41"}, {"DATA", "UO41--123456"}}, Taken::Always},
    {{{"CONNECT", "UO41"}, {"DATA", "0123456789012345"}}, Taken::Always},
    // No adapter named: as the agent wrote it, and as earlier saves wrote that.
    {{{"CONNECT", "UO41"}, {"DATA", ""}}, Taken::WhereConnectionNotSent},
    {{{"CONNECT", "UO41"}, {"DATA", "UO41--"}}, Taken::WhereConnectionNotSent},
    {{{"CONNECT", "UO41"}, {"DATA", "UO41--12345X"}}, Taken::Never},
    {{{"CONNECT", "UO41"}, {"DATA", std::string(5000, '0')}}, Taken::Never},
};

// The text with `key`'s line set to `value`, or taken out.
std::string WithKey(std::string text, const char* key, const std::optional<std::string>& value) {
  const size_t at = text.find("\n" + std::string(key) + "=") + 1;
  const size_t end = text.find("\r\n", at) + 2;
  return text.replace(at, end - at, value ? std::string(key) + "=" + *value + "\r\n" : "");
}

std::string CaseText(const KeyCase& c) {
  std::string text;
  for (const auto& [key, value] : c.keys)
    text += std::string(key) + "=" + (value ? "\"" + value->substr(0, 20) + "\"" : "(none)") + " ";
  return text;
}

// A file taken is one its Save As writes again: every key case either
// refused, or taken with a save that opens to the same settings; for the
// script file too, whose keys are the same.
TEST_P(BluetoothFileKeys, AKeyOutsideThePagesValuesIsRefused) {
  const FamilyProfile& family = KitOf(GetParam()).profile;
  for (const FamilySample* sample : BluetoothSamples()) {
    SCOPED_TRACE(sample->Name());
    Loader loader(*sample, GetParam());
    ASSERT_TRUE(loader.written);
    ModelFileRoad road(KitOf(GetParam()), sample->row, DefinitionOf(sample->row),
                       loader.dir.Path().string());
    ASSERT_EQ(road.Fault(), "");
    std::string script;
    plat::ReadWholeFile(road.DefaultFile(SettingFileKind::Script), script);
    const std::string whole = UserFileText(loader.DefaultText());
    const bool thirdSecurity =
        family.sspKeepsImageSecurity && sample->Settings().Serial.availBluetoothSecurityssp == 1;
    for (const KeyCase& c : kKeyCases) {
      SCOPED_TRACE(CaseText(c));
      std::string text = whole;
      for (const auto& [key, value] : c.keys) text = WithKey(text, key, value);
      const bool taken = c.taken == Taken::Always ||
                         (c.taken == Taken::WithThirdSecurity && thirdSecurity) ||
                         (c.taken == Taken::WhereConnectionNotSent && !family.sendsFileConnection);
      EXPECT_EQ(loader.Load(text), taken);
      if (taken) {
        EXPECT_EQ(loader.Shown(), std::vector<std::string>{});
        EXPECT_EQ(ReopenFault(road, SettingFileKind::Parameters, loader.dir.File("user.dat")), "");
      } else {
        EXPECT_EQ(loader.Shown(), std::vector<std::string>{"Configuration file load is failed."});
        EXPECT_EQ(loader.info.datName, "") << "none of the file is taken";
      }
      const bool connectionOnly = std::all_of(c.keys.begin(), c.keys.end(), [](const auto& key) {
        return std::string_view(key.first) == "CONNECT" || std::string_view(key.first) == "DATA";
      });
      if (script.empty() || !connectionOnly) continue;
      std::string scriptText = script;
      for (const auto& [key, value] : c.keys) scriptText = WithKey(scriptText, key, value);
      const std::string path = loader.dir.File("user.adf");
      ASSERT_TRUE(plat::WriteFileAtomically(path, scriptText));
      OpenedFile opened;
      EXPECT_EQ(road.Open(SettingFileKind::Script, path, opened), taken) << "the script file";
      EXPECT_EQ(ReopenFault(road, SettingFileKind::Script, path), "");
    }
  }
}

// A file that names the agent library's format version is checked as any
// other: the agent writes the whole keys too, so a file naming it without
// them, or with a key no page offers, is damaged all the same.
TEST_P(BluetoothFileKeys, AFileNamingTheAgentsVersionIsCheckedAlike) {
  const std::string version = KitOf(GetParam()).fileFormat.formatVersion;
  for (const FamilySample* sample : BluetoothSamples()) {
    SCOPED_TRACE(sample->Name());
    Loader loader(*sample, GetParam());
    ASSERT_TRUE(loader.written);
    std::string agents = UserFileText(loader.DefaultText());
    agents.replace(agents.find(version), version.size(), kAgentFileFormatVersion);
    const struct {
      const char* name;
      std::string text;
      bool taken;
    } cases[] = {
        {"whole", agents, true},
        {"no [BLUETOOTH]", agents.substr(0, agents.find("[BLUETOOTH]")), false},
        {"CONNECT=FOO", WithKey(agents, "CONNECT", "FOO"), false},
        {"no DATA", WithKey(agents, "DATA", std::nullopt), false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(loader.Load(c.text), c.taken);
      if (!c.taken) {
        EXPECT_EQ(loader.Shown(), std::vector<std::string>{"Configuration file load is failed."});
        EXPECT_EQ(loader.info.datName, "") << "none of the file is taken";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, BluetoothFileKeys,
                         ::testing::Values(Family::D, Family::A, Family::B), [](const auto& info) {
                           return std::string(1, KitOf(info.param).profile.letter);
                         });

}  // namespace
}  // namespace tarnel::testing
