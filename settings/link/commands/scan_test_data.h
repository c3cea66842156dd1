#pragma once
// The result and the figures a scan-test picture carries in its first bytes:
// "DCDOP#<result>" and "#"-separated tokens, a letter token opening each
// figure ("S#D#1#L#255#10#20#110#20#R#65280#5#5#90#60#E#").
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "settings/link/picture_tool_rules.h"

namespace tarnel {

struct ScanFigure {
  uint32_t colour = 0;  // 0x00BBGGRR
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const ScanFigure&) const = default;
};

struct ScanTestData {
  static constexpr size_t kMaxFigures = 100;  // per kind; more are ignored
  static constexpr size_t kMaxValues = 100;   // per figure; more are ignored
  static constexpr size_t kScanBytes = 1024;  // only the head of a file is read, or less

  int result = -1;  // -1 none, 0 not read, 1 read (other values as sent)
  std::vector<ScanFigure> lines;
  std::vector<ScanFigure> points;  // x1, y1 only
  std::vector<ScanFigure> rectangles;
  std::vector<ScanFigure> crosses;
};

// Reads the head of `file` into `data`: the result marker (kept as it was
// when there is none) and the four figure lists (emptied first), as much of
// the head and the figure kinds as the family's tools read.
void ParseScanTestData(std::span<const uint8_t> file, ScanTestData* data,
                       const PictureToolRules& rules = {});

struct ScanSegment {
  uint32_t colour;
  int x1, y1, x2, y2;
  bool operator==(const ScanSegment&) const = default;
};
// The straight lines that draw the figures, in the order lines, points,
// rectangles, crosses.
std::vector<ScanSegment> ScanTestSegments(const ScanTestData& data);

}  // namespace tarnel
