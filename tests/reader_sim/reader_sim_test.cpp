#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/reader_sim/child_process.h"
#include "tests/reader_sim/paced_relay.h"
#include "tests/reader_sim/sim_reader.h"

namespace sim {
namespace {

// Reads what the device sent until `want` bytes came; the limit is a loaded
// machine's, a quiet one is done at once.
std::string ReadFrom(int fd, size_t want) {
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeviceWaitMs);
  while (got.size() < want && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10) <= 0) continue;
    char buffer[256];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

TEST(SimReaderTest, AnswersItsScriptAndNamedFaults) {
  SimReader reader;
  ASSERT_TRUE(reader.Start());
  reader.SetScript(
      {Answer("PING", "PONG"), Misbehave("ask", Fault::Nak), Misbehave("bye", Fault::CutLine)});
  int fd = ::open(reader.PortPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "PI", 2), 2);
  ASSERT_EQ(::write(fd, "NG", 2), 2);  // an expectation may span reads
  EXPECT_EQ(ReadFrom(fd, 4), "PONG");
  ASSERT_EQ(::write(fd, "ask", 3), 3);
  EXPECT_EQ(ReadFrom(fd, 1), "\x15");
  ASSERT_EQ(::write(fd, "bye", 3), 3);
  EXPECT_TRUE(reader.WaitFor([&] { return reader.StepsDone() == 3; }, kDeviceWaitMs));
  EXPECT_EQ(reader.Received(), "PINGaskbye");
  ::close(fd);
}

// Bytes cross a pseudo-terminal through a kernel worker, which a loaded
// machine may hold back: the device counts as behind while the tool's bytes
// are on their way to it, and what it wrote is on the tool's side when its
// write returns. Fresh lines, since one whose bytes happen to land at once
// shows nothing.
TEST(SimReaderTest, BytesOnTheirWayAcrossTheLineCount) {
  for (int i = 0; i < 10; ++i) {
    SimReader reader;
    reader.Stall(true);  // only the line holds the tool's bytes
    ASSERT_TRUE(reader.Start());
    int fd = ::open(reader.PortPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "ask", 3), 3);
    EXPECT_TRUE(reader.Behind()) << i;
    reader.SendNow("answer");
    int queued = 0;
    EXPECT_EQ(::ioctl(fd, FIONREAD, &queued), 0);
    EXPECT_EQ(queued, 6) << i;
    ::close(fd);
  }
}

TEST(SimReaderTest, FaultNamesRoundTrip) {
  for (Fault f : {Fault::None, Fault::Silence, Fault::Nak, Fault::Garbage, Fault::CutLine})
    EXPECT_EQ(ParseFault(FaultName(f)), f);
  EXPECT_FALSE(ParseFault("explode"));
}

TEST(PacedRelayTest, CarriesBytesBothWaysAtItsRate) {
  PacedRelay relay(20000, 2);
  ASSERT_TRUE(relay.Start());
  int side = ::open(relay.SidePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  int peer = ::open(relay.PeerPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(side, 0);
  ASSERT_GE(peer, 0);
  const std::string block(2000, 'b');
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(::write(side, block.data(), block.size()), 2000);
  EXPECT_EQ(ReadFrom(peer, 2000), block);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  EXPECT_GE(ms, 80);  // 2,000 bytes at 20,000 bytes/s
  ASSERT_EQ(::write(peer, "back", 4), 4);
  EXPECT_EQ(ReadFrom(side, 4), "back");
  ::close(side);
  ::close(peer);
}

TEST(ReaderSimProgramTest, PrintsItsPortPath) {
  int in[2], out[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(out), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::close(in[1]);
    ::close(out[0]);
    const char* bin = getenv("QUORELL_BIN_DIR");
    std::string path = std::string(bin ? bin : ".") + "/reader_sim";
    ::execl(path.c_str(), "reader_sim", "--on", "41=42", nullptr);
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  char line[256] = {};
  FILE* f = ::fdopen(out[0], "r");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  std::string port(line);
  port.erase(port.find_last_not_of("\r\n") + 1);
  EXPECT_EQ(port.rfind("/dev/pts/", 0), 0u) << port;
  int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "A", 1), 1);
  EXPECT_EQ(ReadFrom(fd, 1), "B");
  ::close(fd);
  ::close(in[1]);  // end of stdin ends the program
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::fclose(f);
}

}  // namespace
}  // namespace sim
