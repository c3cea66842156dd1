// rMQR Code page (family A only): reading on or off and the vertical and
// horizontal cell versions read, each a minimum/maximum pair from 1 to 6.
#include "settings/core/checks/field_checks.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// One field serves the radios, the reading binding and the tree icon, so all three follow the same
// stored value.
constexpr auto kRead = Field<&SETTINGS::rMQR, &rMQRValues::read>();
constexpr auto kVMin = Field<&SETTINGS::rMQR, &rMQRValues::vMinVersion>();
constexpr auto kVMax = Field<&SETTINGS::rMQR, &rMQRValues::vMaxVersion>();
constexpr auto kHMin = Field<&SETTINGS::rMQR, &rMQRValues::hMinVersion>();
constexpr auto kHMax = Field<&SETTINGS::rMQR, &rMQRValues::hMaxVersion>();

constexpr int kLowest = 1, kHighest = 6;
constexpr int kVMinBox = 1503, kVMaxBox = 1505, kHMinBox = 1508, kHMaxBox = 1510;

// Each pair is used twice: DigitPair checks it when the page is left, and VersionRules::Load takes
// the box ids from it.
const DigitPairDecl kVertical{.minId = kVMinBox,
                              .maxId = kVMaxBox,
                              .min = kVMin,
                              .max = kVMax,
                              .low = kLowest,
                              .high = kHighest,
                              .minFallback = kLowest,
                              .maxFallback = kHighest};
const DigitPairDecl kHorizontal{.minId = kHMinBox,
                                .maxId = kHMaxBox,
                                .min = kHMin,
                                .max = kHMax,
                                .low = kLowest,
                                .high = kHighest,
                                .minFallback = kLowest,
                                .maxFallback = kHighest};

// Empty text or text without leading digits gives 0. In Validate an empty horizontal box therefore
// does not count as 1, while an empty vertical maximum would count as too low.
int Number(const PageControls& c, int id) { return std::atoi(c.Text(id).c_str()); }

// A loaded version outside 1 to 6 shows 0 without a word; the vertical
// versions a one-row-high symbol cannot have are refused on leaving. A box
// left refused or empty takes 1 (minimum) or 6 (maximum): 0 would be
// refused again, and the widest pair passes the pair check.
class VersionRules : public Binding {
 public:
  // Must list the texts Validate can show, since a page form finds the bindings to drop by these
  // ids.
  std::vector<int> TextIds() const override {
    return {ids::a::kRmqrVerticalMaxTooLow, ids::a::kRmqrVerticalMinTooHigh};
  }
  void Load(const SETTINGS&, PageContext& ctx) const override {
    for (const DigitPairDecl* p : {&kVertical, &kHorizontal}) {
      auto min = ctx.controls.Edit(p->minId), max = ctx.controls.Edit(p->maxId);
      // The zeros are for display after loading and differ on purpose from the pairs' fallbacks of
      // 1 and 6, which apply on leaving. A loaded 7 thus shows as 0 and is not turned into a valid
      // version unnoticed.
      CheckEditPair({}, *min, *max, kLowest, kHighest, RangeDefaults{0, 0, 0}, false);
    }
  }
  bool Validate(PageContext& ctx) const override {
    const PageControls& c = ctx.controls;
    // Asking for the minimum boxes is enough, because each gate hides a minimum together with its
    // maximum.
    if (!c.Shown(kVMinBox) || !c.Shown(kHMinBox)) return true;
    // The rule applies when the horizontal pair is exactly 1 to 1. With 1 to 2 a wider symbol is
    // also allowed, and any vertical pair passes.
    if (Number(c, kHMinBox) != 1 || Number(c, kHMaxBox) != 1) return true;
    int text = 0;
    // The vertical pair must reach at least 3 and start at 4 or lower. 1 to 2 is refused for its
    // maximum; 5 to 6 passes that test and is refused for its minimum; 2 to 3 and 4 to 6 pass
    // both.
    if (Number(c, kVMaxBox) <= 2)
      text = ids::a::kRmqrVerticalMaxTooLow;
    else if (Number(c, kVMinBox) >= 5)
      text = ids::a::kRmqrVerticalMinTooHigh;
    if (!text) return true;
    ShowResMessage(ctx.Ui(), plat::MsgKind::Warning, text, LoadResString(text));
    // The boxes are left as typed, so the user can correct either pair.
    return false;
  }
};

}  // namespace

// VersionRules stands after the two digit pairs because its Load checks text already in the boxes,
// and its Validate compares numbers whose range and order the pairs look after. The three
// availability gates work separately, so a model may show one version group without the other; the
// labels are listed with their boxes so that they disappear together.
const PageDeclaration& RmqrPage() {
  using K = ControlKind;
  using namespace ids::a;
  static const PageDeclaration page{
      .id = PageId::RMQRCode,
      .className = "CFrameRMQRCode",
      .dialogId = 300,
      .treeTextId = kRmqr,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{kRead}},
      .widthDu = 335,
      .heightDu = 300,
      .controls = {{ctl::kReadingGroup, K::GroupBox, kReadingRmqr, 0, 0, 162, 34},
                   {ctl::kDisabled, K::Radio, 10221, 8, 10, 120, 10},
                   {ctl::kEnabled, K::Radio, 10222, 8, 21, 120, 10},
                   {1501, K::GroupBox, kRmqrVertical, 0, 40, 162, 40},
                   {1502, K::Static, kMinCellVersion, 8, 52, 110, 9},
                   {kVMinBox, K::NumberBox, 0, 124, 50, 20, 12, 1},
                   {1504, K::Static, kMaxCellVersion, 8, 65, 110, 9},
                   {kVMaxBox, K::NumberBox, 0, 124, 63, 20, 12, 1},
                   {1506, K::GroupBox, kRmqrHorizontal, 0, 86, 162, 40},
                   {1507, K::Static, kMinCellVersion, 8, 98, 110, 9},
                   {kHMinBox, K::NumberBox, 0, 124, 96, 20, 12, 1},
                   {1509, K::Static, kMaxCellVersion, 8, 111, 110, 9},
                   {kHMaxBox, K::NumberBox, 0, 124, 109, 20, 12, 1},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 246, 330, 40}},
      .bindings =
          {Radios({ctl::kDisabled, ctl::kEnabled}, kRead),
           Readings({{ctl::kDisabled, ctl::kEnabled, kNoCodeType, kRead}}),
           ValidateWhileShown(kVMinBox, DigitPair(kVertical)),
           ValidateWhileShown(kHMinBox, DigitPair(kHorizontal)), std::make_shared<VersionRules>(),
           Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                WhenAvail({Avail<&SETTINGS::rMQR, &rMQRAvail::availRead>()}), GateMode::Hide),
           Gate({1501, 1502, kVMinBox, 1504, kVMaxBox},
                WhenAvail({Avail<&SETTINGS::rMQR, &rMQRAvail::availVVersion>()}), GateMode::Hide),
           Gate({1506, 1507, kHMinBox, 1509, kHMaxBox},
                WhenAvail({Avail<&SETTINGS::rMQR, &rMQRAvail::availHVersion>()}), GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
