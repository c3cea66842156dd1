// What Comm.log shows of the Bluetooth PIN, in each family's log form and in
// both directions: nothing from which the PIN could be told. Readers that
// differ only in their PIN (digits and length) leave the same log, so no
// candidate tried against the logged bytes stands out.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "settings/core/model/model_rules.h"
#include "settings/link/family_a/link_rules_a.h"
#include "settings/link/family_b/link_rules_b.h"
#include "settings/link/link_family.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "settings/link/protocol/family_a/protocol_timings_a.h"
#include "settings/link/protocol/family_b/protocol_rules_b.h"
#include "settings/link/protocol/family_b/protocol_timings_b.h"
#include "settings/link/protocol/reader_session.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/pty_session_rig.h"

namespace sim {
namespace {

using namespace tarnel;

struct FamilyLog {
  const char* name;
  LinkFamilyRules link;
  SessionRules session;
  size_t imageBytes;
  bool secondCheck;
};

std::vector<FamilyLog> Families() {
  return {
      {"D", LinkFamilyRules{}, FamilyDSessionRules(), 3088, true},
      {"A",
       LinkRulesA(),
       {.timings = ProtocolTimingsA(),
        .protocol = ProtocolRulesA(),
        .models = &FamilyAModelRules(),
        .series = [] { return std::string("LM52"); }},
       1040,
       false},
      {"B",
       LinkRulesB(),
       {.timings = ProtocolTimingsB(),
        .protocol = ProtocolRulesB(),
        .models = &FamilyBModelRules(),
        .series = [] { return std::string("SQB12"); }},
       1040,
       false},
  };
}

// An image holding `pin` where every family keeps it: its length at 468, its
// characters from 469, 0 past its end.
std::vector<uint8_t> ImageWithPin(size_t bytes, const std::string& pin) {
  std::vector<uint8_t> image(bytes);
  for (size_t i = 0; i < bytes; ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  image[468] = static_cast<uint8_t>(pin.size());
  for (size_t i = 0; i < 8; ++i) image[469 + i] = i < pin.size() ? pin[i] : 0;
  return image;
}

// The traffic of a log, without what differs between two runs of the same
// exchange: the stamps, the empty polls, where a reply was cut into reads
// and the notes that follow them. The raw form is only bytes already.
std::string Traffic(const std::string& log, bool stamped) {
  std::string text = std::regex_replace(log, std::regex(" \\[masked\\]"), "");
  if (!stamped) return text;
  static const std::regex line("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d(\\w+:)\\d:-?\\d+:");
  std::string out, lastTag;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end;) {
    const std::string tag = (*it)[1];
    const size_t from = it->position() + it->length();
    ++it;
    const size_t to = it == end ? text.size() : static_cast<size_t>(it->position());
    std::string data = text.substr(from, to - from);
    if (data.ends_with("\r\n")) data.resize(data.size() - 2);
    if (data.empty()) continue;
    if (tag != lastTag) out += "\n" + tag;
    out += data;
    lastTag = tag;
  }
  return out;
}

// Reads the reader's image ("PARA") and writes its first blocks back, the
// log on; returns the log.
std::string ReadAndWrite(const FamilyLog& family, const std::string& pin) {
  PtySessionRig rig;
  rig.reader.WithDevice([&](ReaderDevice& d) {
    d.image = ImageWithPin(family.imageBytes, pin);
    d.paraChecks.secondCheck = family.secondCheck;
    return 0;
  });
  EXPECT_TRUE(rig.StartReader(1));
  const tarnel::testing::TempFolder folder;
  rig.comm.SetFamilyRules(family.link);
  rig.comm.SetLogFolder(folder.Path());
  rig.comm.SetLogEnabled(1);
  rig.OpenSession(family.session);
  EXPECT_TRUE(rig.comm.Open(rig.reader.PortPath()));
  EXPECT_TRUE(rig.comm.Configure("38400", "8", "1", "NONE", "NONE"));

  std::vector<uint8_t> image(family.imageBytes);
  EXPECT_TRUE(rig.session->ReadParamBlock(image));
  EXPECT_EQ(image[469], static_cast<uint8_t>(pin[0]));
  EXPECT_TRUE(rig.session->SendSetCommand());
  // The blocks up to the one that carries the PIN.
  EXPECT_TRUE(rig.session->WriteImageBlocks(false, ImageWithPin(family.imageBytes, pin), 480));
  rig.comm.Close();
  return tarnel::testing::ReadFile(folder.Path() + "/Comm.log");
}

// Each block once and no NAK: an exchange a loaded machine made resend
// holds more lines, whatever the PIN, and is run again.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
std::string ReadAndWriteOnce(const FamilyLog& family, const std::string& pin) {
  std::string log;
  for (int attempt = 0; attempt < 5; ++attempt) {
    log = ReadAndWrite(family, pin);
    if (Count(log,
              "\x02"
              "02A") == 30 &&
        log.find('\x15') == std::string::npos)
      break;
  }
  return log;
}

TEST(PinInTheLog, NoFamilysLogTellsThePin) {
  for (const FamilyLog& family : Families()) {
    SCOPED_TRACE(family.name);
    const std::string first = ReadAndWriteOnce(family, "1234");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.find("[masked]"), std::string::npos) << "the log says what it masked";
    const bool stamped = family.link.logForm == StampedLogLine;
    const std::string traffic = Traffic(first, stamped);
    // Another PIN of the same length, and one of eight places.
    for (const char* other : {"5678", "90817263"}) {
      SCOPED_TRACE(other);
      EXPECT_EQ(Traffic(ReadAndWriteOnce(family, other), stamped), traffic);
    }
  }
}

}  // namespace
}  // namespace sim
