// For every sample model on its link: a reader holding random settings is
// read ("Load set data") and written back at once ("Update set data"); what
// it receives is what it sent, bit for bit, but for the bits the tool is
// meant to rewrite, each named below with its reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/link/comm_settings.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/library_globals.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/image_differences.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using Image = std::vector<uint8_t>;
using sim::ReaderDevice;

std::string SourceDir() {
  const char* dir = std::getenv("QUORELL_SOURCE_DIR");
  return dir ? dir : QUORELL_SOURCE_DIR_FALLBACK;
}

struct Sample {
  std::string model;
  char family;
};

std::vector<Sample> SampleModels() {
  std::vector<MTYPE_DATA> rows;
  // A list that cannot be read gives no case; the test below fails on it.
  launch::ReadModelList(launch::ModelListPath(SourceDir() + "/data"), rows);
  std::vector<Sample> samples;
  for (const MTYPE_DATA& row : rows)
    samples.push_back({launch::Str(row.modelName), launch::FamilyLetterOf(row)});
  return samples;
}

const FamilyKit& KitOf(char family) {
  return family == 'A' ? FamilyAKit() : family == 'B' ? FamilyBKit() : FamilyDKit();
}
const FamilyWindowKit& WindowKitOf(char family) {
  return family == 'A'   ? FamilyAWindowKit()
         : family == 'B' ? FamilyBWindowKit()
                         : FamilyDWindowKit();
}

// The image with `s` written over `base`.
Image Written(const Image& base, SETTINGS& s, const ParamImageEnv& env) {
  Image out(base.size(), 0);
  WriteParamImageFromBase(base, out, s, env);
  return out;
}

// A bit the tool rewrites on purpose between a read and the next send.
struct Rewrite {
  const char* reason;
  // Per image byte, the bits concerned for the window's model and record.
  std::function<Image(CPrjTarnelDlg&, const Image& read)> bits;
};

// Bits of `field` that the model's converters write: those that follow the
// field's value over a fixed base.
Image BitsOfField(CPrjTarnelDlg& w, const Image& read,
                  const std::function<void(SETTINGS&, int)>& set) {
  const ParamImageEnv env = w.ImageEnv();
  Image mask(read.size(), 0);
  for (int v : {0, 1}) {
    auto a = std::make_unique<SETTINGS>(w.CurrentSettings());
    auto b = std::make_unique<SETTINGS>(w.CurrentSettings());
    set(*a, v);
    set(*b, 1 - v);
    const Image x = Written(read, *a, env), y = Written(read, *b, env);
    for (size_t n = 0; n < mask.size(); ++n) mask[n] |= x[n] ^ y[n];
  }
  return mask;
}

const Rewrite kRewrites[] = {
    // A read over Bluetooth sets the link-retention value (families D and
    // B; family A's read has no such step and its block no such bit).
    {"a read over Bluetooth keeps the link after the settings change",
     [](CPrjTarnelDlg& w, const Image& read) {
       if (roles::LinkType(w.CurrentSettings()) != kLinkBluetooth) return Image(read.size(), 0);
       return BitsOfField(w, read, [](SETTINGS& s, int v) { s.Bluetooth.settingsChange = v; });
     }},
    // A destination read as a 12-character address goes out in the 16 places
    // that the charger and a peripheral reader take, the last four cleared
    // (the Bluetooth page's link of families D and B): where the model's
    // converters write those four places, they are the tool's.
    {"a 12-character destination is written in 16 places",
     [](CPrjTarnelDlg& w, const Image& read) {
       Image tail(read.size(), 0);
       if (roles::LinkType(w.CurrentSettings()) != kLinkBluetooth ||
           w.CurrentSettings().Bluetooth.destinationKind != 0)
         return tail;
       const Image written = BitsOfField(w, read, [](SETTINGS& s, int v) {
         std::memset(s.Bluetooth.destination, v ? 'A' : 0, 16);
       });
       for (size_t n = 380; n < 384 && n < tail.size(); ++n) tail[n] = written[n] ? 0xFF : 0;
       return tail;
     }},
};

// A refused entry is emptied and asked for: no tool may make one up, so the
// test types one, as the user must. The Bluetooth page's PIN (without and
// with the letters-and-digits check), and family A's device to connect to
// as a master, which a block read shows (an address, a local name, an
// adapter's number).
struct TypedEntry {
  int refusal;
  int box;
  const char* entry;
};
constexpr TypedEntry kTypedEntries[] = {{11116, 1016, "1234"},
                                        {11867, 1016, "1234"},
                                        {11116, 5218, "1234"},
                                        {11867, 5218, "1234"},
                                        {10964, 5207, "0123456789AB"},
                                        {10965, 5207, "Reader01"},
                                        {10969, 5207, "0123456789012345"}};

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class ReadSendGuard : public ::testing::TestWithParam<Sample> {
 protected:
  int ParaRequests() {
    return reader.WithDevice([](ReaderDevice& d) {
      return static_cast<int>(std::count(d.frames.begin(), d.frames.end(), "PARA"));
    });
  }
  void TearDown() override {
    rig.window.reset();
    reader.StopDevice();
  }

  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  testing::WindowRig rig;
};

