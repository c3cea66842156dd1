#pragma once
// The four lines of the reader-information dialog, built from what
// identification (or the charger's replies) reported.
#include <string>
#include <string_view>

namespace tarnel {

struct ScannerInfo {
  std::string productName;
  std::string paramVersion;  // "<model>:<spec><firmware>.<parameter version>"
  std::string serial;
};

// UTF-8 text: the labels in the window's language, the reported values
// (CP932 bytes) converted.
std::string BuildScannerInfoText(const ScannerInfo& row);
// Appends a line break and `line` (CP932 bytes, converted).
void AppendInfoLine(std::string& infoText, std::string_view line);

}  // namespace tarnel
