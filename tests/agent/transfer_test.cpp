// Configuration and ADF transfers against the simulated reader: round trips
// through setting files, and every failure with its result code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "agent/agent_codes.h"
#include "agent/setting_files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_scramble.h"
#include "tests/agent/agent_fixture.h"
#include "tests/support/failing_folders.h"

namespace voskel::testing {
namespace {

// CRC-16/KERMIT written out on its own: reflected 0x1021, initial 0.
uint16_t Kermit(const std::vector<uint8_t>& bytes) {
  // Each byte goes into the low end and the register shifts right, so the low bit of every byte is
  // used first and the result needs no final reversal.
  uint16_t crc = 0;
  for (uint8_t b : bytes) {
    crc ^= b;
    // 0x8408 is 0x1021 with its 16 bits in reverse order, which the right shift calls for. It is
    // applied only when the bit shifted out is 1.
    for (int i = 0; i < 8; ++i) crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
  }
  return crc;
}

// Turns each pair of hex digits into one byte, so "02A0" gives 0x02, 0xA0. The bound i + 1 < size
// drops an odd last digit instead of reading past the end.
std::vector<uint8_t> HexBytes(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Every write record among the frames: its length, and its check
// recomputed; the count of different records (a loaded machine may resend).
int CheckRecords(const std::vector<std::string>& frames, size_t length) {
  // A resent record is the same text again, so the set counts it once. Its check is still
  // recomputed on every copy.
  std::set<std::string> records;
  for (const std::string& f : frames) {
    // Records are told from commands and other frames by length alone, so the caller must pass the
    // exact length of the kind it means, 42 for configuration and 44 for ADF.
    if (f.size() != length) continue;
    records.insert(f);
    // The last four digits are the check itself and are left out. For a 42-digit record the CRC
    // runs over the 19 bytes of the first 38 digits.
    const uint16_t crc = Kermit(HexBytes(f.substr(0, length - 4)));
    char expected[5];
    // The check travels low byte first: a CRC of 0x2189 is expected as "8921". The buffer holds
    // those four digits and the terminating null.
    std::snprintf(expected, sizeof expected, "%02X%02X", crc & 0xFF, crc >> 8);
    EXPECT_EQ(f.substr(length - 4), expected) << f;
  }
  return static_cast<int>(records.size());
}

// The lambda returns the image by value, so the caller holds a copy that later transfers do not
// change.
std::vector<uint8_t> DeviceImage(AgentOnPty& pty) {
  return pty.Device([](sim::ReaderDevice& d) { return d.image; });
}

// Pins the local CRC to its published check value, since CheckRecords judges the agent's records
// by it.
TEST(RecordCheck, IndependentKermitAgreesOnTheStandardCheck) {
  const std::string nine = "123456789";
  EXPECT_EQ(Kermit(std::vector<uint8_t>(nine.begin(), nine.end())), 0x2189);
}

TEST(ConfigTransfer, ReadIntoAFileAndWriteItBack) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  const std::vector<uint8_t> original = DeviceImage(pty);
  const std::string path = plat::JoinPath(pty.folder.Path(), "reader.dat");
  ASSERT_EQ(pty.agent->GetConfigDatFromScanner(path), kOk);

  const plat::IniDocument doc = plat::IniDocument::Load(path);
  // 193 rows of 16 bytes make the 3088 bytes of the image read below.
  EXPECT_EQ(doc.GetInt("PARAMETERS", "Count", -1), 193);
  // The model text is stored scrambled in the file, so it has to be unscrambled before it can be
  // compared.
  EXPECT_EQ(tarnel::UnscrambleModelText(doc.GetString("SCANNERINFO", "Model")),
            "XXXXXXXXQX50R  :X.XX.07");
  tarnel::SETTING_FILE_INFO info;
  std::vector<uint8_t> theirs(3088);
  ASSERT_TRUE(tarnel::ReadDatFile(path, info, theirs, true, tarnel::kFamilyDFileFormat));
  // Bytes 1023 and 3071 of the file may differ from the reader's, so the loop passes over them.
  // Byte 1023 must come out as 0 in the file, as checked after the loop.
  for (size_t i = 0; i < original.size(); ++i)
    if (i != 1023 && i != 3071) {
      ASSERT_EQ(theirs[i], original[i]) << i;
    }
  EXPECT_EQ(theirs[1023], 0);

  // The image is overwritten with 0xAA so that a match afterwards can only come from the write.
  // Clearing frames and events makes the indexes and last entries below count from the start of
  // that write.
  pty.Device([](sim::ReaderDevice& d) {
    std::fill(d.image.begin(), d.image.end(), 0xAA);
    d.frames.clear();
    d.events.clear();
    return 0;
  });
  ASSERT_EQ(pty.agent->UpdateScannerConfiguration(path), kOk);
  // Compared with what the file holds, not with the original image, because of the two bytes that
  // the file does not carry over unchanged.
  EXPECT_EQ(DeviceImage(pty), theirs);
  pty.Device([](sim::ReaderDevice& d) {
    // A record here has 42 digits: six in front, such as "02A000", then 32 for 16 data bytes, then
    // the four of the check. All 193 rows must have been sent.
    EXPECT_EQ(CheckRecords(d.frames, 42), 193);
    // Four frames come before SET, and the first record follows directly after it.
    EXPECT_EQ(d.frames[4], "SET");
    EXPECT_EQ(d.frames[5].substr(0, 6), "02A000");
    // Committed: no leave, no end of session after it.
    EXPECT_EQ(d.frames.back().substr(0, 3), "02A");
    // 'E' is the event of a commit, while 'D' is the one seen last when a session is ended without
    // one.
    EXPECT_EQ(d.events.back(), 'E');
    return 0;
  });
}

TEST(AdfTransfer, ReadIntoAFileAndWriteItBack) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  // 4240 bytes are a head of 144 and 4096 for the script, which is why the script is copied in at
  // offset 144.
  std::vector<uint8_t> block(4240, 0);
  block[0] = 1;
  block[2] = ',';
  block[4] = 0xA0;  // a double-byte separator, low byte first
  block[5] = 0x82;
  block[22] = 2;
  block[32] = 5;
  block[34] = 0x10;
  block[35] = 0x02;
  const std::string script = "[1]\"A\"";
  std::copy(script.begin(), script.end(), block.begin() + 144);
  pty.Device([&](sim::ReaderDevice& d) {
    d.adf = block;
    return 0;
  });
  const std::string path = plat::JoinPath(pty.folder.Path(), "reader.adf");
  ASSERT_EQ(pty.agent->GetAdfDatFromScanner(path), kOk);
  const plat::IniDocument doc = plat::IniDocument::Load(path);
  // ADFCount covers only the script part: 4096 / 16 = 256, though the whole block has 265 rows.
  EXPECT_EQ(doc.GetInt("PARAMETERS", "ADFCount", -1), 256);
  // Entries high byte first in the file.
  EXPECT_EQ(doc.GetString("PARAMETERS", "Data1"), "0100002C82A000000000000000000000");
  // Data3 holds bytes 32 to 47. The reader's 05 00 10 02 becomes 0005 0210, each two-byte entry
  // turned round.
  EXPECT_EQ(doc.GetString("PARAMETERS", "Data3"), "00050210000000000000000000000000");

