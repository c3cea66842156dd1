/*
 * Turns rows of the data structure list and picked characters into items, keeps the item order of
 * one output table and names each item for display. An item travels from the record through
 * ReadItems, is joined by others in InsertIsbtItem and goes back through WriteItems.
 * FirstUnconfirmedTable then judges the stored count, so edited items must be written to their
 * table before it is asked.
 */
#include "settings/core/pickers/isbt_output_table.h"

#include <algorithm>
#include <cstdio>

#include "settings/core/record/char_cells.h"
#include "settings/core/vocab/char_names.h"

namespace tarnel {
namespace {

// Each text carries its number, which is its index plus one: index 33 holds message 034.
constexpr const char* kCompoundMessages[kIsbtCompoundMessages] = {
    "001:[001][003]",
    "002:[001][002]",
    "003:[001][002][003][005]",
    "004:[001][003][005]",
    "005:[017][018]",
    "006:[024][025]",
    "007:[022][026]",
    "008:[001][003][007]",
    "009:[001][002][003][005][010]",
    "010:[001][002][003][005][012]",
    "011:[001][002][003][005][029]",
    "012:[001][003][005][029]",
    "013:[001][003][005][029][030]",
    "014:[001][027]",
    "015:[001][002][003][005][014]",
    "016:[001][002][003][005][015][016]",
    "017:[001][002][003][005][015][016][027][029]",
    "018:[001][002][003][005][015][016][027]",
    "019:[001][002][003][006]",
    "020:[001][002][003][005][030]",
    "021:[001][030]",
    "022:[001][029]",
    "023:[001][002][003][005][010][029]",
    "024:[001][003][006]",
    "025:[001][002][003][005][007]",
    "026:[001][002][003][005][006][012][029]",
    "027:[001][002][003][005][007][010]",
    "028:[001][002][003][005][006][010][029]",
    "029:[001][002][003][005][007][017][018][027][029][030]",
    "030:[001][002][003][005][007][014][017][018][027][029]",
    "031:[001][002][003][005][007][010][017][018][027][029]",
    "032:[001][012]",
    "033:[001][003][007][024][025]",
    "034:[034][032][001]",
    "035:[034][032][001][004]",
    "036:[034][032][001][008]",
    "037:[034][032][001][004][008]",
    "038:[002][003][012]",
    "039:[001][002][003][005][010][012][014]",
    "040:[002][003][014]",
    "041:[001][003][005][033]",
    "042:[001][002][003][005][010][012][014][027]",
};

}  // namespace

const char* IsbtCompoundMessage(int index) { return kCompoundMessages[index]; }

IsbtOutputItem IsbtStructureItem(int row) {
  // The three runs of rows land in separate value ranges: rows 0 to 38 give 1 to 39, rows 39 to 64
  // give 101 to 126, and rows 65 and 66 give 201 and 202.
  const int value = row < 39 ? row + 1 : row < 65 ? row + 62 : row + 136;
  return {1, static_cast<uint8_t>(value)};
}

int FirstSpecificName(const SETTINGS& s) {
  // 256 lies above every byte value, so GetCharName then never takes its specific-character branch
  // for an item.
  if (!IsSpecificTransferOn(s)) return kNoSpecificNames;
  return FirstCodePageSpecificCode(s);
}

std::string GetCharName(int code, int firstSpecific) {
  if (code < 128) return ControlCharName(code);
  // Tested before the extended names because the two ranges overlap; the other order would hide
  // the specific names.
  if (code >= firstSpecific && code <= kLastSpecificKey) return SpecificCharName(code);
  if (code < 255) return ExtendedCharName(code);
  return {};
}

std::string IsbtItemText(const IsbtOutputItem& item, int firstSpecific) {
  if (item.kind == 2) return GetCharName(item.value, firstSpecific);
  char text[8];
  // Undoes the offsets of IsbtStructureItem for display: 39 stays 039, 101 becomes U001 and 202
  // becomes S002.
  if (item.value <= 100)
    std::snprintf(text, sizeof text, "%03d", item.value);
  else if (item.value <= 200)
    std::snprintf(text, sizeof text, "U%03d", item.value - 100);
  else
    std::snprintf(text, sizeof text, "S%03d", item.value - 200);
  return text;
}

IsbtAdd InsertIsbtItem(std::vector<IsbtOutputItem>& items, int at, IsbtOutputItem item) {
  // Capacity is tested first, so a duplicate offered to a full list reports Full, not SameNumber.
  if (items.size() >= kIsbtConcatItems) return IsbtAdd::Full;
  // The reader tells items apart by value alone, so an ASCII character
  // equal to a structure's value already takes that structure's place.
  if (item.kind == 1 && std::any_of(items.begin(), items.end(),
                                    [&](const IsbtOutputItem& i) { return i.value == item.value; }))
    return IsbtAdd::SameNumber;
  if (at < 0 || at > static_cast<int>(items.size())) at = static_cast<int>(items.size());
  items.insert(items.begin() + at, item);
  return IsbtAdd::Added;
}

std::vector<IsbtOutputItem> ReadItems(const Isbt128ConcatEntry& table) {
  std::vector<IsbtOutputItem> items;
  // The count comes from the record, so it is clamped before it bounds the reads from the item
  // arrays.
  const int count = std::clamp<int>(table.itemCount, 0, kIsbtConcatItems);
  // An entry of another kind is skipped and later ones close up, so the list can be shorter than
  // the stored count.
  for (int i = 0; i < count; ++i)
    if (table.itemKinds[i] == 1 || table.itemKinds[i] == 2)
      items.push_back({table.itemKinds[i], table.itemValues[i]});
  return items;
}

void WriteItems(const std::vector<IsbtOutputItem>& items, Isbt128ConcatEntry& table) {
  // Items beyond the table's capacity are dropped, and the stored count matches what is written.
  const int count = std::min<int>(static_cast<int>(items.size()), kIsbtConcatItems);
  table.itemCount = count;
  for (int i = 0; i < kIsbtConcatItems; ++i) {
    table.itemKinds[i] = i < count ? items[i].kind : 0;
    table.itemValues[i] = i < count ? items[i].value : 0;
  }
}

std::optional<int> FirstUnconfirmedTable(const IsbtOutputTables& tables, bool advanced) {
  if (advanced) return std::nullopt;
  // Disabled tables pass whatever they hold; an enabled one with one or three items is reported.
  for (int i = 0; i < kIsbtConcatEntries; ++i)
    if (tables[i].enabled != 0 && tables[i].itemCount != 2) return i;
  return std::nullopt;
}

}  // namespace tarnel
