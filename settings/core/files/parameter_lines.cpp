#include "settings/core/files/parameter_lines.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "settings/core/files/setting_file_text.h"

namespace tarnel {
namespace {

// One to three decimal digits, nothing else.
bool IsLineCountText(std::string_view text) {
  if (text.empty() || text.size() > 3) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string DataKey(int line) { return "DATA" + std::to_string(line); }

}  // namespace

int ReadParameterLines(const plat::IniSectionIndex& parameters, const SettingFileFormat& format,
                       int modelLines, std::span<uint8_t> image) {
  if (image.size() < format.ImageBytes()) return 0;
  const int usedLines = modelLines > 0 ? std::min(modelLines, format.maxLines) : format.maxLines;
  int count = format.maxLines;
  if (const auto text = parameters.Find("Count")) {
    if (!IsLineCountText(*text)) return 0;
    count = plat::ParseProfileInt(*text);
    if (count > usedLines) return 0;
  }
  if (count < 1 || count > format.maxLines) return 0;
  for (int k = 1; k <= count; ++k) {
    std::span<uint8_t, 16> line(image.data() + (k - 1) * kImageLineBytes, kImageLineBytes);
    if (!ReadDataLine(parameters, DataKey(k), line)) return 0;
  }
  for (int k = count + 1; k <= usedLines; ++k)
    if (parameters.Find(DataKey(k))) return 0;
  return count;
}

}  // namespace tarnel
