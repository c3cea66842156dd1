// A user's send-and-read loop on a loaded machine, per reader family: 100
// cycles of "Update set data" and "Load set data" against the simulated
// reader of one model, every processor kept busy, and the reader stalled now
// and then in the middle of a command. A command stalled for longer than the
// tool waits for a reader may fail; every other command goes through, and so
// does every command that starts after the reader is resumed. Each command
// leaves a line (cycle, command, time) and has a bound of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "settings/link/protocol/control_bytes.h"
#include "tests/reader_sim/cpu_hog.h"
#include "tests/settings/link/protocol/model_pty_rig.h"

namespace sim {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kCycles = 100;
// Longer than the paced clock waits for a reader that is behind: the
// command's waits then run out while the reader is stalled.
constexpr auto kLongStall = 2500ms;
constexpr auto kShortStall = 300ms;
// The hog never outlives a soak that hangs.
constexpr auto kHogLimit = 180s;
// A command that has not ended by then stands still: far past a command's
// time on a loaded machine (about a second), stall included.
constexpr auto kCommandBound = 60s;

// What the device has seen when a cycle starts; a stall point looks at what
// came since.
struct Seen {
  size_t frames = 0;
  size_t events = 0;
  int blocks = 0;
};

bool FrameSince(const ReaderDevice& d, const Seen& seen, std::string_view text) {
  return d.frames.size() > seen.frames && d.frames.back() == text;
}
bool EventSince(const ReaderDevice& d, const Seen& seen, char event) {
  return d.events.size() > seen.events && d.events.back() == event;
}

// Where a stall strikes: in the cycle's send or its read, once the reader
// took the bytes `strikes` looks for, and for how long.
struct Stall {
  const char* where;
  bool inRead;
  bool (*strikes)(const ReaderDevice& d, const Seen& seen);
  std::chrono::milliseconds length;
};

const Stall kStalls[] = {
    {"at the wake-up of a send", false,
     [](const ReaderDevice& d, const Seen& s) { return EventSince(d, s, 'S'); }, kLongStall},
    {"at SET", false,
     [](const ReaderDevice& d, const Seen& s) { return FrameSince(d, s, tarnel::kCmdSet); },
     kShortStall},
    {"amid the blocks", false,
     [](const ReaderDevice& d, const Seen& s) { return d.blocksAccepted >= s.blocks + 10; },
     kLongStall},
    {"at the commit", false,
     [](const ReaderDevice& d, const Seen& s) { return EventSince(d, s, 'E'); }, kLongStall},
    {"at PARA", true,
     [](const ReaderDevice& d, const Seen& s) { return FrameSince(d, s, tarnel::kCmdPara); },
     kLongStall},
    {"at SETN", true,
     [](const ReaderDevice& d, const Seen& s) { return FrameSince(d, s, tarnel::kCmdSetn); },
     kShortStall},
};
// The cycles a stall strikes in, one per row of kStalls.
constexpr int kStallCycles[] = {7, 21, 36, 52, 68, 84};
static_assert(std::size(kStallCycles) == std::size(kStalls));

// The reader's last steps, for a report.
std::string LastSteps(PtyReader& reader) {
  return reader.WithDevice([](ReaderDevice& d) {
    std::string last =
        " [" + d.events.substr(d.events.size() - std::min<size_t>(d.events.size(), 12));
    for (size_t i = d.frames.size() - std::min<size_t>(d.frames.size(), 6); i < d.frames.size();
         ++i)
      last += " " + d.frames[i].substr(0, 16);
    return last + "]";
  });
}

// Gives every command its own bound: one that stands still past it is told
// with where it stands, and ends the program, rather than the test's
// time-out ending it without a word.
class CommandBound {
 public:
  explicit CommandBound(std::function<std::string()> trace)
      : trace_(std::move(trace)), watcher_([this] { Watch(); }) {}
  ~CommandBound() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    changed_.notify_all();
    watcher_.join();
  }
  void Arm(std::string what) {
    {
      std::lock_guard lock(mutex_);
      what_ = std::move(what);
      deadline_ = Steady::now() + kCommandBound;
    }
    changed_.notify_all();
  }
  void Disarm() {
    std::lock_guard lock(mutex_);
    deadline_.reset();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
      if (!deadline_) {
        changed_.wait(lock);
        continue;
      }
      if (changed_.wait_until(lock, *deadline_) != std::cv_status::timeout || !deadline_ ||
          Steady::now() < *deadline_)
        continue;
      std::printf("[ soak ] %s has not ended after %lld s; it stands still\n", what_.c_str(),
                  static_cast<long long>(kCommandBound.count()));
      std::fflush(stdout);
      std::printf("[ soak ] the reader's last steps:%s\n", trace_().c_str());
      std::fflush(stdout);
      std::_Exit(1);
    }
  }
  std::function<std::string()> trace_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string what_;
  std::optional<Steady::time_point> deadline_;
  bool quit_ = false;
  std::thread watcher_;
};

class TransferSoak : public ::testing::TestWithParam<const char*> {};