  pty.Device([](sim::ReaderDevice& d) {
    // 0x77 appears nowhere in the block, so any byte the write leaves alone can be recognised
    // afterwards.
    std::fill(d.adf.begin(), d.adf.end(), 0x77);
    d.frames.clear();
    return 0;
  });
  ASSERT_EQ(pty.agent->UpdateScannerPellux(path), kOk);
  pty.Device([&](sim::ReaderDevice& d) {
    // 150 bytes in use round up to 10 rows of 16. The unused rest of the script area is not sent.
    EXPECT_EQ(CheckRecords(d.frames, 44), 10);  // 144 + 6 script bytes
    // The 10 rows end at byte 160, so bytes 150 to 159 arrive as zeros, and byte 160 must still
    // hold the fill value.
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + 160, d.adf.begin()));
    EXPECT_EQ(d.adf[160], 0x77);
    return 0;
  });
}

// One row of the table for failed configuration writes: a single change to an otherwise good
// setup, and the result code it must give.
struct FailureCase {
  const char* name;
  // Runs after a good file has been read from the reader. The path is passed by reference, so a
  // case can either spoil that file or point the write at another one.
  std::function<void(AgentOnPty&, std::string& path)> arrange;
  int code;
  // What the reader saw after the setting-mode command, if anything.
  std::function<void(sim::ReaderDevice&)> check;
};

