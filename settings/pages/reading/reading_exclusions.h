#pragma once
// Settings of several reading pages that exclude each other: point
// scanning, bar-code reader mode and multi-line bar-code reading. Any
// non-zero point-scanning value ("Mode 1" or "Mode 2") counts as on.
#include <vector>

#include "settings/pages/framework/bindings/cross_page.h"

namespace tarnel::exclusions {

inline bool PointScanning(const SETTINGS& s) {
  return s.MarkerPos.availRead && s.MarkerPos.mode != 0;
}
inline bool MultiLine(const SETTINGS& s) { return s.Stacked.availRead && s.Stacked.enabled == 1; }
inline bool ReaderMode(const SETTINGS& s) {
  return s.BarCodeRdrMode.availRead && s.BarCodeRdrMode.read == 1;
}

// Switching point scanning on: the marker must show, and bar-code reader
// mode goes off.
inline std::vector<CrossRule> PointScanningOn() {
  return {{[](const SETTINGS& s) { return s.Blv.availMarker && s.Blv.marker == 0; }, 12166,
           [](SETTINGS& s) { s.Blv.marker = 1; }},
          {ReaderMode, 10535, [](SETTINGS& s) { s.BarCodeRdrMode.read = 0; }}};
}

// Switching bar-code reader mode on: multi-line reading and point scanning
// go off, with one warning naming what went.
inline std::vector<CrossRule> ReaderModeOn() {
  return {{[](const SETTINGS& s) { return PointScanning(s) && MultiLine(s); }, 11847,
           [](SETTINGS& s) {
             s.Stacked.enabled = 0;
             s.MarkerPos.mode = 0;
           }},
          {MultiLine, 11846, [](SETTINGS& s) { s.Stacked.enabled = 0; }},
          {PointScanning, 10534, [](SETTINGS& s) { s.MarkerPos.mode = 0; }}};
}

// Switching multi-line reading on: bar-code reader mode goes off.
inline std::vector<CrossRule> MultiLineOn() {
  return {{ReaderMode, 10535, [](SETTINGS& s) { s.BarCodeRdrMode.read = 0; }}};
}

}  // namespace tarnel::exclusions