TEST_P(ReadSendGuard, WhatIsReadIsSentBackUnchanged) {
  const Sample& sample = GetParam();
  rig.kit = &KitOf(sample.family);
  rig.windowKit = &WindowKitOf(sample.family);
  rig.env.clock = &clock;
  sim::ModelReader model;
  std::string error;
  ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), sample.model, model, error)) << error;
  // The line is not what this test is about: the reader answers on any, so
  // that no probe of the line search waits out its time-out.
  reader.AcceptAnyLine();
  ASSERT_TRUE(reader.StartDevice());
  reader.WithDevice([&](ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
  QTimer bluetoothAnswer;
  bluetoothAnswer.setInterval(10);
  QObject::connect(&bluetoothAnswer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
      dialog->accept();
  });
  bluetoothAnswer.start();
  const std::optional<int> end = rig.Start(sample.model, reader.PortPath());
  ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
  ASSERT_EQ(launch::Str(Library().working.modelName), sample.model);
  CPrjTarnelDlg& w = *rig.window;
  const size_t length = static_cast<size_t>(w.ParamLength());

  // The reader holds random values in every bit a converter may write, as
  // this tool writes them: read into the window's record over the random
  // block and sent, the pages' and the send's checks putting what is out of
  // their ranges right.
  ParamImageEnv env = w.ImageEnv();
  env.libraryRecord = nullptr;
  const Image owned = OwnedBitsMap(env);
  Image random = reader.WithDevice([](ReaderDevice& d) { return d.image; });
  std::mt19937 generator(static_cast<uint32_t>(std::hash<std::string>{}(sample.model)));
  for (size_t n = 0; n < length; ++n)
    random[n] = static_cast<uint8_t>((random[n] & ~owned[n]) | (generator() & owned[n]));
  ASSERT_TRUE(ParamImageToSettings(random, w.CurrentSettings(), env));
  w.LoadPage(w.CurrentPageIndex());
  // A page refuses what is out of its range once, with its default put in;
  // a refused entry is typed.
  for (int attempt = 0; attempt < 3 && !Contains(rig.Texts(), "Update completed."); ++attempt) {
    for (const TypedEntry& typed : kTypedEntries)
      if (Contains(rig.Texts(), LoadResString(typed.refusal)))
        if (auto* box = qobject_cast<QLineEdit*>(w.CurrentPage()->Control(typed.box)))
          box->setText(typed.entry);
    rig.messages.shown.clear();
    ASSERT_TRUE(w.RunCommand(32785));
  }
  ASSERT_TRUE(Contains(rig.Texts(), "Update completed.")) << ::testing::PrintToString(rig.Texts());
  const Image read = reader.WithDevice([](ReaderDevice& d) { return d.image; });
  // The window back on the defaults, then read and sent as it reads.
  ASSERT_TRUE(w.RunCommand(32783));
  const Image held = w.OutputImage();
  const int asked = ParaRequests();
  rig.messages.shown.clear();
  ASSERT_TRUE(w.RunCommand(32819));
  const std::vector<std::string> readTexts = rig.Texts();
  ASSERT_FALSE(readTexts.empty());
  EXPECT_EQ(readTexts.back(), "Completed") << ::testing::PrintToString(readTexts);
  const bool readerAsked = ParaRequests() > asked;
  rig.messages.shown.clear();
  ASSERT_TRUE(w.RunCommand(32785));
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.Texts().front(), "Update completed.")
      << ::testing::PrintToString(rig.Texts()) << " read: " << ::testing::PrintToString(readTexts);
  Image sent = reader.WithDevice([](ReaderDevice& d) { return d.image; });
  sent.resize(length);

  if (!readerAsked) {
    // A family-A reader outside the extra identification step is not asked
    // for its block: the read converts the image the window holds, and
    // that is what goes out.
    ASSERT_EQ(sample.family, 'A');
    Image heldPart = held;
    heldPart.resize(length);
    EXPECT_EQ(testing::ImageDifferences(sent, heldPart), "");
    return;
  }
  Image allowed(read.size(), 0);
  for (const Rewrite& rewrite : kRewrites) {
    const Image bits = rewrite.bits(w, read);
    for (size_t n = 0; n < allowed.size(); ++n) allowed[n] |= bits[n];
  }
  const Image readPart(read.begin(), read.begin() + static_cast<long>(length));
  EXPECT_EQ(testing::ImageDifferences(sent, readPart, allowed), "")
      << "read: " << ::testing::PrintToString(readTexts);
}

// The cases come from the shipped model list: one that is missing, empty, or
// holds a row that does not load would leave models out without a failure.
TEST(ReadSendGuardSamples, TheShippedListGivesModelsWhoseRecordsLoad) {
  std::string text;
  const std::string list = launch::ModelListPath(SourceDir() + "/data");
  ASSERT_TRUE(plat::ReadWholeFile(list, text)) << list;
  std::vector<MTYPE_DATA> rows;
  const launch::ModelListScan scan = launch::ParseModelList(text, rows);
  EXPECT_EQ(scan.tooLongRows, 0) << list;
  const std::vector<Sample> samples = SampleModels();
  ASSERT_FALSE(samples.empty()) << list << " gives no model";
  for (char family : {'D', 'A', 'B'})
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(),
                            [&](const Sample& s) { return s.family == family; }))
        << "no model of family " << family;
  testing::ProgramFolder folder;
  for (const Sample& sample : samples) {
    sim::ModelReader model;
    std::string error;
    EXPECT_TRUE(sim::LoadModelReader(folder.Path(), sample.model, model, error))
        << sample.model << ": " << error;
  }
}

INSTANTIATE_TEST_SUITE_P(SampleModels, ReadSendGuard, ::testing::ValuesIn(SampleModels()),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                           return info.param.model;
                         });

}  // namespace
}  // namespace tarnel
