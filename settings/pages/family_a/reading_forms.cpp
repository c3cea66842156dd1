// Family A's forms of the reverse-code and double-read pages. The reverse-
// code page keeps only its reading group, greyed by the model and worded by
// series (the stored value stays the radio's place); the double-read page
// greys the permission box the model lacks instead of hiding it.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "settings/pages/framework/bindings/gate.h"

namespace tarnel {

const PageDeclaration& FrontRearReversalPage();
const PageDeclaration& DoubleReadPage();

namespace {

constexpr int kFirst = 1045, kSecond = 1046;
constexpr int kNormalCode = 10454, kReverseCode = 10455;

// On the series that swap them, "Reverse code" comes first.
class ReverseCaptions : public Binding {
 public:
  std::vector<int> Controls() const override { return {kFirst, kSecond}; }
  std::vector<int> TextIds() const override { return {kNormalCode, kReverseCode}; }
  void Texts(int, PageContext& ctx) const override {
    const bool swapped = ctx.host.Model().In(a_rule::kReverseCodesSwapped);
    ctx.controls.SetText(kFirst, LoadResString(swapped ? kReverseCode : kNormalCode));
    ctx.controls.SetText(kSecond, LoadResString(swapped ? kNormalCode : kReverseCode));
  }
};

// The per-symbology and QR groups family A does not have.
const std::vector<int> kDroppedReversal = {1140,  1047,  1048, 1484, 1480, 60001, 60003,
                                           60004, 60005, 1481, 1482, 1483, 1002,  1003,
                                           1004,  1005,  1006, 1007, 1008, 1009};

family_a::PageDelta ReversalDelta() {
  family_a::PageDelta d;
  d.droppedControls = kDroppedReversal;
  d.bindings = {{{kFirst}, nullptr},
                {{kSecond}, nullptr},
                {{1047, 1048}, nullptr},
                {{1140, 1047, 1048}, nullptr},
                {{1140, 1047, 1048}, nullptr, 1},
                {{1484, 1480, 60001, 60003, 60004, 60005, 1481, 1482, 1483, 1002, 1003, 1004, 1005,
                  1006, 1007, 1008, 1009},
                 nullptr}};
  for (int id : {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009})
    d.bindings.push_back({{id}, nullptr});
  d.added = {std::make_shared<ReverseCaptions>()};
  return d;
}

}  // namespace

const PageDeclaration& FamilyAFrontRearReversalPage() {
  static const PageDeclaration page = family_a::Form(FrontRearReversalPage(), ReversalDelta());
  return page;
}

const PageDeclaration& FamilyADoubleReadPage() {
  static const PageDeclaration page = family_a::Form(
      DoubleReadPage(),
      {.bindings = {{{1014},
                     Gate({1014}, WhenAvail({Avail<&SETTINGS::Read2prevent,
                                                   &Read2preventAvail::availRead2enabled>()})),
                     1}}});
  return page;
}

}  // namespace tarnel