// A configuration file for the reader, written as the agent writes it.
std::string ReaderFile(AgentOnPty& pty) {
  const std::string path = plat::JoinPath(pty.folder.Path(), "in.dat");
  // EXPECT is used because a fatal ASSERT can only stand in a function that returns void, and this
  // one returns the path.
  EXPECT_EQ(pty.agent->GetConfigDatFromScanner(path), kOk);
  // Forgets the traffic of this read, so that a test sees only the frames and events of the
  // transfer it goes on to make.
  pty.Device([](sim::ReaderDevice& d) {
    d.frames.clear();
    d.events.clear();
    return 0;
  });
  return path;
}

// Compares whole frames, so a "SETN" does not count as a "SET".
bool Sent(const sim::ReaderDevice& d, const std::string& frame) {
  return std::find(d.frames.begin(), d.frames.end(), frame) != d.frames.end();
}

TEST(ConfigTransfer, FailuresGiveTheirCodes) {
  // Wraps a change to the reader's faults as an arrange function. The change is captured by value
  // because the returned lambda is kept in the table and called long after fault has returned.
  const auto fault = [](auto set) {
    return [set](AgentOnPty& pty, std::string&) {
      pty.Device([&](sim::ReaderDevice& d) {
        set(d.faults);
        return 0;
      });
    };
  };
  const FailureCase cases[] = {
      {"missing file",
       [](AgentOnPty& pty, std::string& path) { path = pty.folder.Path() + "/none.dat"; }, 274,
       [](sim::ReaderDevice& d) { EXPECT_TRUE(d.frames.empty()); }},
      {"no link", [](AgentOnPty& pty, std::string&) { SetPortNumber(pty.agent->State(), 9); }, 787,
       nullptr},
      {"silent reader", fault([](sim::DeviceFaults& f) { f.silent = true; }), 788, nullptr},
      // Awake, but of a model the list does not know: setting mode is left and
      // the session ended.
      {"reader of no listed model",
       [](AgentOnPty& pty, std::string&) {
         pty.Device(
             [](sim::ReaderDevice& d) { return d.identity.version = "QX99R  :QX99RV1.20.07", 0; });
       },
       788,
       [](sim::ReaderDevice& d) {
         // The reader is turned down before setting mode is entered, yet SETN is still sent to
         // leave it.
         EXPECT_FALSE(Sent(d, "SET"));
         EXPECT_EQ(d.frames.back(), "SETN");
         EXPECT_EQ(d.events.back(), 'D');
       }},
      {"SET refused five times", fault([](sim::DeviceFaults& f) { f.nakSettingMode = 5; }), 1041,
       [](sim::ReaderDevice& d) { EXPECT_EQ(d.frames.back(), "SET"); }},
      {"record never acknowledged", fault([](sim::DeviceFaults& f) { f.silentBlocks = 5; }), 1042,
       [](sim::ReaderDevice& d) {
         // Once setting mode has been entered, a failing record is followed by SETN. In the case
         // above, where SET itself was refused, SET stays the last frame.
         EXPECT_EQ(d.frames.back(), "SETN");
         EXPECT_EQ(d.events.back(), 'D');
       }},
      {"WRITENG", fault([](sim::DeviceFaults& f) { f.writeNg = true; }), 1297,
       [](sim::ReaderDevice& d) { EXPECT_EQ(d.events.back(), 'E'); }},
      {"another model",
       [](AgentOnPty& pty, std::string& path) {
         // The stored Model must be scrambled here too, so that the file reads well and only the
         // model in it, QX40R in place of QX50R, is wrong.
         plat::WriteProfileString(path, "SCANNERINFO", "Model",
                                  tarnel::ScrambleModelText("XXXXXXXXQX40R  R:X.XX.07"));
       },
       789, [](sim::ReaderDevice& d) { EXPECT_FALSE(Sent(d, "SET")); }},
      // A file there whose Model cannot be read is refused, not missing.
      {"no Model",
       [](AgentOnPty&, std::string& path) {
         plat::IniDocument doc = plat::IniDocument::Load(path);
         doc.RemoveKey("SCANNERINFO", "Model");
         // A failed ASSERT leaves only this lambda, so the write after it would still run.
         ASSERT_TRUE(doc.Save(path));
       },
       786, [](sim::ReaderDevice& d) { EXPECT_FALSE(Sent(d, "SET")); }},
      {"empty Model",
       [](AgentOnPty&, std::string& path) {
         plat::WriteProfileString(path, "SCANNERINFO", "Model", "");
       },
       786, [](sim::ReaderDevice& d) { EXPECT_FALSE(Sent(d, "SET")); }},
      {"Model too long for a parameter version",
       [](AgentOnPty&, std::string& path) {
         // The text is 16 + 60 + 2 = 78 characters long, against 23 in the reader's own Model.
         plat::WriteProfileString(
             path, "SCANNERINFO", "Model",
             tarnel::ScrambleModelText("XXXXXXXXQX50R  :" + std::string(60, 'X') + "07"));
       },
       786, [](sim::ReaderDevice& d) { EXPECT_FALSE(Sent(d, "SET")); }},
      {"damaged file",
       [](AgentOnPty& pty, std::string& path) {
         // One row is cut down to a single byte while Count and the other rows stay good.
         plat::WriteProfileString(path, "PARAMETERS", "Data7", "00");
       },
       786, [](sim::ReaderDevice& d) { EXPECT_FALSE(Sent(d, "SET")); }},
  };
  // Each case gets a reader and agent of its own, so no fault, file or link state reaches the next
  // one.
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    // The file is read before the case is arranged, so the fault meets only the write.
    std::string path = ReaderFile(pty);
    c.arrange(pty, path);
    EXPECT_EQ(pty.agent->UpdateScannerConfiguration(path), c.code);
    // Every failure must close the link, whether it came before, during or after the records.
    EXPECT_FALSE(pty.agent->Link().IsOpen());
    if (c.check) {
      pty.Device([&](sim::ReaderDevice& d) {
        c.check(d);
        return 0;
      });
    }
  }
}

