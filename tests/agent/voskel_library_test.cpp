#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/pty_reader.h"

extern char** environ;

namespace {

using tarnel::testing::ReadFile;
using tarnel::testing::TempFolder;

// Runs `argv` with its output into `outPath`; the exit code or -1.
int RunProgram(const std::vector<std::string>& argv, const std::string& outPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A C program loads the library from a folder of its own, where the
// library's configuration maps COM3 to the simulated reader; the model list
// is the shipped one beside the program.
TEST(VoskelLibrary, PlainProgramResolvesTheExportsAndIdentifiesAReader) {
  TempFolder folder;
  const std::string library = plat::JoinPath(folder.Path(), "Voskel.so");
  std::filesystem::copy_file(VOSKEL_LIBRARY, library);
  sim::PtyReader reader;
  reader.WithDevice([](sim::ReaderDevice& d) {
    d.identity = sim::IdentityOfRow("KP2DCPU1010", "KP2DOPT2010", "NVR41R :NV41R08");
    return 0;
  });
  ASSERT_TRUE(reader.StartDevice());
  plat::WriteFileAtomically(plat::JoinPath(folder.Path(), "Voskel.ini"),
                            "[PORTS]\nCOM3=" + reader.PortPath() + "\n");
  const std::string out = plat::JoinPath(folder.Path(), "out.txt");
  ASSERT_EQ(RunProgram({VOSKEL_PROBE, library}, out), 0) << ReadFile(out);
  EXPECT_EQ(ReadFile(out),
            "refused 257 257 257\n"
            "info 0 345678|KP2DCPU1010|NVR41  |1.20\n"
            "too long 257 257 257\n"
            "unmapped 851\n");
  reader.StopDevice();
}

// A host that calls the reader over the default USB-HID link (no reader
// there) and then exits: the library's exit leaves the host its status and
// the output it had not flushed yet.
TEST(VoskelLibrary, HostExitsCleanlyAfterAReaderCall) {
  TempFolder folder;
  const std::string library = plat::JoinPath(folder.Path(), "Voskel.so");
  std::filesystem::copy_file(VOSKEL_LIBRARY, library);
  plat::WriteFileAtomically(plat::JoinPath(folder.Path(), "Voskel.ini"),
                            "[HID]\nVENDOR=FFFF\nPRODUCT=FFFE\n");
  const std::string written = plat::JoinPath(folder.Path(), "host.txt");
  const std::string out = plat::JoinPath(folder.Path(), "out.txt");
  EXPECT_EQ(RunProgram({VOSKEL_PROBE, library, "exit", written}, out), 0) << ReadFile(out);
  EXPECT_EQ(ReadFile(written), "info 851\nversion 0\ndone\n");
}

TEST(VoskelLibrary, DynamicSymbolsArePlainCNames) {
  if (!plat::IsRegularFile("/usr/bin/nm")) GTEST_SKIP() << "no nm";
  TempFolder folder;
  const std::string out = plat::JoinPath(folder.Path(), "symbols.txt");
  ASSERT_EQ(RunProgram({"/usr/bin/nm", "-D", "--defined-only", VOSKEL_LIBRARY}, out), 0);
  const std::string symbols = ReadFile(out);
  std::istringstream lines(symbols);
  std::string line;
  int count = 0;
  for (; std::getline(lines, line); ++count) {
    const std::string name = line.substr(line.rfind(' ') + 1);
    EXPECT_TRUE(std::regex_match(name, std::regex("[A-Za-z][A-Za-z0-9_]*"))) << name;
    EXPECT_EQ(name.rfind("_Z", 0), std::string::npos) << name;
  }
  EXPECT_EQ(count, 32) << symbols;
}

}  // namespace
