/*
 * Checks that the setters of the agent's state return the right code and leave the right values
 * behind. A table runs one setter per row on a fresh AgentState, flattens the result into one text
 * and compares it with the expected text, so a change to an unrelated listed field also fails the
 * row. The rewrite name is not part of that text and has its own test, which makes its calls in
 * sequence on one state.
 */
#include "agent/agent_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "agent/agent_codes.h"

namespace voskel {
namespace {

// What a state export leaves behind, in one text for the table below.
std::string Snapshot(const AgentState& s) {
  const auto& p = s.port;
  // Some neighbours are joined without a separator: in "12" the 1 is headerEnabled and the 2 is
  // headerByte (STX), not the number twelve. "2:13,10" reads as two terminator bytes, CR and LF.
  return p.port + "|" + p.baud + "|" + p.dataBits + "|" + p.stopBits + "|" + p.parity + "|" +
         std::to_string(p.headerEnabled) + std::to_string(p.headerByte) + "|" +
         std::to_string(p.terminatorLength) + ":" + std::to_string(p.terminator[0]) + "," +
         std::to_string(p.terminator[1]) + "|" + (s.linkMode == LinkMode::Hid ? "H" : "C") +
         std::to_string(s.wholeWrite) + "|" + std::to_string(s.silent) +
         std::to_string(s.autoReflect);
}

// The text of an AgentState nobody has changed. Refused rows expect exactly this, so a new default
// value means editing this text and the accepted rows too.
const std::string kLoaded = "COM3|115200|8|1|NONE|00|1:13,0|H1|00";

struct StateCase {
  const char* name;
  std::function<int(AgentState&)> call;
  int result;
  std::string after;
};

TEST(AgentState, SettingsExportsAcceptOrRefuseAsATable) {
  // SetCommIF with 1 turns "H1" into "C0": the one call changes both linkMode and wholeWrite.
  const StateCase cases[] = {
      {"port 0", [](AgentState& s) { return SetPortNumber(s, 0); }, kRefused, kLoaded},
      {"port 257", [](AgentState& s) { return SetPortNumber(s, 257); }, kRefused, kLoaded},
      {"port 12", [](AgentState& s) { return SetPortNumber(s, 12); }, kOk,
       "COM12|115200|8|1|NONE|00|1:13,0|H1|00"},
      {"STX and CR LF", [](AgentState& s) { return SetHeadTerm(s, 1, 3); }, kOk,
       "COM3|115200|8|1|NONE|12|2:13,10|H1|00"},
      {"no header, ETX", [](AgentState& s) { return SetHeadTerm(s, 0, 0); }, kOk,
       "COM3|115200|8|1|NONE|00|1:3,0|H1|00"},
      {"header 2", [](AgentState& s) { return SetHeadTerm(s, 2, 0); }, kRefused, kLoaded},
      {"terminator 4", [](AgentState& s) { return SetHeadTerm(s, 0, 4); }, kRefused, kLoaded},
      {"COM link", [](AgentState& s) { return SetCommIF(s, 1); }, kOk,
       "COM3|115200|8|1|NONE|00|1:13,0|C0|00"},
      {"link 2", [](AgentState& s) { return SetCommIF(s, 2); }, kRefused, kLoaded},
      {"line 9600 7E2",
       [](AgentState& s) { return SetLineConfiguration(s, "9600", "7", "2", "EVEN"); }, kOk,
       "COM3|9600|7|2|EVEN|00|1:13,0|H1|00"},
      // Nothing is stored when a later text fails.
      {"nine data bits",
       [](AgentState& s) { return SetLineConfiguration(s, "9600", "9", "1", "NONE"); }, kRefused,
       kLoaded},
      {"lower-case parity",
       [](AgentState& s) { return SetLineConfiguration(s, "9600", "8", "1", "none"); }, kRefused,
       kLoaded},
      {"absent text",
       [](AgentState& s) { return SetLineConfiguration(s, "9600", nullptr, "1", "NONE"); },
       kRefused, kLoaded},
      {"silent", [](AgentState& s) { return SetSilentMode(s, 1); }, kOk,
       "COM3|115200|8|1|NONE|00|1:13,0|H1|10"},
      {"silent 2", [](AgentState& s) { return SetSilentMode(s, 2); }, kRefused, kLoaded},
      {"auto-reflect", [](AgentState& s) { return SetCradleAutoReflect(s, 1); }, kOk,
       "COM3|115200|8|1|NONE|00|1:13,0|H1|01"},
      {"auto-reflect -1", [](AgentState& s) { return SetCradleAutoReflect(s, -1); }, kRefused,
       kLoaded},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each row keeps the rows independent of their order.
    AgentState state;
    EXPECT_EQ(c.call(state), c.result);
    EXPECT_EQ(Snapshot(state), c.after);
  }
}

TEST(AgentState, RewriteNameKeepsSixtyThreeCharacters) {
  AgentState state;
  EXPECT_EQ(FieldView(state.reader.rewriteName), "");
  // Well past the limit: the name is cut to 63 characters and the call still returns kOk.
  const std::string longName(200, 'R');
  EXPECT_EQ(SetRewriteName(state, longName.c_str()), kOk);
  EXPECT_EQ(FieldView(state.reader.rewriteName), std::string(63, 'R'));
  // A shorter name after a long one shows that no old characters remain behind it.
  EXPECT_EQ(SetRewriteName(state, "QX50RW"), kOk);
  EXPECT_EQ(FieldView(state.reader.rewriteName), "QX50RW");
  // Null is accepted here and empties the name, while SetLineConfiguration refuses a null text.
  EXPECT_EQ(SetRewriteName(state, nullptr), kOk);
  EXPECT_EQ(FieldView(state.reader.rewriteName), "");
}

}  // namespace
}  // namespace voskel
