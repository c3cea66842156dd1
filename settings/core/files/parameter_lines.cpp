#include "settings/core/files/parameter_lines.h"

#include <algorithm>
#include <iterator>
#include <optional>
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

// What a reader takes of one value of the key: the line count or the
// line's bytes; nothing when the value is neither.
std::optional<std::string> Taken(std::string_view value, bool dataLine) {
  if (!dataLine) {
    if (!IsLineCountText(value)) return std::nullopt;
    return std::to_string(plat::ParseProfileInt(value));
  }
  uint8_t bytes[kImageLineBytes];
  if (!ReadDataLineValue(value, bytes)) return std::nullopt;
  return std::string(std::begin(bytes), std::end(bytes));
}

// A file that gives a line twice with two values says two things, and no
// reader can know which was meant: it is damaged. The same value again (the
// same bytes, whatever the case of its digits) says one thing and is kept.
bool SaysOneThing(const plat::IniSectionIndex& parameters, std::string_view key, bool dataLine) {
  const std::vector<std::string> values = parameters.Values(key);
  if (values.size() < 2) return true;
  const auto first = Taken(values.front(), dataLine);
  return std::all_of(values.begin() + 1, values.end(), [&](const std::string& value) {
    const auto taken = Taken(value, dataLine);
    return first && taken && *taken == *first;
  });
}

}  // namespace

int ReadParameterLines(const plat::IniSectionIndex& parameters, const SettingFileFormat& format,
                       int modelLines, std::span<uint8_t> image) {
  if (image.size() < format.ImageBytes()) return 0;
  const int usedLines = modelLines > 0 ? std::min(modelLines, format.maxLines) : format.maxLines;
  int count = format.maxLines;
  if (const auto text = parameters.Find("Count")) {
    if (!IsLineCountText(*text) || !SaysOneThing(parameters, "Count", false)) return 0;
    count = plat::ParseProfileInt(*text);
    if (count > usedLines) return 0;
  }
  if (count < 1 || count > format.maxLines) return 0;
  for (int k = 1; k <= count; ++k) {
    std::span<uint8_t, 16> line(image.data() + (k - 1) * kImageLineBytes, kImageLineBytes);
    if (!ReadDataLine(parameters, DataKey(k), line) || !SaysOneThing(parameters, DataKey(k), true))
      return 0;
  }
  for (int k = count + 1; k <= usedLines; ++k)
    if (parameters.Find(DataKey(k))) return 0;
  return count;
}

}  // namespace tarnel
