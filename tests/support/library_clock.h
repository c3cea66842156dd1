#pragma once
// A settings library loaded as the launcher loads it brings its own copy of
// the platform code: its clock reads the standard steady clock, and no test
// can hand it another. A program that links library_clock.cpp answers that
// reading itself for the whole process: a call from inside the library the
// test names gets the test's clock, every other caller the real one.
#include <cstdint>

#include "platform/window_services.h"

namespace tarnel::testing {

class LibraryOnClock {
 public:
  // `inLibrary`: any address inside the loaded library (one of its symbols).
  LibraryOnClock(const void* inLibrary, plat::IClock& clock);
  ~LibraryOnClock();
  LibraryOnClock(const LibraryOnClock&) = delete;
  LibraryOnClock& operator=(const LibraryOnClock&) = delete;

  // True once the library's code was found in the process.
  bool Found() const { return found_; }
  // Readings the library took from the test's clock so far.
  static uint64_t Readings();

 private:
  bool found_ = false;
};

}  // namespace tarnel::testing
