// Family B's serial page: what each link type shows and greys by the
// model's keys, the communication mode's notes and notice, and the layout
// of every family-B sample model in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ini_profile.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/serial_link_ids.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/core/image/codec_fixture.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using namespace bt_link;
using namespace serial_link;
using Model = std::function<void(SETTINGS&)>;

constexpr int kSpeedList = 1028, kCtsRadio = 1006, kAckNakRadio = 1009, kRtsRadio = 1034;
constexpr int kHandshake = 1155, kAckNakTime = 1038, kWakeBox = 1014, kReconnect = 1021;
constexpr int kNotice = 62126;

// Master by address with security on: the Bluetooth block shows its most.
void MasterByAddress(SETTINGS& s) {
  s.Bluetooth.connectMethod = 1;
  s.Bluetooth.connectKind = 1;
  s.Bluetooth.security = 1;
  s.Bluetooth.commMode = 1;
  std::strcpy(s.Bluetooth.connectData, "12AB34CD56EF");
  std::strcpy(s.Bluetooth.pinCode, "1234");
}

class FamilyBSerial : public ::testing::Test {
 protected:
  const ScopedLibraryTexts texts_{FamilyBKit().stringRows};
  void TearDown() override { SetLanguage(plat::Language::English); }
  // Every key on unless the model turns one off.
  FramePage& Open(int link, const Model& model = {}) {
    SETTINGS s = testing::FullyEnabledRecord(link);
    MasterByAddress(s);
    s.Serial.ctsTime = 5;
    s.Serial.ackNakTime = 7;
    if (model) model(s);
    return OpenRecord(s);
  }
  FramePage& OpenRecord(const SETTINGS& s) {
    host.current = host.defaults = s;
    host.profile = &FamilyBKit().profile;
    host.rules = &FamilyBKit().modelRules;
    host.pages = &FamilyBPages();
    host.row.productName = "SQB15B07";
    page = std::make_unique<FramePage>(*FamilyBPages().Find(PageId::Serial), host);
    page->SetTexts(s.Head.interfaceType);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    return *page;
  }
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Enabled(int id) const { return page->Control(id)->isEnabled(); }
  QRect Place(int id) const { return page->Control(id)->geometry(); }
  void Click(int id) { page->Button(id)->click(); }
  std::string Note() const { return page->NoteBox()->toPlainText().toStdString(); }
  std::vector<int> MessageIds() {
    std::vector<int> out;
    for (const auto& m : host.messages.shown) out.push_back(m.textId);
    host.messages.shown.clear();
    return out;
  }

  testing::FakePageHost host;
  std::unique_ptr<FramePage> page;
};

