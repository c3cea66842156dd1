/*
 * Holds the fixed table of pages and groups and the list of categories, and answers lookups by
 * page index. A page's index is its position in the table plus one, so FindPageEntry goes straight
 * to the row, and IsGroupIndex builds on that. Both tables are compile-time constants handed out
 * as spans, so callers neither copy nor own them.
 */
#include "settings/window/page_table.h"

namespace tarnel {
namespace {

using K = EntryKind;
using C = PageCheck;
// Short forms for the last two columns of the table below. Group rows carry N in both, but so do a
// few pages (3, 4 and 68), so N does not mark a group; the kind does.
constexpr C N = C::NotCalled, T = C::AlwaysTrue, O = C::Own;

// Rows must stay in index order without gaps, because lookups compute the position and never
// compare the index. Group rows have a null class name, so check the kind before using it. Neither
// the class name nor the second number identifies a row: 38 and 60 share both, and 50 and 76 share
// 11035.
constexpr PageEntry kTable[] = {
    {1, 0, "CFrameSerial", 136, K::Page, O, T},
    {2, 0, "CFrameKeyboard", 139, K::Page, T, T},
    {3, 12041, "CFrameBluetoothKeyboard", 312, K::Page, N, N},
    {4, 12042, "CFrameBluetoothSDK", 313, K::Page, N, N},
    {5, 10507, "CFrameQrCode", 171, K::Page, O, T},
    {6, 11876, "CFrameTessikCode", 300, K::Page, O, T},
    {7, 11515, "CFrameoLV", 238, K::Page, O, T},
    {8, 10508, "CFramePdf", 172, K::Page, T, O},
    {9, 10509, "CFrameDataMatrix", 173, K::Page, O, O},
    {10, 10510, "CFrameMaxiCode", 175, K::Page, T, O},
    {11, 11548, "CFrameAztec", 244, K::Page, O, T},
    {12, 10115, "CFrameUpcean", 137, K::Page, T, O},
    {13, 11261, "CFrameUpceanAddon", 219, K::Page, T, O},
    {14, 10020, "CFrameCode128", 147, K::Page, O, O},
    {15, 11651, "CFrameEan128", 150, K::Page, O, O},
    {16, 12006, "CFrameISBT128", 5076, K::Page, O, O},
    {17, 10018, "CFrameCodabar", 151, K::Page, O, O},
    {18, 10016, "CFrameCode39", 152, K::Page, O, O},
    {19, 10015, "CFrameInterleaved", 153, K::Page, O, O},
    {20, 10390, "CFrameStandard", 154, K::Page, O, O},
    {21, 10019, "CFrameCode93", 155, K::Page, O, O},
    {22, 11644, "CFrameRss", 185, K::Page, O, O},
    {23, 10604, "CFrameComposite", 186, K::Page, O, O},
    {24, 10745, "CFrameOcr", 198, K::Page, O, O},
    {25, 10503, nullptr, 0, K::Group, N, N},
    {26, 10514, "CFrameFrReversal", 180, K::Page, T, T},
    {27, 11823, "CFrameDirRestrict", 112, K::Page, T, T},
    {28, 10114, nullptr, 0, K::Group, N, N},
    {29, 10511, "CFrameStacked", 176, K::Page, O, T},
    {30, 10512, "CFrameBarCodeRdrMode", 299, K::Page, T, T},
    {31, 10504, nullptr, 0, K::Group, N, N},
    {32, 10513, "CFrameWbReversal", 179, K::Page, T, T},
    {33, 10518, "CFrameMarkerPos", 181, K::Page, T, T},
    {34, 11064, "CFrameReadTarget", 210, K::Page, T, N},
    {35, 11794, "CFrameCodeLv", 295, K::Page, T, T},
    {36, 11256, "CFramePreProcess", 298, K::Page, T, T},
    {37, 11563, "CFrameTchAndGo", 248, K::Page, T, T},
    {38, 10616, "CFrameRead2prevent", 188, K::Page, O, T},
    {39, 11946, "CFrameMenu", 115, K::Page, T, T},
    {40, 11942, "CFrameMltCodeRead", 302, K::Page, O, T},
    {41, 0, "CFrameTriger", 140, K::Page, T, T},
    {42, 10121, "CFrameMagickey", 143, K::Page, O, T},
    {43, 0, "CFrameBlv", 142, K::Page, T, T},
    {44, 11072, "CFrameLight", 5075, K::Page, T, T},
    {45, 11892, "CFrameBattery", 5074, K::Page, T, N},
    {46, 11947, "CFrameOutPut", 228, K::Page, O, T},
    {47, 10516, "CFrameConsCurrent", 183, K::Page, O, O},
    {48, 11945, "CFrameVoltage", 301, K::Page, T, T},
    {49, 10127, "CFramePsfix", 144, K::Page, T, T},
    {50, 11035, "CFrameHeadTerm", 208, K::Page, O, T},
    {51, 11040, "CFrameMarkdig", 145, K::Page, T, T},
    {52, 11462, "CFrameScannerId", 220, K::Page, T, T},
    {53, 10757, "CFrameFmtstacked", 199, K::Page, T, T},
    {54, 11087, "CFrameGtin", 212, K::Page, O, T},
    {55, 11835, "CFrameCodeInfo", 111, K::Page, T, T},
    {56, 10133, "CFrameDatacmp", 146, K::Page, O, T},
    {57, 10517, "CFrameAdf", 184, K::Page, O, T},
    {58, 11123, "CFramePellux", 213, K::Page, O, T},
    {59, 10615, "CFrameDecode", 187, K::Page, O, T},
    {60, 10616, "CFrameRead2prevent", 188, K::Page, O, T},
    {61, 10619, "CFrameExpsrCtrl", 189, K::Page, T, T},
    {62, 10635, "CFrameDebuginfOut", 190, K::Page, T, T},
    {63, 11303, "CFrameReadingTime", 221, K::Page, O, T},
    {64, 11580, "CFrameAutoSenseLevel", 249, K::Page, O, T},
    {65, 11680, "CFrameSpUsb", 107, K::Page, O, T},
    {66, 11744, "CFrameTec", 285, K::Page, T, T},
    {67, 11668, "CFrameOption", 106, K::Page, T, T},
    {68, 0, "CFrameUO41", 214, K::Page, N, N},
    {69, 10109, nullptr, 0, K::Group, N, N},
    {70, 10110, "CFrameUoSerial", 201, K::Page, T, N},
    {71, 10111, "CFrameUoUsbserial", 202, K::Page, T, N},
    {72, 10988, "CFrameUoUsbhid", 206, K::Page, T, N},
    {73, 10962, nullptr, 0, K::Group, N, N},
    {74, 10962, "CFrameUoBluetooth", 200, K::Page, O, N},
    {75, 10125, nullptr, 0, K::Group, N, N},
    {76, 11035, "CFrameUoHeadTerm", 205, K::Page, O, N},
    {77, 0, "CFrameBluetooth", 110, K::Page, T, T},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kTable) == kPageCount);

// Some first numbers here also occur in kTable, such as 10503 in row 25 and 10745 in row 24, so
// the number alone does not tell a category from a page or group.
constexpr CategoryEntry kCategories[] = {
    {10109, 4}, {10503, 7}, {10114, 12}, {10745, 1}, {10506, 16}, {10117, 6},
    {10505, 2}, {10125, 7}, {10131, 3},  {11061, 9}, {11183, 8},
};
// A category added above needs kCategoryCount raised with it, or the build stops here.
static_assert(std::size(kCategories) == kCategoryCount);

}  // namespace

// The span starts at page 1, so page n is element n - 1. It stays valid for the life of the
// program.
std::span<const PageEntry> PageTable() { return kTable; }

// Index 5 gives kTable[4], the CFrameQrCode row. Zero, negative numbers and anything above
// kPageCount give null, so callers have to test the result.
const PageEntry* FindPageEntry(int index) {
  return index >= 1 && index <= kPageCount ? &kTable[index - 1] : nullptr;
}

// An index outside the table also gives false, so false does not prove that the index is a page.
bool IsGroupIndex(int index) {
  const PageEntry* e = FindPageEntry(index);
  return e && e->kind == EntryKind::Group;
}

// A plain range test from CFrameDecode (59) to CFrameOption (67). It does not look at the table,
// so renumbering those rows means changing these limits too. Page 60 is inside the range, while
// page 38 with the same class is not.
bool IsMaintenancePage(int index) { return index >= 59 && index <= 67; }

std::span<const CategoryEntry> Categories() { return kCategories; }

}  // namespace tarnel
