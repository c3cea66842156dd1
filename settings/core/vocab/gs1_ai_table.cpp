/*
 * Builds the AI rows from a code list made once and descriptions loaded anew on each call, so that
 * a repeated call picks up the current language.
 */
#include "settings/core/vocab/gs1_ai_table.h"

#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"

namespace tarnel {
namespace {

// AIs in table order without 7003 (inserted after 7002 when offered).
std::vector<std::string> BaseAis() {
  std::vector<std::string> ais = {"00",  "01",  "02",  "03",  "04",  "10",  "11",
                                  "12",  "13",  "15",  "17",  "20",  "21",  "22",
                                  "23n", "240", "241", "250", "251", "252", "30"};
  auto range = [&](int from, int to, const char* suffix) {
    // Both ends are included: 310 to 316 with "n" adds the seven rows "310n" to "316n".
    for (int v = from; v <= to; ++v) ais.push_back(std::to_string(v) + suffix);
  };
  range(310, 316, "n");
  range(320, 329, "n");
  range(330, 337, "n");
  range(340, 349, "n");
  range(350, 357, "n");
  range(360, 369, "n");
  ais.push_back("37");
  range(390, 393, "n");
  range(400, 403, "");
  range(410, 415, "");
  range(420, 426, "");
  ais.push_back("43");
  ais.insert(ais.end(), {"7001", "7002", "7030", "7031", "703s"});
  range(8001, 8008, "");
  ais.insert(ais.end(), {"8018", "8020", "8100", "8101", "8102"});
  range(90, 99, "");
  return ais;
}

}  // namespace

int InitGs1AiTable(Gs1AiTable& table, bool withAi7003) {
  static const std::vector<std::string> base = BaseAis();
  // Clearing first removes row 125 left by an earlier call that included 7003.
  for (auto& row : table) row = {};
  int row = 0;
  int descriptionId = ids::kFirstAiDescription;  // its own counter: 7003 does not shift it
  // The nth base code takes the nth description id, so the order in BaseAis must match the string
  // table.
  for (const auto& ai : base) {
    table[row++] = {ai, LoadResString(descriptionId++)};
    // 7003 lands in row 99 and moves 7030 and everything after it down by one, so a stored row
    // index depends on withAi7003.
    if (ai == "7002" && withAi7003) table[row++] = {"7003", LoadResString(ids::kAi7003Description)};
  }
  return row;
}

}  // namespace tarnel
