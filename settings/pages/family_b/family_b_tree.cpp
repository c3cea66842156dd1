// Family B's page tree and captions: family A's tree without the rMQR page
// and with the adapter's category named for family B; the serial item shows
// the Bluetooth page on a Bluetooth link.
#include "settings/pages/family_b/family_b_tree.h"

#include <iterator>

#include "settings/core/by_difference.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/pages/family_a/family_a_tree.h"

namespace tarnel::family_b {
namespace {

using P = PageId;

// Slots are matched by the page they hold, so a change to a slot list can name its slot by PageId
// alone.
PageId SlotItemOf(const TreeSlot& slot) { return slot.item; }
using SlotChanges = ByDifference<TreeSlot, &SlotItemOf>;

// Compared with roles::LinkType both for the page shown and for the captions of numbers 1 and 2,
// so the two switch together.
constexpr int kBluetoothLink = 2;

// Captions of the numbers 3 to 74 (0: a heading, whose group text stands).
constexpr int kCaptionIds[] = {
    0,
    0,
    0,
    10507,
    11515,
    10508,
    10509,
    10510,
    11548,
    10115,  // 0-9
    11261,
    10020,
    11651,
    10018,
    10016,
    10015,
    10390,
    10019,
    11644,
    10604,  // 10-19
    10745,
    0,
    10514,
    11509,
    ids::a::kRotationAngle,  // 20-24
    0,
    10511,
    10512,
    0,
    10513,  // 25-29
    10518,
    11064,
    11461,
    11563,
    10616,
    11321,
    11322,
    ids::a::kTrigger,  // 30-37
    11323,
    10121,  // 38-39
    11274,
    11072,
    11324,
    11325,
    11520,
    11321,
    10516,
    11326,
    10127,
    11035,  // 40-49
    11040,
    11462,
    10757,
    11087,
    ids::a::kCodeInformation,  // 50-54
    10133,
    10517,
    11123,
    10615,
    10616,  // 55-59
    10619,
    10635,
    11303,
    11447,
    11446,
    11472,
    11580,
    ids::b::kSpecialUsb,  // 60-67
    11744,
    11668,  // 68-69
    10110,
    10111,
    10988,
    10962,
    11035,  // 70-74
};

}  // namespace

std::vector<CategoryLayout> Tree() {
  std::vector<CategoryLayout> tree = family_a::Tree();
  // A reference into the local tree: assigning to it below puts the shortened list back in its
  // category.
  std::vector<TreeSlot>& twoD = tree[family_a::kTwoDCode].entries;
  twoD = SlotChanges::Apply(twoD, {SlotChanges::Remove(P::RMQRCode)});
  tree[family_a::kAdapter].textId = ids::b::kAdapterCategory;
  return tree;
}

std::vector<GroupEntry> Groups() { return family_a::Groups(); }

// Swaps the page for the serial slot alone; any other slot comes back unchanged, whatever the
// link.
PageId ShownInPlaceOf(PageId slot, const SETTINGS& s) {
  return slot == P::Serial && roles::LinkType(s) == kBluetoothLink ? P::Bluetooth : slot;
}

int PageTextId(int number, const CaptionModel& m) {
  const int link = roles::LinkType(m.settings);
  // Numbers 1 and 2 depend on the link and must be settled before the table, whose entries for
  // them are 0.
  if (number == 1) return link == 0 ? 10111 : link == kBluetoothLink ? 10962 : 10110;
  if (number == 2) return link == 0 ? 10112 : link == kBluetoothLink ? 11715 : 0;
  // The table is indexed by the page number itself, so its first entry only fills place 0. Number
  // 59 gives 10616, as 34 does; 21 holds 0, and 75 lies past the last entry, 74, so both fall
  // through to kDeclaredText.
  if (number > 0 && number < static_cast<int>(std::size(kCaptionIds)) && kCaptionIds[number])
    return kCaptionIds[number];
  return kDeclaredText;
}

}  // namespace tarnel::family_b