// A write that fails in the middle leaves setting mode: the reader keeps
// what it held and answers the next read and write.
TEST(ConfigTransfer, FailedWriteLeavesTheReaderAnswering) {
  const struct {
    const char* name;
    std::function<void(sim::DeviceFaults&)> fault;
  } cases[] = {
      {"record never acknowledged", [](sim::DeviceFaults& f) { f.silentBlocks = 5; }},
      {"record refused", [](sim::DeviceFaults& f) { f.nakBlocks = 5; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    const std::string path = ReaderFile(pty);
    const std::vector<uint8_t> held = DeviceImage(pty);
    pty.Device([&](sim::ReaderDevice& d) {
      // Five bad answers are enough to make the write give up. The fault is not reset by the test,
      // so the second write has to succeed with whatever is left of it.
      c.fault(d.faults);
      return 0;
    });
    EXPECT_EQ(pty.agent->UpdateScannerConfiguration(path), kConfigRecordFailed);
    EXPECT_EQ(DeviceImage(pty), held);
    EXPECT_EQ(pty.agent->GetConfigDatFromScanner(plat::JoinPath(pty.folder.Path(), "again.dat")),
              kOk);
    EXPECT_EQ(pty.agent->UpdateScannerConfiguration(path), kOk);
  }
}

TEST(ConfigTransfer, ReadFailuresLeaveFileAndImage) {
  // The image of 3200 bytes is 200 full rows of 16 against the 193 that fit, so its size is the
  // only thing wrong with it.
  struct Case {
    const char* name;
    std::function<void(sim::ReaderDevice&)> arrange;
    int code;
  } cases[] = {
      {"wrong check", [](sim::ReaderDevice& d) { d.faults.wrongParaCheck = true; }, 1138},
      {"length not a multiple of 32", [](sim::ReaderDevice& d) { d.faults.shortParaLength = true; },
       1138},
      {"longer than the image", [](sim::ReaderDevice& d) { d.image.resize(3200, 1); }, 1138},
      {"silent reader", [](sim::ReaderDevice& d) { d.faults.silent = true; }, 884},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    pty.Device([&](sim::ReaderDevice& d) {
      c.arrange(d);
      return 0;
    });
    const std::string path = plat::JoinPath(pty.folder.Path(), "out.dat");
    EXPECT_EQ(pty.agent->GetConfigDatFromScanner(path), c.code);
    EXPECT_FALSE(plat::FileExists(path));
    // A part of a rejected reply copied into the agent's image would show up here as a byte other
    // than zero.
    const auto image = pty.agent->ParamImage();
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](uint8_t b) { return b == 0; }));
  }
  // A setting file that cannot be written.
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  const std::string taken = plat::JoinPath(pty.folder.Path(), "taken");
  // Making a folder inside "taken" makes "taken" itself a folder, so no file can be put in its
  // place.
  plat::MakeFolders(plat::JoinPath(taken, "x"));
  EXPECT_EQ(pty.agent->GetConfigDatFromScanner(taken), 1139);
}