// What each link type shows by the Bluetooth keys that shape the page:
// buffering, local device ID, the SPP security choice and the PIN.
TEST_F(FamilyBSerial, EachLinkTypeShowsItsSetByTheKeys) {
  const std::map<int, const char*> watched = {
      {kSpeedList, "speed"},
      {kCtsRadio, "CTS"},
      {kAckNakRadio, "ACK/NAK"},
      {kRtsRadio, "RTS"},
      {kWakeBox, "wake-up"},
      {kHandshake, "handshake"},
      {kAckNakTime, "time-out"},
      {kNoAck, "comm mode"},
      {kPackAdapter, "packaging to UO"},
      {kBufferOn, "buffering"},
      {kStartAuto, "buffer start"},
      {kLocalId0, "local ID"},
      {kSecurityOn, "security"},
      {kSecurityThird, "SPP"},
      {kPinBox, "PIN"},
      {kToDevice, "method"},
      {kMaster, "mode"},
      {kTargetBox, "target"},
      {kAutoOffList, "auto-off"},
      {kSpecific, "specific"},
      {kWait2, "waiting time"},
  };
  struct Case {
    const char* what;
    int link;
    uint8_t buffering, localId, ssp, pin;
    std::vector<int> shown;
  };
  const std::vector<int> wired{kCtsRadio, kAckNakRadio, kHandshake, kAckNakTime};
  const std::vector<int> bluetooth{kHandshake, kAckNakTime, kNoAck,       kPackAdapter, kToDevice,
                                   kMaster,    kTargetBox,  kAutoOffList, kSpecific};
  auto with = [](std::vector<int> base, std::vector<int> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  const Case cases[] = {
      {"USB", 0, 1, 1, 1, 1, with(wired, {kWakeBox})},
      {"RS-232C", 1, 1, 1, 1, 1, with(wired, {kSpeedList, kRtsRadio})},
      {"every key", 2, 1, 1, 1, 1,
       with(bluetooth, {kBufferOn, kStartAuto, kLocalId0, kSecurityOn, kSecurityThird, kPinBox})},
      {"no buffering", 2, 0, 1, 1, 1,
       with(bluetooth, {kLocalId0, kSecurityOn, kSecurityThird, kPinBox})},
      {"no local ID", 2, 1, 0, 1, 1,
       with(bluetooth, {kBufferOn, kStartAuto, kSecurityOn, kSecurityThird, kPinBox})},
      {"no SPP", 2, 1, 1, 0, 1,
       with(bluetooth, {kBufferOn, kStartAuto, kLocalId0, kSecurityOn, kPinBox})},
      {"SPP without PIN", 2, 1, 1, 1, 0, with(bluetooth, {kBufferOn, kStartAuto, kLocalId0})},
      {"neither", 2, 0, 0, 0, 0, bluetooth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.link, [&](SETTINGS& s) {
      s.Serial.availBluetoothBuffering = c.buffering;
      s.Serial.availBluetoothLocaldeviceid = c.localId;
      s.Serial.availBluetoothSecurityssp = c.ssp;
      s.Serial.availBluetoothPincode = c.pin;
    });
    for (const auto& [id, name] : watched) {
      const bool want = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
      EXPECT_EQ(Shown(id), want) << name;
    }
  }
}

// Without buffering the communication mode takes the frame's whole width;
// with it the buffering group stands beside. The local device ID takes the
// place beside the mode and moves the auto-disconnection below the device.
TEST_F(FamilyBSerial, BufferingAndLocalIdMoveTheirNeighbours) {
  Open(2, [](SETTINGS& s) { s.Serial.availBluetoothBuffering = 0; });
  const QRect wide = Place(kCommGroup);
  Open(2);
  const QRect narrow = Place(kCommGroup);
  EXPECT_GT(wide.width(), narrow.width());
  EXPECT_LT(narrow.right(), Place(kBufferGroup).left());
  EXPECT_LE(wide.right(), Place(kHandshake).right());
  EXPECT_GT(Place(kAutoOffGroup).top(), Place(kTargetGroup).bottom());
  Open(2, [](SETTINGS& s) { s.Serial.availBluetoothLocaldeviceid = 0; });
  EXPECT_EQ(Place(kAutoOffGroup).top(), Place(kModeGroup).top());
  EXPECT_LT(Place(kModeGroup).right(), Place(kAutoOffGroup).left());
}

// Family B's own choices: packaging to the adapter needs ACK/NAK only, the
// specific settings the buffer clearing only, the remote wake-up its key.
TEST_F(FamilyBSerial, FamilyBsOwnVisibleChoices) {
  struct Case {
    const char* what;
    int link;
    Model model;
    int id;
    bool shown;
  } cases[] = {
      {"packaging without the family-A key", 2,
       [](SETTINGS& s) { s.FamilyA.availBluetoothDatapackUo = 0; }, kPackAdapter, true},
      {"no ACK/NAK", 2, [](SETTINGS& s) { s.Serial.availAcknak = 0; }, kPackAdapter, false},
      {"no ACK/NAK, no modes", 2, [](SETTINGS& s) { s.Serial.availAcknak = 0; }, kCommGroup, false},
      {"stealth alone", 2,
       [](SETTINGS& s) {
         s.Serial.availBluetoothBufclear = 0;
         s.Serial.availBluetoothStealth = 1;
       },
       kSpecific, false},
      {"no wake-up key", 0, [](SETTINGS& s) { s.Serial.availRemoteWakeup = 0; }, kWakeBox, false},
      {"wake-up is USB only", 2, {}, kWakeBox, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.link, c.model);
    EXPECT_EQ(Shown(c.id), c.shown);
  }
}

TEST_F(FamilyBSerial, ControlsGreyByTheKeys) {
  struct Case {
    const char* what;
    int link;
    Model model;
    int id;
    bool enabled;
  } cases[] = {
      {"handshake with ACK/NAK only", 2,
       [](SETTINGS& s) { s.Serial.availCtsTime = s.Serial.availAcknakRectime = 0; }, kHandshake,
       true},
      {"handshake without its three keys", 1,
       [](SETTINGS& s) {
         s.Serial.availCtsTime = s.Serial.availAcknakRectime = s.Serial.availAcknak = 0;
       },
       kHandshake, false},
      {"packaging without DATAPACK", 2, [](SETTINGS& s) { s.Serial.availBluetoothDatapack = 0; },
       kPackAdapter, false},
      {"packaging to host without DATAPACK", 2,
       [](SETTINGS& s) { s.Serial.availBluetoothDatapack = 0; }, kPackHost, false},
      {"ACK/NAK with DATAPACK off", 2, [](SETTINGS& s) { s.Serial.availBluetoothDatapack = 0; },
       kAckNak, true},
      {"wake-up", 0, {}, kWakeBox, true},
      {"mode without CONNECTDEV", 2, [](SETTINGS& s) { s.Serial.availBluetoothConnectdev = 0; },
       kMaster, false},
      {"RTS without RTS_REAL", 1,
       [](SETTINGS& s) {
         s.Serial.availRtsReal = 0;
         s.Serial.rtsControl = 0;
       },
       kRtsRadio, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.link, c.model);
    EXPECT_EQ(Enabled(c.id), c.enabled);
  }
}

// Buffering and reading on the charger: no byte of family B's block and no
// key of its setting file holds them, so on the Bluetooth form they show
// greyed, each with the note that they are not kept, clear of their
// neighbours with and without a local device ID.
TEST_F(FamilyBSerial, BufferingAndChargerReadingShowGreyedAsNotKept) {
  for (const uint8_t localId : {0, 1}) {
    SCOPED_TRACE(int(localId));
    Open(2, [&](SETTINGS& s) {
      s.Serial.availBluetoothMountcharger = 1;
      s.Serial.availBluetoothLocaldeviceid = localId;
    });
    page->show();
    Click(kSpecific);
    for (int id : {kBufferNote, kChargerNote}) {
      ASSERT_TRUE(Shown(id)) << id;
      EXPECT_EQ(page->Control(id)->property("text").toString().toStdString(),
                FixtureText('B', ids::a::kNotKept));
    }
    for (int id : {kBufferOff, kBufferOn, kStartAuto, kStartTrigger, kCharger}) {
      EXPECT_TRUE(Shown(id)) << id;
      EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_TRUE(Place(kHandshake).contains(Place(kBufferNote)));
    EXPECT_LT(Place(kCharger).bottom(), Place(kChargerNote).top());
    EXPECT_LT(Place(kChargerNote).bottom(), Place(kStealth).top());
    for (const std::string& problem : testing_support::LayoutProblems(*page))
      ADD_FAILURE() << problem;
  }
}

// Packaging to the adapter tells its notice once each time it is chosen
// after another mode; no acknowledgement greys the time-out.
TEST_F(FamilyBSerial, PackagingNoticeOnceAfterAnotherMode) {
  Open(2);
  EXPECT_EQ(page->Button(kPackAdapter)->text().toStdString(), "Data Packaging mode (to UO)");
  struct Step {
    int radio;
    std::vector<int> messages;
    const char* noteStart;
  } steps[] = {
      {kPackAdapter, {kNotice}, "<Data Packaging mode (to UO)>"},
      {kPackAdapter, {}, "<Data Packaging mode (to UO)>"},
      {kAckNak, {}, "<ACK/NAK mode>"},
      {kPackAdapter, {kNotice}, "<Data Packaging mode (to UO)>"},
      {kPackHost, {}, "<Data Packaging mode (to host)>"},
      {kPackAdapter, {kNotice}, "<Data Packaging mode (to UO)>"},
      {kNoAck, {}, "<Non-acknowledge mode>"},
      {kPackAdapter, {kNotice}, "<Data Packaging mode (to UO)>"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.noteStart);
    Click(s.radio);
    EXPECT_EQ(MessageIds(), s.messages);
    EXPECT_EQ(Note().rfind(s.noteStart, 0), 0u) << Note();
    EXPECT_EQ(Enabled(kAckNakTime), s.radio != kNoAck);
  }
}

// The notice is not yet told when the page is built, also when the loaded
// record already packs to the adapter: the first choice tells it.
TEST_F(FamilyBSerial, PackagingNoticeUntoldWhenThePageIsBuilt) {
  Open(2, [](SETTINGS& s) { s.Bluetooth.commMode = 3; });
  EXPECT_TRUE(page->Button(kPackAdapter)->isChecked());
  EXPECT_TRUE(MessageIds().empty());
  Click(kPackAdapter);
  EXPECT_EQ(MessageIds(), std::vector<int>{kNotice});
  Click(kPackAdapter);
  EXPECT_TRUE(MessageIds().empty());
}

// An interface type other than 0, 1 and 2 leaves every control where and
// as it was and only empties the note.
TEST_F(FamilyBSerial, AnUnknownLinkTypeOnlyEmptiesTheNote) {
  for (int link : {0, 1, 2}) {
    SCOPED_TRACE(link);
    FramePage& p = Open(link);
    p.NoteBox()->setPlainText("note");
    std::map<int, std::pair<bool, QRect>> before;
    for (const auto& c : FamilyBPages().Find(PageId::Serial)->controls)
      before[c.id] = {Shown(c.id), Place(c.id)};
    p.SetTexts(7);
    EXPECT_EQ(Note(), "");
    for (const auto& [id, was] : before) {
      EXPECT_EQ(Shown(id), was.first) << id;
      EXPECT_EQ(Place(id), was.second) << id;
    }
  }
}

// A model of another link type applied to the same page lays it out as a
// fresh page of that type.
TEST_F(FamilyBSerial, AnotherLinkTypeLaysThePageOutAfresh) {
  for (auto [from, to] : {std::pair{2, 0}, {2, 1}, {0, 2}, {1, 0}}) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    Open(to);
    std::map<int, std::pair<bool, QRect>> fresh;
    for (const auto& c : FamilyBPages().Find(PageId::Serial)->controls)
      fresh[c.id] = {Shown(c.id), Place(c.id)};
    FramePage& p = Open(from);
    host.current.Head.interfaceType = to;
    p.SetTexts(to);
    p.EnableByModel(&host.current);
    p.LoadSettings(host.current);
    for (const auto& [id, want] : fresh) {
      EXPECT_EQ(Shown(id), want.first) << id;
      if (want.first) {
        EXPECT_EQ(Place(id), want.second) << id;
      }
    }
  }
}

// The re-connection is an option the hidden pages show on a wired link
// (USB-COM or RS-232C) whose model's definition offers it; where it shows,
// the page loads and stores it, and on RS-232C it stands clear of the RTS
// group and the handshake block.
TEST_F(FamilyBSerial, ReconnectionShowsOnWiredLinksWithTheHiddenPages) {
  struct Case {
    int link;
    uint8_t key;
    bool extraPages, shown;
  } cases[] = {{0, 1, true, true},   {0, 1, false, false}, {0, 0, true, false}, {1, 1, true, true},
               {1, 1, false, false}, {1, 0, true, false},  {2, 1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.link) + " key " + std::to_string(c.key) +
                 (c.extraPages ? " extra pages" : ""));
    host.extraPages = c.extraPages;
    Open(c.link, [&](SETTINGS& s) {
      s.Serial.availReconnect = c.key;
      s.Serial.reconnect = 0;
    });
    EXPECT_EQ(Shown(kReconnect), c.shown);
    EXPECT_EQ(Shown(1119), c.shown);
    if (!c.shown) continue;
    EXPECT_FALSE(page->Button(kReconnect)->isChecked());
    Click(kReconnect);
    SETTINGS stored = host.current;
    page->StoreSettings(&stored);
    EXPECT_EQ(stored.Serial.reconnect, 1);
    const QRect group = Place(1119);
    EXPECT_TRUE(group.contains(Place(kReconnect)));
    for (int other : {1155, 1172}) {
      if (Shown(other)) {
        EXPECT_FALSE(group.intersects(Place(other))) << other;
      }
    }
  }
}

