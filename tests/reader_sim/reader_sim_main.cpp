// The simulated reader on its own: prints the pseudo-terminal path the tool
// can open as its port and answers from a script until stdin closes.
//   reader_sim [--line "38400 8N1"] [--on HEX=HEX]... [--fault HEX=NAME]...
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/reader_sim/sim_reader.h"

namespace {

// Turns the command line into line settings and one script, with --on and --fault steps kept in
// the order given, and hands both to a SimReader. All options are parsed before the reader starts,
// so a bad one exits with 2 before any port path is printed. After that the main thread only waits
// on stdin.
bool FromHex(const std::string& hex, std::string& out) {
  if (hex.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned v = 0;
    if (std::sscanf(hex.substr(i, 2).c_str(), "%2x", &v) != 1) return false;
    out += static_cast<char>(v);
  }
  return true;
}

bool ParseLine(const std::string& text, sim::LineSettings& line) {
  char parity = 0;
  // "38400 8N1" splits into 38400, 8, 'N' and 1; the one-digit widths keep "8N1" from needing
  // spaces.
  if (std::sscanf(text.c_str(), "%d %1d%c%1d", &line.baud, &line.dataBits, &parity,
                  &line.stopBits) != 4)
    return false;
  line.parity = parity;
  return parity == 'N' || parity == 'E' || parity == 'O';
}

int Usage() {
  std::fprintf(stderr,
               "usage: reader_sim [--line \"38400 8N1\"] [--on EXPECTHEX=REPLYHEX]... "
               "[--fault EXPECTHEX=silence|nak|garbage|cut-line]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  sim::LineSettings line;
  std::vector<sim::Step> steps;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, so a lone last argument is an error.
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    size_t eq = value.find('=');
    if (arg == "--line") {
      if (!ParseLine(value, line)) return Usage();
    } else if ((arg == "--on" || arg == "--fault") && eq != std::string::npos) {
      std::string expect, reply;
      if (!FromHex(value.substr(0, eq), expect)) return Usage();
      if (arg == "--on") {
        // 41=42 answers "A" with "B"; nothing after the '=' gives an empty reply.
        if (!FromHex(value.substr(eq + 1), reply)) return Usage();
        steps.push_back(sim::Answer(expect, reply));
      } else {
        auto fault = sim::ParseFault(value.substr(eq + 1));
        if (!fault) return Usage();
        steps.push_back(sim::Misbehave(expect, *fault));
      }
    } else {
      return Usage();
    }
  }
  sim::SimReader reader(line);
  if (!reader.Start()) {
    std::fprintf(stderr, "reader_sim: cannot create a pseudo-terminal\n");
    return 1;
  }
  // Set before the path is printed, so whoever reads the path finds the script in place.
  reader.SetScript(std::move(steps));
  std::printf("%s\n", reader.PortPath().c_str());
  // Stdout into a pipe is block-buffered: without the flush a parent would wait for the path while
  // this program waits on stdin.
  std::fflush(stdout);
  char c;
  while (::read(0, &c, 1) > 0) {
  }
  return 0;
}
