// Writes the reply fuzzers' seeds recorded from the simulated reader:
//   reader_reply_seeds FOLDER  ->  FOLDER/<fuzzer>/sim-<name>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/settings/link/protocol/reply_recorder.h"

// Returns 2 for wrong usage and 1 at the first file that fails; files written before it stay.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reader_reply_seeds FOLDER\n");
    return 2;
  }
  namespace fs = std::filesystem;
  for (const sim::Seed& seed : sim::ReplySeeds()) {
    const fs::path folder = fs::path(argv[1]) / seed.fuzzer;
    std::error_code ec;
    // The error code is not examined: if the folder could not be made, opening the file fails and
    // the stream check below reports it.
    fs::create_directories(folder, ec);
    std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
    out << seed.bytes;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (folder / seed.name).c_str());
      return 1;
    }
  }
  return 0;
}
