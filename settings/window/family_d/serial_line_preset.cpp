/*
 * Turns the identified reader's line settings into list positions and preselects them on the
 * serial page. A value that is unknown or that the model does not offer becomes -1.
 */
#include "settings/window/family_d/serial_line_preset.h"

#include <string_view>
#include <vector>

#include "settings/core/record/settings_record.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/window/family_window.h"

namespace tarnel {
namespace {

// A digit of the reader's line text, or -1.
int DigitAt(std::string_view text, size_t at) {
  return at < text.size() && text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : -1;
}

}  // namespace

void PresetSerialLine(FamilyWindow& window, const COMM_DATA& line, const std::string& identCode2) {
  const auto& s = window.CurrentSettings().Serial;
  int baud = line.baudIndex == 0xFF ? -1 : line.baudIndex;
  int dataBits = line.dataBitsIndex, parity = line.parityIndex, stop = line.stopBitsIndex;
  const size_t colon = identCode2.find(':');
  if (s.avail232ccninfo == 1) {
    // Five digits must follow the colon, otherwise the values from the line record stay. ":05120"
    // gives baud 5, data bits 1, parity 2 turned into 1, and stop 0.
    if (colon != std::string::npos && identCode2.size() >= colon + 6) {
      const int tens = DigitAt(identCode2, colon + 1), ones = DigitAt(identCode2, colon + 2);
      baud = tens < 0 || ones < 0 ? -1 : tens * 10 + ones;
      dataBits = DigitAt(identCode2, colon + 3);
      parity = DigitAt(identCode2, colon + 4);
      parity = parity == 2 ? 1 : parity == 4 ? 2 : parity;
      stop = DigitAt(identCode2, colon + 5);
    } else {
      stop = -1;
    }
  } else {
    stop = -1;
  }
  // The index moves down past the low rates the model lacks: with 4800 offered but not 2400, baud
  // 5 becomes 3. An unknown baud stays -1.
  if (baud >= 0)
    baud -= s.avail4800bps != 1 ? 3 : s.avail2400bps != 1 ? 2 : s.avail1200bps == 1 ? 0 : 1;
  FramePage* page = window.OwnPage(PageId::Serial);
  // Without a built page there are no controls to preset, and the values are dropped.
  if (!page) return;
  auto offered = [](bool on, int index) { return on ? index : -1; };
  page->PreselectLine({offered(s.availBps == 1, baud), offered(s.availDatabit == 1, dataBits),
                       offered(s.availParity == 1, parity), offered(s.availStopbit == 1, stop)});
}

}  // namespace tarnel
