#pragma once
// A test of one family's online start against the simulated reader on a
// pseudo-terminal: the rig runs the family's kits on the reader's paced
// clock, and the readers the families' tests identify as.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel::testing {

inline const sim::ReaderIdentity kRv41r09{"KP2ACPU3110", "KP2AOPT0420", "RV41XS :RV41S09",
                                          "SN0000000003"};
inline const sim::ReaderIdentity kNvr45u{"KP2DCPU1020", "KP2DOPT2020", "NVR4U:SPEC107",
                                         "SN0000000001"};
inline const sim::ReaderIdentity kUnknown{"KP9XCPU0000", "KP9XOPT0000", "ZZ99:ZZ99X01",
                                          "SN0000000009"};

class FamilyOnlineTest : public ::testing::Test {
 protected:
  FamilyOnlineTest(const FamilyKit& kit, const FamilyWindowKit& windowKit)
      : kit_(kit), windowKit_(windowKit) {}
  void SetUp() override {
    ASSERT_TRUE(reader.StartDevice());
    rig.kit = &kit_;
    rig.windowKit = &windowKit_;
    rig.env.clock = &clock;
  }
  void TearDown() override {
    rig.window.reset();
    reader.StopDevice();
  }
  void Identify(const sim::ReaderIdentity& id) {
    reader.WithDevice([&](sim::ReaderDevice& d) { return d.identity = id, 0; });
  }
  // The model's serial reader listening at `line`, the pseudo-terminal
  // following its line; false after a failure naming what is missing.
  bool SerialModelAt(const std::string& name, const LineSetting& line, sim::ModelReader& model) {
    std::string error;
    if (!sim::LoadModelReader(rig.folder.Path(), name, model, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    reader.FollowDeviceLine();
    reader.WithDevice([&](sim::ReaderDevice& d) {
      sim::BecomeModel(model, d);
      sim::ListenAt(model, d, line);
      return 0;
    });
    return true;
  }
  // The reader of each model, its definition then emptied: the online start,
  // which applies the model before and after it finds the reader, tells the
  // damaged file once and opens on the link of the model's row.
  void ExpectDamagedDefinitionToldOnceOnline(std::initializer_list<const char*> models) {
    for (const char* model : models) {
      SCOPED_TRACE(model);
      sim::ModelReader reading;
      std::string error;
      ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), model, reading, error)) << error;
      reader.WithDevice([&](sim::ReaderDevice& d) { return sim::BecomeModel(reading, d), 0; });
      const std::string path = rig.folder.Path() + "/ini/" + model + ".ini";
      ASSERT_TRUE(plat::WriteFileAtomically(path, ""));
      rig.messages.shown.clear();
      const std::optional<int> end = rig.Start(model, reader.PortPath());
      ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
      EXPECT_EQ(rig.Texts(),
                std::vector<std::string>{FormatResString(ids::kModelDefinitionUnreadable, {path})});
      const std::string_view kind = launch::Text(reading.row.interfaceKind);
      EXPECT_EQ(rig.window->CurrentSettings().Head.interfaceType, kind == "U"   ? 0
                                                                  : kind == "B" ? 2
                                                                                : 1);
      rig.window.reset();
    }
  }
  int Frames() {
    return reader.WithDevice(
        [](sim::ReaderDevice& d) { return static_cast<int>(d.frames.size()); });
  }

  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  WindowRig rig;

 private:
  const FamilyKit& kit_;
  const FamilyWindowKit& windowKit_;
};

}  // namespace tarnel::testing
