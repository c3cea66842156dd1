#pragma once
// The simulated reader's command layer on a terminal someone else opened
// (the far end of a paced relay): it answers on its own thread.
#include <atomic>
#include <string>
#include <thread>

#include "tests/settings/link/protocol/reader_device.h"

namespace sim {

class FarReader {
 public:
  // `device` is set up before the thread starts so the first bytes see it.
  explicit FarReader(const std::string& path, ReaderDevice device = ReaderDevice{});
  ~FarReader();
  FarReader(const FarReader&) = delete;
  FarReader& operator=(const FarReader&) = delete;

  bool Ok() const { return fd_ >= 0; }
  // True from the moment it takes bytes off its terminal until its answer to
  // them is written: a clock that follows it holds meanwhile.
  bool Busy() const { return busy_; }
  // Only between exchanges: the thread reads it while bytes come in.
  ReaderDevice device;

 private:
  void Run();
  int fd_ = -1;
  std::atomic<bool> running_{true};
  std::atomic<bool> busy_{false};
  std::thread thread_;
};

}  // namespace sim
