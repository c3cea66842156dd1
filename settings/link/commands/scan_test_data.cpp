/*
 * Turns the text at the head of a scan-test picture into a result and lists of figures, and the
 * figures into line segments for drawing. The parser splits the head at "#"; a token ending in a
 * known letter closes the figure before it and opens a new one, and number tokens in between
 * become its values. ScanTestSegments then reduces each figure to straight lines, so the drawing
 * code needs no knowledge of figure kinds.
 */
#include "settings/link/commands/scan_test_data.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tarnel {
namespace {

constexpr std::string_view kResultMarker = "DCDOP#";

// The number of values must match exactly: a line with four or six values is dropped, as is a
// figure beyond the list's limit. Values 255, 10, 20, 110, 20 under 'L' make a line from (10,20)
// to (110,20) in colour 255.
void AddFigure(const std::vector<long long>& values, char kind, ScanTestData* data) {
  auto add = [&](std::vector<ScanFigure>& list, size_t count) {
    if (values.size() != count || list.size() >= ScanTestData::kMaxFigures) return;
    ScanFigure f;
    f.colour = static_cast<uint32_t>(values[0]);
    f.x1 = static_cast<int>(values[1]);
    f.y1 = static_cast<int>(values[2]);
    if (count == 5) {
      f.x2 = static_cast<int>(values[3]);
      f.y2 = static_cast<int>(values[4]);
    }
    list.push_back(f);
  };
  switch (kind) {
    case 'D':
      if (values.size() == 1 && (values[0] == 0 || values[0] == 1))
        data->result = static_cast<int>(values[0]);
      break;
    case 'L':
      add(data->lines, 5);
      break;
    case 'R':
      add(data->rectangles, 5);
      break;
    case 'C':
      add(data->crosses, 5);
      break;
    case 'P':
      add(data->points, 3);
      break;
    default:
      break;  // 'S' and 'E' only mark the start and the end
  }
}

}  // namespace

void ParseScanTestData(std::span<const uint8_t> file, ScanTestData* data,
                       const PictureToolRules& rules) {
  // The family's rule can only shorten the scanned head, not lengthen it past kScanBytes.
  const size_t scanned = std::min(rules.scanTestDataBytes, ScanTestData::kScanBytes);
  const std::string_view head(reinterpret_cast<const char*>(file.data()),
                              std::min(file.size(), scanned));
  const std::string_view letters = rules.scanTestFigureLetters;
  // The marker may start at offsets 0 to 99, and the strict comparison guarantees one more
  // character after it, the result. "DCDOP#1" gives 1.
  for (size_t pos = 0; pos <= 99 && pos + kResultMarker.size() < head.size(); ++pos)
    if (head.compare(pos, kResultMarker.size(), kResultMarker) == 0) {
      data->result = head[pos + kResultMarker.size()] - '0';
      break;
    }

  data->lines.clear();
  data->points.clear();
  data->rectangles.clear();
  data->crosses.clear();
  char kind = 0;  // no figure open yet
  std::vector<long long> values;
  size_t start = 0;
  // A token counts only once its closing "#" is seen, so a number cut off at the end of the head
  // is not taken for a whole one.
  for (size_t i = 0; i < head.size(); ++i) {
    if (head[i] != '#') continue;
    const std::string_view token = head.substr(start, i - start);
    start = i + 1;
    if (!token.empty() && letters.find(token.back()) != std::string_view::npos) {
      // A figure is stored only when the next letter token arrives; one with no letter after it is
      // not added.
      if (kind) AddFigure(values, kind, data);
      kind = token.back();
      values.clear();
      continue;
    }
    long long value = 0;
    bool number = true;
    for (char c : token) {
      if (c < '0' || c > '9') {
        number = false;
        break;
      }
      // Large enough for any colour; longer digit runs stop growing.
      if (value < 0xFFFFFFFFLL) value = value * 10 + (c - '0');
    }
    // A token that is neither a figure letter nor a number discards the values so far, but the
    // figure stays open and collects anew.
    if (!number) {
      values.clear();
      continue;
    }
    if (values.size() < ScanTestData::kMaxValues) values.push_back(value);
  }
}

std::vector<ScanSegment> ScanTestSegments(const ScanTestData& d) {
  std::vector<ScanSegment> out;
  for (const ScanFigure& f : d.lines) out.push_back({f.colour, f.x1, f.y1, f.x2, f.y2});
  for (const ScanFigure& f : d.points) {
    // A point becomes a small X: (10,10) gives (9,9) to (11,11) and (9,11) to (11,9).
    out.push_back({f.colour, f.x1 - 1, f.y1 - 1, f.x1 + 1, f.y1 + 1});
    out.push_back({f.colour, f.x1 - 1, f.y1 + 1, f.x1 + 1, f.y1 - 1});
  }
  for (const ScanFigure& f : d.rectangles) {
    out.push_back({f.colour, f.x1, f.y1, f.x2, f.y1});
    out.push_back({f.colour, f.x2, f.y1, f.x2, f.y2});
    out.push_back({f.colour, f.x2, f.y2, f.x1, f.y2});
    out.push_back({f.colour, f.x1, f.y2, f.x1, f.y1});
  }
  for (const ScanFigure& f : d.crosses) {
    // Integer halves set the centre: corners (5,5) and (90,60) cross at (47,32).
    const int cx = (f.x1 + f.x2) / 2, cy = (f.y1 + f.y2) / 2;
    out.push_back({f.colour, cx, f.y1, cx, f.y2});
    out.push_back({f.colour, f.x1, cy, f.x2, cy});
  }
  return out;
}

}  // namespace tarnel