// A read into a file on a full disk or in a read-only folder: the code says
// the file was not written, and the folder holds what it held (a file of that
// name as it was, no empty, half or temporary file).
TEST(ConfigTransfer, AReadIntoAFileThatCannotBeWrittenIsTold) {
  using tarnel::testing::FailingFolder;
  using tarnel::testing::WriteFailure;
  const struct {
    const char* name;
    const char* file;
    int (*read)(Agent&, const std::string&);
    int code;
  } reads[] = {
      {"configuration", "out.dat",
       [](Agent& a, const std::string& p) { return a.GetConfigDatFromScanner(p); },
       kReadFileNotWritten},
      {"ADF script", "out.adf",
       [](Agent& a, const std::string& p) { return a.GetAdfDatFromScanner(p); },
       kAdfReadFileNotWritten},
  };
  // Two reads, two kinds of failure, and with or without an old file give eight runs.
  for (const auto& read : reads)
    for (const WriteFailure failure : {WriteFailure::FullDisk, WriteFailure::ReadOnlyFolder})
      for (const bool oldFile : {false, true}) {
        SCOPED_TRACE(std::string(read.name) + " into " + tarnel::testing::NameOf(failure) +
                     (oldFile ? ", over an old file" : ""));
        AgentOnPty pty;
        ASSERT_TRUE(pty.started);
        // A folder of its own keeps the failure, and the comparison of entries, away from whatever
        // else the fixture's folder holds.
        const std::string folder = plat::JoinPath(pty.folder.Path(), "out");
        const std::string path = plat::JoinPath(folder, read.file);
        ASSERT_TRUE(plat::MakeFolders(folder));
        if (oldFile) {
          ASSERT_TRUE(plat::WriteFileAtomically(path, "old good file"));
        }
        const std::vector<std::string> before = FolderEntries(folder);
        {
          // The failure lasts only for this block. Its object must be destroyed before the folder
          // is listed and before the last read, which has to succeed at the same path.
          const FailingFolder failing(failure, folder);
          // Without the failure really in place, the code expected from the read would prove
          // nothing.
          ASSERT_EQ(failing.Fault(), "");
          EXPECT_EQ(read.read(*pty.agent, path), read.code);
        }
        EXPECT_EQ(FolderEntries(folder), before);
        if (oldFile) {
          EXPECT_EQ(tarnel::testing::ReadFile(path), "old good file");
        }
        // The reader was left as it was: the next read goes through.
        EXPECT_EQ(read.read(*pty.agent, path), kOk);
      }
}

TEST(ConfigTransfer, StopInTheRecordLoopLeavesSettingModeWithoutCommit) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  const std::string path = ReaderFile(pty);
  // The progress lambda has no captures, so it reaches the agent and the counter through statics.
  // Both are set again below, so that a repeated run of the test starts afresh.
  static Agent* running = nullptr;
  static int calls = 0;
  running = pty.agent.get();
  calls = 0;
  pty.agent->State().progress = [](int, int) {
    if (++calls == 3) running->State().abort = 1;
  };
  EXPECT_EQ(pty.agent->UpdateScannerConfiguration(path), kStopped);
  pty.Device([](sim::ReaderDevice& d) {
    // The abort is raised in the third progress call, and the reader must have accepted three
    // records and no more.
    EXPECT_EQ(d.blocksAccepted, 3);
    EXPECT_EQ(d.frames.back(), "SETN");
    // Searches the whole event text, not just its end, as a commit at any point would be wrong
    // here.
    EXPECT_EQ(d.events.find('E'), std::string::npos);
    return 0;
  });
}

// RecordStep has no context argument, so it collects into this shared list. A test must clear the
// list before the transfer it wants to observe.
std::vector<std::pair<int, int>> g_steps;
void RecordStep(int done, int total) { g_steps.emplace_back(done, total); }