// On USB the wake-up box writes both values the reader keeps; other links
// leave them alone.
TEST_F(FamilyBSerial, RemoteWakeupStoresBothValuesOnUsb) {
  for (int link : {0, 1}) {
    SCOPED_TRACE(link);
    Open(link, [](SETTINGS& s) { s.Keyboard.remoteWakeup = s.Keyboard.remoteWakeupCom = 0; });
    if (link == 0) {
      EXPECT_FALSE(page->Button(kWakeBox)->isChecked());
      Click(kWakeBox);
    }
    SETTINGS s = host.current;
    s.Keyboard.remoteWakeup = s.Keyboard.remoteWakeupCom = link == 0 ? 0 : 1;
    page->StoreSettings(&s);
    EXPECT_EQ(s.Keyboard.remoteWakeup, 1);
    EXPECT_EQ(s.Keyboard.remoteWakeupCom, 1);
  }
}

// Every family-B sample model lays its page out without clipped texts or
// overlapping controls, in both languages, with every Bluetooth choice that
// shows more controls.
TEST_F(FamilyBSerial, EverySampleModelFitsInBothLanguages) {
  const std::string ini = std::string(TARNEL_SOURCE_DIR) + "/data/ini/";
  for (auto language : {plat::Language::English, plat::Language::Japanese}) {
    SetLanguage(language);
    host.english = language == plat::Language::English;
    for (const char* model : {"SQB10R07", "SQB12U07", "SQB15B07", "SQB16B07"}) {
      SCOPED_TRACE(std::string(model) + (host.english ? " English" : " Japanese"));
      SETTINGS s;
      InitSettings(s, FamilyBProfile());
      ModelWideValues wide;
      plat::UiServices none;
      ApplyModelDefinition(none, plat::IniDocument::Load(ini + model + ".ini"), s, wide,
                           FamilyBProfile());
      MasterByAddress(s);
      s.Serial.availBluetoothMountcharger = s.Serial.availBluetoothStealth = 1;
      host.extraPages = true;
      FramePage& p = OpenRecord(s);
      p.show();
      for (const std::string& problem : testing_support::LayoutProblems(p))
        ADD_FAILURE() << problem;
      if (s.Head.interfaceType == 2) {
        Click(kSpecific);
        MessageIds();
        Click(kSlave);
      }
      for (const std::string& problem : testing_support::LayoutProblems(p))
        ADD_FAILURE() << "slave: " << problem;
      if (s.Head.interfaceType == 2) {
        EXPECT_TRUE(Shown(kStealth) && Shown(kCharger));
      }
    }
  }
}

}  // namespace
}  // namespace tarnel
