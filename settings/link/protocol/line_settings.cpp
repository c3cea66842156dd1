/*
 * Builds the lists of line settings to try, one entry per combination, with parity changing
 * fastest and baud slowest.
 */
#include "settings/link/protocol/line_settings.h"

namespace tarnel {

LineSetting WorkingLine() { return {"38400", "8", "1", "NONE"}; }

std::vector<LineSetting> SyncSearchOrder(std::string_view launchBaud) {
  std::vector<std::string> bauds;
  const bool known = IndexOfText(kBaudSearchOrder, launchBaud) >= 0;
  // The front entry is thus one of the search texts whatever the caller passes, and the loop below
  // drops its duplicate: 8 bauds remain, giving 8 x 2 x 2 x 3 = 96 settings.
  bauds.emplace_back(known ? std::string(launchBaud) : std::string("38400"));
  for (const char* b : kBaudSearchOrder)
    if (bauds.front() != b) bauds.emplace_back(b);
  std::vector<LineSetting> order;
  for (const auto& baud : bauds)
    for (const char* data : {"7", "8"})
      for (const char* stop : {"1", "2"})
        for (const char* parity : {"NONE", "EVEN", "ODD"})
          order.push_back({baud, data, stop, parity});
  return order;
}

// Gives twelve settings at one baud, whose text is taken as given and not checked against the
// search list.
std::vector<LineSetting> DetectSearchOrder(std::string_view baud) {
  std::vector<LineSetting> order;
  for (const char* data : {"7", "8"})
    for (const char* stop : {"2", "1"})
      for (const char* parity : {"NONE", "ODD", "EVEN"})
        order.push_back({std::string(baud), data, stop, parity});
  return order;
}

}  // namespace tarnel