// The reads into a file report each of their steps once.
TEST(ConfigTransfer, ReadsReportEachStepOnce) {
  using Read = int (Agent::*)(const std::string&);
  const struct {
    const char* file;
    Read read;
  } reads[] = {{"read.dat", &Agent::GetConfigDatFromScanner},
               {"read.adf", &Agent::GetAdfDatFromScanner}};
  for (const auto& r : reads) {
    SCOPED_TRACE(r.file);
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    g_steps.clear();
    pty.agent->State().progress = &RecordStep;
    // The operator ->* needs the plain pointer from get(). The outer parentheses are needed
    // because a call binds tighter than ->*.
    EXPECT_EQ((pty.agent.get()->*r.read)(plat::JoinPath(pty.folder.Path(), r.file)), kOk);
    // A read has two steps, reported as a start at 0 and then one call after each. Comparing the
    // whole list also catches a step reported twice.
    EXPECT_EQ(g_steps, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
  }
}

TEST(ConfigTransfer, AutoReflectMarksTheImageNotTheFile) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  const std::string path = ReaderFile(pty);
  const std::string before = tarnel::testing::ReadFile(path);
  // Set only after the file has been read, so the mark can come from nothing but the write.
  pty.agent->State().autoReflect = 1;
  ASSERT_EQ(pty.agent->UpdateScannerConfiguration(path), kOk);
  EXPECT_EQ(tarnel::testing::ReadFile(path), before);
  const auto image = DeviceImage(pty);
  // 192 * 16 = 3072 is the start of the last of the 193 rows. The mark is the pair 00 40 there.
  EXPECT_EQ(image[192 * 16], 0x00);
  EXPECT_EQ(image[192 * 16 + 1], 0x40);
}

TEST(ConfigTransfer, TrafficLogMasksThePin) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  pty.Device([](sim::ReaderDevice& d) {
    // The eight characters fill bytes 469 to 476. Row 29 runs from 464 to 479, so the PIN lies
    // inside one record and is not split between two log lines.
    std::copy_n("PIN12345", 8, d.image.begin() + 469);
    return 0;
  });
  // Records in one write, so that a record is one log line.
  pty.agent->State().wholeWrite = 1;
  // Read after the PIN is in the image, so it passes over the link in the read and again in the
  // write.
  const std::string path = ReaderFile(pty);
  ASSERT_EQ(pty.agent->UpdateScannerConfiguration(path), kOk);
  const std::string log = pty.Log();
  // These digits are "PIN12345" in hex, two for each character. The log must show 16 asterisks in
  // their place.
  EXPECT_EQ(log.find("50494E3132333435"), std::string::npos);
  EXPECT_NE(log.find(std::string(16, '*')), std::string::npos);
  // Only the log is masked: the agent's own image keeps the real characters.
  EXPECT_EQ(pty.agent->ParamImage()[469], 'P');
}

// No settings library beside the agent: the read still writes its file.
TEST(ConfigTransfer, ConversionWithoutTheFamilyLibrary) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  const std::string path = plat::JoinPath(pty.folder.Path(), "r.dat");
  const std::string text = plat::JoinPath(pty.folder.Path(), "r.txt");
  // The code reports the failed conversion although the read before it worked, so the caller still
  // finds the setting file but no text file.
  EXPECT_EQ(pty.agent->GetScannerConfiguration(path, text), 1140);
  EXPECT_TRUE(plat::IsRegularFile(path));
  EXPECT_FALSE(plat::FileExists(text));
  EXPECT_EQ(pty.agent->ConvertConfigDatToTxt(path, text), kConvertNoLibrary);
  // The library is absent here too, yet the code is the one for the model: the file is examined
  // before the library is looked for.
  EXPECT_EQ(pty.agent->ConvertConfigDatToTxt(pty.folder.Path() + "/none.dat", text),
            kConvertNoModel);
}

