#pragma once
// Helpers shared by the link tests: a fresh folder, reading a file, and
// waiting (real time, bounded) for bytes to cross a pseudo-terminal.
#include <dirent.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace tarnel::testing {

// A fresh folder removed with everything in it when the test ends.
class TempFolder : public quorell_test::TempFolder {
 public:
  TempFolder() : quorell_test::TempFolder("tarnel-link") {}
};

inline std::string ReadFile(const std::string& path) {
  std::string text;
  plat::ReadWholeFile(path, text);
  return text;
}

// A wait for what must come: a quiet machine is done at once, the limit is
// a loaded one's.
inline bool Eventually(const std::function<bool()>& pred, int ms = 30000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!pred()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Lets bytes written on one side settle in the other side's queue.
inline void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

// Waits until the pseudo-terminal has handed `bytes` to the link's side (the
// line discipline moves them in the background, later on a loaded machine).
template <typename Link>
void SettleQueued(const Link& link, int bytes) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (link.QueuedInput() < bytes && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

inline int OpenDescriptorCount() {
  int count = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

}  // namespace tarnel::testing
