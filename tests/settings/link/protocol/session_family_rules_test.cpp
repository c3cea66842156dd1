// The reader session under another family's protocol rules: which readers
// take the step after the identification queries.
#include <gtest/gtest.h>

#include "settings/link/protocol/family_a/identity_step_a.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/session_fixture.h"
#include "tests/settings/link/protocol/sound_rig.h"

namespace sim {
namespace {

TEST(FamilyAIdentityStep, SeriesCodesAndTheirFirstVersions) {
  struct Case {
    const char* reply;
    bool step;
  } cases[] = {
      {"LM41XN:ABC0102", true}, {"LM5", true},        {"FJ78:07", true},     {"ZE41R:01", true},
      {"RV52:00", true},        {"WP52:01", true},    {"RV41XS:x11", false}, {"RV41XS:x12", true},
      {"RV41XH:x15", false},    {"RV41XH:x16", true}, {"RV41XW:x1a", false}, {"RV41XW:x99", true},
      {"RV41:99", false},       {"WP43:10", false},   {"lm41", false},       {"", false},
      {"FJ-78:07", false},
  };
  for (const auto& c : cases) {
    tarnel::ReaderIdentity identity;
    identity.paramVersion = c.reply;
    EXPECT_EQ(tarnel::FamilyATakesIdentityStep(identity), c.step) << c.reply;
  }
}

// A reader the rule leaves out connects on its three replies alone: the
// parameter image stays as it was and no serial number is asked for.
TEST(FamilyAIdentityStep, ReaderOutsideTheRuleSkipsTheStep) {
  struct Case {
    const char* version;
    bool step;
  } cases[] = {{"RV41XS:QX1V1.20.11", false}, {"RV41XS:QX1V1.20.12", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    tarnel::SessionRules rules = tarnel::FamilyDSessionRules();
    rules.protocol.takesIdentityStep = tarnel::FamilyATakesIdentityStep;
    SessionRig rig(ReaderDevice::Kind::Reader, 1, rules);
    rig.device.identity.version = c.version;
    rig.settings->Head.availScannerCommId = 1;
    rig.settings->Head.availScannerCommPara = 1;

    tarnel::ReaderIdentity identified;
    ASSERT_TRUE(rig.session->ConnectToReader({}, &identified, nullptr, true, false));
    EXPECT_EQ(identified.paramVersion, c.version);
    EXPECT_EQ(identified.serial, c.step ? rig.device.identity.serial : "");

    std::vector<uint8_t> image(3088, 0xEE);
    ASSERT_TRUE(rig.session->ConnectToReader(image, nullptr, nullptr, true, true));
    EXPECT_EQ(image[0] == 0xEE, !c.step);
  }
}

// The sound download asks the serial number only of the readers of its own
// set, named by the third reply; the others keep their three replies.
TEST(FamilyASoundIdentityStep, OnlyItsSeriesCodesAskTheSerialNumber) {
  struct Case {
    const char* reply;
    bool step;
  } cases[] = {{"LM41XN:A10", true}, {"LM43XW:A10", true}, {"LM52XN:A10", true},
               {"FJ78N:A10", true},  {"RV52XE:A10", true}, {"WP52S:A10", true},
               {"ZE41R:A10", false}, {"WP53S:A10", false}, {"RV41XS:x12", false},
               {"FJ-78:A10", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    tarnel::ReaderIdentity identity;
    identity.paramVersion = c.reply;
    EXPECT_EQ(tarnel::FamilyATakesSoundIdentityStep(identity), c.step);

    tarnel::SessionRules rules = tarnel::FamilyDSessionRules();
    rules.protocol = tarnel::ProtocolRulesA();
    SessionRig rig(ReaderDevice::Kind::Reader, 1, rules.ForSoundDownload());
    rig.device.identity.version = c.reply;
    rig.settings->Head.availScannerCommId = 1;
    FakeSoundDialog dialog;
    tarnel::SoundList list{};
    tarnel::SoundDownload download(*rig.session, *rig.settings, rig.launch, rig.host, dialog, list);
    MTYPE_DATA info{};
    ASSERT_TRUE(download.ConnectToReader(&info, nullptr));
    EXPECT_EQ(launch::Str(info.reserved), c.step ? rig.device.identity.serial : "");
  }
}

}  // namespace
}  // namespace sim
