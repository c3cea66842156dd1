#pragma once
// GS1 Application Identifier table of the ADF rule page: 125 rows, or 126
// when the model offers AI 7003. The row index is what Adf.aiCodes store.
#include <array>
#include <string>

namespace tarnel {

struct Gs1AiRow {
  std::string ai;  // a trailing "n" or "s" stands for the variable last digit
  std::string description;
};

inline constexpr int kGs1AiRows = 126;
using Gs1AiTable = std::array<Gs1AiRow, kGs1AiRows>;

// Fills the table in the current language; returns the number of used rows
// (the row after the last used one is left empty).
int InitGs1AiTable(Gs1AiTable& table, bool withAi7003);

}  // namespace tarnel
