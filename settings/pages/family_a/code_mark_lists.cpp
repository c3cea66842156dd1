/*
 * Builds the label and mark pairs of the code-ID grid and picks the grid's proportions. A type
 * number first becomes a mark list, then the model group gives an ordered list of row numbers,
 * filtered by what the record makes available, and each row number is looked up in constant
 * tables. Row numbers are the shared key: below kSlots they equal the slot numbers and also index
 * the third-type table and the user's cells, while higher ones are valid for the main table alone.
 * The functions keep no state, so a changed record or type needs a fresh call.
 */
#include "settings/pages/family_a/code_mark_lists.h"

#include <algorithm>

#include "settings/core/pickers/code_mark_slots.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"

namespace tarnel::family_a {
namespace {

// Rows 0..56 are the 57 slots in their order; the rows after them exist
// only in the lists of the RV4 and HN groups.
enum : int {
  // Slots 12 to 15 show a fixed "-" in the user's list, whatever the cells hold.
  kSeparateFirst = 12,
  kSeparateLast = 15,
  kStdShort = 16,
  kStdNormal = 17,
  kCode93 = 23,
  kDataBar = 26,
  kCompositesFirst = 29,  // the 12 EAN/UPC composites
  kCompositesLast = 40,
  kOlvSquare = 51,
  kOlvEdited = 54,
  kAztec = 55,
  kRmqr = 56,
  kSlots = 57,
  // Continues directly after the last slot, so this is 57 and kPdf417Old comes out as 65. A new
  // slot moves all of these up and needs its table entry before them.
  kUpcACoupled = kSlots,
  kUpcECoupled,
  kEan13Coupled,
  kEan8Coupled2,
  kEan8Coupled5,
  kDataBarGs1Composite,
  kUpcEanComposite,
  kOcr,
  kPdf417Old,  // the RV4 list without flags names PDF417 under another id
};

// A non-null literal is used as the label and textId is then ignored. A null aim must be answered
// by AimMark before its final return, because a std::string cannot be built from a null pointer.
struct Row {
  int textId;
  const char* literal;
  const char* t1;
  const char* t2;
  const char* aim;  // null: by group
};

// Indexed by row number, so the order must match the enum above: entry 26 is kDataBar, entry 57 is
// kUpcACoupled.
constexpr Row kRows[] = {
    {10001, nullptr, "A", "A", "]X0"},
    {10002, nullptr, "C", "E", "]X0"},
    {10003, nullptr, "A", "F", "]E0"},
    {10004, nullptr, "B", "FF", "]E4"},
    {10005, nullptr, "A", "A", "]X3"},
    {10006, nullptr, "A", "A", "]X3"},
    {10007, nullptr, "C", "E", "]X3"},
    {10008, nullptr, "C", "E", "]X3"},
    {10009, nullptr, "A", "F", "]E3"},
    {10010, nullptr, "A", "F", "]E3"},
    {10011, nullptr, "B", "FF", "]E5"},
    {10012, nullptr, "B", "FF", "]E6"},
    {10723, nullptr, "-", "-", "]X1"},
    {10724, nullptr, "-", "-", "]X2"},
    {10727, nullptr, "-", "-", "]E1"},
    {10728, nullptr, "-", "-", "]E2"},
    {10013, nullptr, "H", "H", "]R0"},
    {10014, nullptr, "H", "H", "]S0"},
    {10015, nullptr, "I", "I", "]Im"},
    {10016, nullptr, "M", "M", "]Am"},
    {0, "Code 39 Full ASCII", "M", "M", "]Am"},
    {0, "Code 32 (PARAF)", "M", "M", "]X0"},
    {10018, nullptr, "N", "N", "]Fm"},
    {10019, nullptr, "L", "L", "]G0"},
    {10020, nullptr, "K", "K", "]Cm"},
    {11651, nullptr, "W", "W", "]C1"},
    {11645, nullptr, "R", "R", "]e0"},
    {11657, nullptr, "V", "V", "]e0"},
    {11655, nullptr, "V", "V", "]e0"},
    {11420, nullptr, "V", "V", nullptr},
    {11421, nullptr, "V", "V", nullptr},
    {11422, nullptr, "V", "V", nullptr},
    {11423, nullptr, "V", "V", nullptr},
    {11424, nullptr, "V", "V", nullptr},
    {11425, nullptr, "V", "V", nullptr},
    {11426, nullptr, "V", "V", nullptr},
    {11427, nullptr, "V", "V", nullptr},
    {11428, nullptr, "V", "V", nullptr},
    {11429, nullptr, "V", "V", nullptr},
    {11430, nullptr, "V", "V", nullptr},
    {11431, nullptr, "V", "V", nullptr},
    {10552, nullptr, "Q", "Q", "]Qm"},
    {10553, nullptr, "Q", "Q", "Q"},
    {10554, nullptr, "S", "S", "S"},
    {10555, nullptr, "Q", "Q", "]Qm"},
    {0, "VEQA", "Q", "Q", "Q"},
    {10733, nullptr, "Y", "Y", "]L0"},
    {10734, nullptr, "Y", "Y", "]L0"},
    {10556, nullptr, "Z", "Z", "]dm"},
    {10557, nullptr, "Z", "Z", "]dm"},
    {10510, nullptr, "X", "X", "]Um"},
    {11537, nullptr, "G", "G", "]Qm"},
    {11538, nullptr, "G", "G", "]Qm"},
    {11539, nullptr, "S", "S", "]Qm"},
    {11540, nullptr, "G", "G", "]Qm"},
    {11548, nullptr, "J", "J", "]zm"},
    {ids::a::kRmqr, nullptr, "Q", "Q", "]Qm"},
    {10722, nullptr, "A", "A", "]X3"},
    {10740, nullptr, "C", "C", "]X3"},
    {10741, nullptr, "A", "A", "]E3"},
    {10742, nullptr, "B", "B", "]E5"},
    {10743, nullptr, "B", "B", "]E6"},
    {11712, nullptr, "V", "V", "]e0"},
    {10732, nullptr, "V", "V", nullptr},
    {10745, nullptr, "O", "-", "O"},
    {10508, nullptr, "Y", "Y", "]L0"},
};
// Checks the count alone: two swapped entries would still compile and show wrong marks. kPdf417Old
// has to stay the last enumerator for it to hold.
static_assert(std::size(kRows) == kPdf417Old + 1);

// Marks of the third type, by slot.
// clang-format off
constexpr const char* kType3[] = {
    "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A",  // 0-11
    "-", "-", "-", "-", "G", "G", "F", "B", "B", "B", "C", "E",  // 12-23
    "D", "K", "R",                                               // 24-26
    "T", "T", "T", "T", "T", "T", "T", "T", "T", "T", "T", "T", "T", "T",  // 27-40
    "P01", "P01", "P01", "P01", "Q", "X", "X", "P00", "P00", "P02",         // 41-50
    "G", "G", "S", "G", "z", "P01"};                                        // 51-56
// clang-format on
static_assert(std::size(kType3) == kSlots);

constexpr int kNoteText = 10739;

// The fixed lists of the groups whose rows are not the slots in order.
// clang-format off
constexpr int kRv4Plain[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 22, 24, 25,
                             41, 42, 43, 44, kPdf417Old, 48, 49, 50};
// Head and tail are separate so that Rv4Rows can put the Code 93 and OCR rows between them.
constexpr int kRv4Head[] = {0, 1, 2, 3,
                            kUpcACoupled, kUpcECoupled, kEan13Coupled, kEan8Coupled2, kEan8Coupled5,
                            12, 13, 14, 15, 18, 19, 22, 24, 25,
                            kDataBar, kDataBarGs1Composite, kUpcEanComposite};
constexpr int kRv4Tail[] = {41, 42, 43, 44, 46, 47, 48, 49, 50};
constexpr int kWp43[] = {0, 1, 2, 3, 18, 19, 22, 24, 25, kDataBar, 41, 42, 46, 47, 48, 49};
constexpr int kHn[] = {0, 1, 2, 3,
                       kUpcACoupled, kUpcECoupled, kEan13Coupled, kEan8Coupled2, kEan8Coupled5,
                       12, 13, 14, 15, 18, 19, 20, 21, 22, 24, 25,
                       kDataBar, kDataBarGs1Composite, kUpcEanComposite, kCode93,
                       41, 42, 43, 44, 46, 47, 48, 49, 50};
// clang-format on

bool Is(std::string_view group, std::string_view name) { return group == name; }

// The slot a row stands for, as the shared slot rule sees it (the coupled
// add-on rows have no slot of their own and are always offered).
int SlotOfRow(int row) {
  // Slot rows map to themselves, for example row 41 to slot 41.
  if (row < kSlots) return row;
  // Both composite rows borrow the availability of slot 27, the one after kDataBar.
  if (row == kDataBarGs1Composite || row == kUpcEanComposite) return kDataBar + 1;
  if (row == kPdf417Old) return 46;
  // Reached by the coupled rows 57 to 61. OCR would land here too, but Offered answers it earlier
  // from its own key.
  return -1;
}

// Tests availability in the record, not membership of a group; the fixed lists and GroupListsSlot
// decide that.
bool Offered(const FamilyProfile& family, const SETTINGS& s, int row) {
  if (row == kOcr) return s.Head.availOcr != 0;
  const int slot = SlotOfRow(row);
  return slot < 0 || CodeMarkSlotOffered(family, s, slot);
}

// Slots a new-type group never lists.
bool GroupListsSlot(std::string_view group, int slot) {
  // Of the four slot groups, LM5 passes every test here and LM41 fails each of them. RV52 gets
  // slots 51 to 54 but not 55, and WP5 gets 51 to 55 but not 56.
  if (slot == kStdShort || slot == kStdNormal || slot == kRmqr) return Is(group, "LM5");
  if (slot == kAztec) return Is(group, "LM5") || Is(group, "WP5");
  if (slot >= kOlvSquare && slot <= kOlvEdited)
    return Is(group, "LM5") || Is(group, "WP5") || Is(group, "RV52");
  return true;
}

// GroupRows and SlotRows both rely on this: a group added here takes its rows from the slots, and
// GroupListsSlot then has to know it.
bool SlotGroup(std::string_view group) {
  return Is(group, "LM41") || Is(group, "RV52") || Is(group, "WP5") || Is(group, "LM5");
}

// An empty group skips the group filter and leaves just the shared slot rule, which is how
// CodeMarkGridRows gets its full slot list.
std::vector<int> SlotRows(const FamilyProfile& family, const SETTINGS& s, std::string_view group) {
  std::vector<int> rows;
  for (int slot = 0; slot < kSlots; ++slot)
    if (CodeMarkSlotOffered(family, s, slot) && (!SlotGroup(group) || GroupListsSlot(group, slot)))
      rows.push_back(slot);
  return rows;
}

// The three availability keys choose the list. With none set the plain list is used; with Code 93
// alone the result is head, Code 93, tail; with all three, OCR follows Code 93. GroupRows still
// filters the result row by row.
std::vector<int> Rv4Rows(const SETTINGS& s) {
  const bool rss = s.FamilyA.availRssCmpsScrt != 0, ocr = s.Head.availOcr != 0,
             code93 = s.Head.availCode93Plus != 0;
  if (!rss && !ocr && !code93) return {std::begin(kRv4Plain), std::end(kRv4Plain)};
  // OCR without both other keys has no list here. The empty result makes CodeMarkGridRows fall
  // back to the offered slots, for example when OCR and availRssCmpsScrt are set but Code 93 is
  // not.
  if (ocr && !(rss && code93)) return {};
  std::vector<int> rows(std::begin(kRv4Head), std::end(kRv4Head));
  if (code93) rows.push_back(kCode93);
  if (ocr) rows.push_back(kOcr);
  rows.insert(rows.end(), std::begin(kRv4Tail), std::end(kRv4Tail));
  return rows;
}

// The rows of the group's label list; empty where the group has none.
std::vector<int> GroupRows(const FamilyProfile& family, const SETTINGS& s, std::string_view group) {
  std::vector<int> rows;
  if (Is(group, "RV4"))
    rows = Rv4Rows(s);
  else if (Is(group, "WP43"))
    rows.assign(std::begin(kWp43), std::end(kWp43));
  else if (Is(group, "HN"))
    rows.assign(std::begin(kHn), std::end(kHn));
  else if (SlotGroup(group))
    return SlotRows(family, s, group);
  // Only the fixed lists need this filter, since SlotRows has already applied the slot rule. An
  // unknown group arrives with no rows and stays empty.
  std::erase_if(rows, [&](int row) { return !Offered(family, s, row); });
  return rows;
}

// Rows with a literal carry text id 0, so the literal must be tested first.
std::string Label(int row) {
  const Row& r = kRows[row];
  return r.literal ? std::string(r.literal) : LoadResString(r.textId);
}

std::string AimMark(const MarkModel& m, const SETTINGS& s, int row) {
  const std::string_view g = m.group;
  // The same three-key test by which Rv4Rows picks the plain list, so the two must change
  // together. There the add-on rows take their own marks: row 4 gives "]X1" instead of the table's
  // "]X3", and row 10 reads index 6, "]E5".
  if (Is(g, "RV4") && s.FamilyA.availRssCmpsScrt == 0 && s.Head.availOcr == 0 &&
      s.Head.availCode93Plus == 0 && row >= 4 && row <= 11) {
    constexpr const char* kPlainAddOns[] = {"]X1", "]X2", "]X1", "]X2", "]E1", "]E2", "]E5", "]E6"};
    return kPlainAddOns[row - 4];
  }
  // This row and the composites below have a null aim in the table, so these two tests must stay
  // ahead of the final return.
  if (row == kUpcEanComposite) return Is(g, "HN") ? "注" : LoadResString(kNoteText);
  if (row >= kCompositesFirst && row <= kCompositesLast)
    return Is(g, "RV52") || Is(g, "WP5") ? "注" : LoadResString(ids::a::kCodeMarkNote2);
  if (Is(g, "RV52") && row >= kOlvSquare && row <= kOlvEdited) {
    constexpr const char* kOlv[] = {"G", "G", "S", "G"};
    return kOlv[row - kOlvSquare];
  }
  return kRows[row].aim;
}

std::string SecondLetter(const MarkModel& m, int row) {
  // The RV4 lists repeat the first letters; OCR has none.
  if (Is(m.group, "RV4")) return row == kOcr ? "-" : kRows[row].t1;
  // For example, row 3 gives "FF" here, while an RV4 model gets "B" from the first column.
  return kRows[row].t2;
}

std::string UserMark(const FamilyProfile& family, const SETTINGS& s, const CHAR_CELL* marks,
                     int slot) {
  // Tested before the null check, so these slots show "-" even without user marks.
  if (slot >= kSeparateFirst && slot <= kSeparateLast) return "-";
  if (!marks) return {};
  // The key changes how many cells are shown, not how they are stored: each slot keeps four. Slot
  // 5 starts at cell 20 either way, and slot 56 can read up to cell 227, so a non-null array needs
  // 228 cells.
  const int shown = s.Markdig.availUsercodemark4 ? 4 : 2;
  std::string text;
  for (int k = 0; k < shown; ++k)
    text += FormatCharCellsBlankSpace(family, s, &marks[slot * 4 + k], 1);
  return text;
}

}  // namespace

MarkList ListOfType(const MarkModel& model, int type) {
  constexpr MarkList kNewType[] = {MarkList::FirstLetter, MarkList::SecondLetter, MarkList::Type3,
                                   MarkList::Aim, MarkList::User};
  constexpr MarkList kOther[] = {MarkList::FirstLetter, MarkList::Aim, MarkList::SecondLetter,
                                 MarkList::Aim, MarkList::User};
  // Keeps the index inside both arrays: 7 is treated as 4. Negative types become 0 here, although
  // CodeMarkGridRows returns before calling with one.
  type = std::clamp(type, 0, 4);
  return model.newType ? kNewType[type] : kOther[type];
}

std::vector<std::array<std::string, 2>> CodeMarkGridRows(const FamilyProfile& family,
                                                         const MarkModel& model, const SETTINGS& s,
                                                         const CHAR_CELL* userMarks, int type) {
  if (type < 0) return {};
  const MarkList list = ListOfType(model, type);
  // The user's marks and the third type run over the slots, whatever the
  // group lists; a group without a list of its own shows the slots too, so
  // the grid is never left empty.
  std::vector<int> rows;
  // These two lists must receive slot rows only. kType3 ends at row 56 and the user's cells are
  // addressed by slot, so a group row such as kOcr, 64, would read past them.
  if (list == MarkList::User || list == MarkList::Type3)
    rows = SlotRows(family, s, {});
  else
    rows = GroupRows(family, s, model.group);
  if (rows.empty()) rows = SlotRows(family, s, {});
  std::vector<std::array<std::string, 2>> out;
  for (int row : rows) {
    std::string mark;
    switch (list) {
      case MarkList::FirstLetter:
        mark = kRows[row].t1;
        break;
      case MarkList::SecondLetter:
        mark = SecondLetter(model, row);
        break;
      case MarkList::Type3:
        mark = kType3[row];
        break;
      case MarkList::Aim:
        mark = AimMark(model, s, row);
        break;
      case MarkList::User:
        mark = UserMark(family, s, userMarks, row);
        break;
    }
    out.push_back({Label(row), std::move(mark)});
  }
  return out;
}

// The columns keep the proportion of the widths the lists were drawn with
// and share the room this page's grid has beside its scroll bar.
std::vector<int> Columns(int code, int id) {
  // Multiplying before dividing keeps the proportion in integers. Both results round down: 4000
  // and 600 give 3826 and 573, one unit short of the room.
  constexpr int kRoom = 4400;  // grid units
  return {code * kRoom / (code + id), id * kRoom / (code + id)};
}

// The order of the tests matters: RV4 and WP43 are matched by name before newType is looked at,
// and a new-type HN model would take the new-type shape.
MarkGridShape CodeMarkGridShape(const MarkModel& m, const SETTINGS& s) {
  constexpr int kTall = 168, kNewTypeTall = 162, kShort = 114;
  const std::string_view g = m.group;
  if (Is(g, "RV4")) {
    const bool more =
        s.FamilyA.availRssCmpsScrt != 0 || s.Head.availOcr != 0 || s.Head.availCode93Plus != 0;
    return {Columns(more ? 4000 : 4220, 600), kTall};
  }
  if (Is(g, "WP43")) return {Columns(4220, 600), kShort};
  if (m.newType) return {Columns(3920, 980), kNewTypeTall};
  // Height 0 leaves the page's own height while the columns still change.
  if (Is(g, "HN")) return {Columns(3400, 1210), 0};
  return {};
}

}  // namespace tarnel::family_a