// Where a failure has a counterpart among the configuration writes, its code is 16 higher: 274
// becomes 290, 1041 becomes 1057, 786 becomes 802.
TEST(AdfTransfer, FailuresGiveTheirCodes) {
  struct Case {
    const char* name;
    std::function<void(AgentOnPty&, std::string&)> arrange;
    int code;
  } cases[] = {
      {"missing file",
       [](AgentOnPty& pty, std::string& path) { path = pty.folder.Path() + "/none.adf"; }, 290},
      {"ADF mode refused",
       [](AgentOnPty& pty, std::string&) {
         pty.Device([](sim::ReaderDevice& d) { return d.faults.nakSettingMode = 5; });
       },
       1057},
      {"record never acknowledged",
       [](AgentOnPty& pty, std::string&) {
         pty.Device([](sim::ReaderDevice& d) { return d.faults.silentBlocks = 5; });
       },
       1058},
      {"WRITENG",
       [](AgentOnPty& pty, std::string&) {
         pty.Device([](sim::ReaderDevice& d) { return d.faults.writeNg = true; });
       },
       1313},
      {"another model",
       [](AgentOnPty& pty, std::string& path) {
         plat::WriteProfileString(path, "SCANNERINFO", "Model",
                                  tarnel::ScrambleModelText("XXXXXXXXQX40R  R:X.XX.07"));
       },
       805},
      {"no ADFCount",
       [](AgentOnPty&, std::string& path) {
         plat::IniDocument doc = plat::IniDocument::Load(path);
         doc.RemoveKey("PARAMETERS", "ADFCount");
         doc.Save(path);
       },
       802},
      {"unbalanced script",
       [](AgentOnPty&, std::string& path) {
         // Nine rows of 16 bytes make up the 144-byte head, so Data10 is the first row of script.
         // The digits spell "[[1]", with one bracket left open.
         plat::WriteProfileString(path, "PARAMETERS", "Data10", "5B5B315D");
       },
       802},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    // Gives the reader a short balanced script before the file is read, so that each case starts
    // from a file that would be accepted.
    pty.Device([](sim::ReaderDevice& d) {
      const std::string script = "[1]";
      std::copy(script.begin(), script.end(), d.adf.begin() + 144);
      return 0;
    });
    std::string path = plat::JoinPath(pty.folder.Path(), "in.adf");
    ASSERT_EQ(pty.agent->GetAdfDatFromScanner(path), kOk);
    c.arrange(pty, path);
    EXPECT_EQ(pty.agent->UpdateScannerPellux(path), c.code);
    EXPECT_FALSE(pty.agent->Link().IsOpen());
  }
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  pty.Device([](sim::ReaderDevice& d) { return d.faults.shortParaLength = true; });
  EXPECT_EQ(pty.agent->GetAdfDatFromScanner(pty.folder.Path() + "/x.adf"), 1170);
  pty.Device([](sim::ReaderDevice& d) {
    // The first fault is taken back, so only the size is wrong now: 4256 bytes, one row more than
    // the block has.
    d.faults.shortParaLength = false;
    d.adf.resize(4240 + 16);
    return 0;
  });
  EXPECT_EQ(pty.agent->GetAdfDatFromScanner(pty.folder.Path() + "/x.adf"), 1170);
  // Neither of the two refused reads may have created the file.
  EXPECT_FALSE(plat::FileExists(pty.folder.Path() + "/x.adf"));
}

// A read whose file cannot be written (its path is a folder) gives the code
// of its own kind of read, closes the link and leaves the reader answering.
TEST(ReadTransfer, AFileThatCannotBeWrittenGivesTheReadsOwnCode) {
  // The two codes are 1139 and 1171. The read that also makes a text gives 1139 and not its
  // conversion code 1140, since it fails before it has a file to convert.
  const struct {
    const char* name;
    std::function<int(Agent&, const std::string&)> read;
    int code;
  } cases[] = {
      {"configuration", [](Agent& a, const std::string& p) { return a.GetConfigDatFromScanner(p); },
       0x473},
      {"configuration with its text",
       [](Agent& a, const std::string& p) { return a.GetScannerConfiguration(p, p + ".txt"); },
       0x473},
      {"ADF script", [](Agent& a, const std::string& p) { return a.GetAdfDatFromScanner(p); },
       0x493},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    const std::string taken = plat::JoinPath(pty.folder.Path(), "taken");
    plat::MakeFolders(plat::JoinPath(taken, "x"));
    EXPECT_EQ(c.read(*pty.agent, taken), c.code);
    EXPECT_FALSE(pty.agent->Link().IsOpen());
    // Reads into a different path, as "taken" is still a folder.
    EXPECT_EQ(pty.agent->GetConfigDatFromScanner(plat::JoinPath(pty.folder.Path(), "next.dat")),
              kOk);
  }
}

}  // namespace
}  // namespace voskel::testing