TEST_P(TransferSoak, EveryCommandAfterAStallGoesThrough) {
  const auto started = Steady::now();
  // The clock waits for a reader the machine keeps off the processor and
  // for bytes on their way, so its steps can be long.
  ModelPtyRig rig(GetParam(), 25);
  ASSERT_EQ(rig.Error(), "");
  PtyReader& reader = rig.reader;
  const std::vector<uint8_t>& sent = rig.record.image;
  const size_t sentLength = static_cast<size_t>(rig.record.lineCount) * 16;
  ASSERT_GT(sentLength, 0u);

  // Half the processors busy for each family, so that the three families
  // side by side load the machine past its processors.
  CpuHog hog(std::max(2u, std::thread::hardware_concurrency() / 2), kHogLimit);
  std::vector<std::string> failures;  // of commands no long stall explains
  int stalledFailures = 0;
  CommandBound bound([&] { return LastSteps(reader); });

  // Runs one command; with `stall`, the reader stalls where it says and is
  // resumed after its length. True when the command went through. Each
  // command leaves a line: where a run stops shows in the last one.
  auto run = [&](const char* name, int cycle, const Stall* stall,
                 const std::function<tarnel::Status()>& command) {
    const std::string where =
        std::string(GetParam()) + " cycle " + std::to_string(cycle) + " " + name;
    bound.Arm(where);
    const auto commandStarted = Steady::now();
    rig.messages.shown.clear();
    std::thread resumer;
    std::atomic<bool> ended{false};
    if (stall) {
      const Seen seen = reader.WithDevice([](ReaderDevice& d) {
        return Seen{d.frames.size(), d.events.size(), d.blocksAccepted};
      });
      reader.StallWhen([stall, seen](const ReaderDevice& d) { return stall->strikes(d, seen); });
      // A command that ends before the stall's point is not waited for; one
      // that is slow to reach it is (a stall that struck after the resumer
      // gave up would hold the reader for good). The command's bound ends a
      // command that never comes back.
      resumer = std::thread([&reader, &ended, stall] {
        while (!reader.WaitFor([&] { return reader.Stalled() || ended; }, 1000)) {
        }
        if (reader.Stalled()) std::this_thread::sleep_for(stall->length);
        reader.Stall(false);
      });
    }
    const tarnel::Status status = command();
    if (stall) {
      // No stall starts from here on; one that struck runs its length.
      reader.StallWhen(nullptr);
      ended = true;
      resumer.join();
      // What the reader took in meanwhile is answered, and its answers have
      // reached the tool's side, before the next command.
      reader.WaitFor([&] { return rig.LineQuiet(); }, kDeviceWaitMs);
    }
    bound.Disarm();
    const double seconds = std::chrono::duration<double>(Steady::now() - commandStarted).count();
    // Only a stall longer than the clock waits for a reader may fail its
    // command; a short one is waited out.
    const bool excused = stall && stall->length >= kLongStall;
    std::printf("[ soak ] %s at %.1f s: %.2f s, %s%s%s\n", where.c_str(),
                std::chrono::duration<double>(commandStarted - started).count(), seconds,
                status    ? "through"
                : excused ? "failed (excused)"
                          : "FAILED",
                stall ? ", stalled " : "", stall ? stall->where : "");
    std::fflush(stdout);
    if (status) return true;
    const std::string what = where + ":" + rig.Texts() + LastSteps(reader);
    if (excused)
      ++stalledFailures;
    else
      failures.push_back(what);
    return false;
  };

  for (int cycle = 0; cycle < kCycles; ++cycle) {
    const Stall* stall = nullptr;
    for (size_t i = 0; i < std::size(kStallCycles); ++i)
      if (kStallCycles[i] == cycle) stall = &kStalls[i];
    // The reader holds something else before each send, so that a send shows.
    reader.WithDevice([&](ReaderDevice& d) {
      for (size_t i = 0; i < d.image.size(); i += 97) d.image[i] ^= 0x5A;
      return 0;
    });
    if (run("Update set data", cycle, stall && !stall->inRead ? stall : nullptr,
            [&] { return rig.Send(); })) {
      const bool written = reader.WithDevice([&](ReaderDevice& d) {
        return d.image.size() >= sentLength &&
               std::equal(sent.begin(), sent.begin() + sentLength, d.image.begin());
      });
      EXPECT_TRUE(written) << "cycle " << cycle << ": the reader does not hold what was sent";
    }
    std::vector<uint8_t> image;
    if (run("Load set data", cycle, stall && stall->inRead ? stall : nullptr,
            [&] { return rig.Read(image); })) {
      const bool same = reader.WithDevice([&](ReaderDevice& d) {
        return image.size() >= d.image.size() &&
               std::equal(d.image.begin(), d.image.end(), image.begin());
      });
      EXPECT_TRUE(same) << "cycle " << cycle << ": the image read is not the reader's";
    }
    EXPECT_FALSE(rig.comm.IsPortOpen()) << "cycle " << cycle << " left the port open";
  }
  hog.Stop();

  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
  // The long stalls make their commands fail: the soak does test recovery.
  EXPECT_GT(stalledFailures, 0);
  EXPECT_GT(hog.Rounds(), 0u);
  std::printf("[ soak ] %s: %d cycles, %d stalled commands failed, %.1f s\n", GetParam(), kCycles,
              stalledFailures, std::chrono::duration<double>(Steady::now() - started).count());
}

// One model of each family, on the link of the field report (USB).
INSTANTIATE_TEST_SUITE_P(Families, TransferSoak,
                         ::testing::Values("NVR45U07", "LM52U10", "SQB12U07"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace sim
