#pragma once
// The ISBT 128 output tables without their window: the item rules of one
// table's output order and the check OK makes before the tables are given
// back. The dialog edits a copy; the caller writes it back on OK only.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/record/group_values.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline constexpr int kIsbtSameNumber = 12152;  // "The same number has already been specified."
inline constexpr int kIsbtSelectTwo = 12080;   // "Select 2 ISBT128 item."
inline constexpr int kIsbtCompoundMessages = 42;

struct IsbtOutputItem {
  int kind = 0;  // 1 data structure, 2 ASCII character
  uint8_t value = 0;
  bool operator==(const IsbtOutputItem&) const = default;
};

using IsbtOutputTables = std::array<Isbt128ConcatEntry, kIsbtConcatEntries>;

const char* IsbtCompoundMessage(int index);  // 0..41
// The item of row 0..66 of the data structure list.
IsbtOutputItem IsbtStructureItem(int row);
// Codes from the returned one to 253 show the specific-character names: a
// keyboard output that transfers specific characters. kNoSpecificNames: none.
inline constexpr int kNoSpecificNames = 256;
int FirstSpecificName(const SETTINGS& s);
// "005", "U003", "S001" for data structures; the character's name otherwise,
// the same as its cell in the character grid.
std::string IsbtItemText(const IsbtOutputItem& item, int firstSpecific = kNoSpecificNames);
std::string GetCharName(int code, int firstSpecific = kNoSpecificNames);

enum class IsbtAdd { Added, SameNumber, Full };
// Inserts before `at`, or appends when `at` is outside the list. A data
// structure is refused when any item already holds its value.
IsbtAdd InsertIsbtItem(std::vector<IsbtOutputItem>& items, int at, IsbtOutputItem item);

std::vector<IsbtOutputItem> ReadItems(const Isbt128ConcatEntry& table);
// Writes the items in order and zeroes the slots after them.
void WriteItems(const std::vector<IsbtOutputItem>& items, Isbt128ConcatEntry& table);

// Without the advanced settings every enabled table must hold exactly two
// items: the index of the first that does not.
std::optional<int> FirstUnconfirmedTable(const IsbtOutputTables& tables, bool advanced);

}  // namespace tarnel
