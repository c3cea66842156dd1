// Family A's QR Code page outside WP43: the edit-mode group for split codes
// sized and placed by the QR reading switch (SPQR), the soiled-code group
// (a hidden option) and whether each shows. With both at the top of the left
// column the edit-mode group keeps its row across the page; otherwise it
// stands in the left column with them, its modes one under the other, so the
// left column has no hole beside the version group. There its title breaks
// before its bracketed part, which a column's width does not hold.
#include <string>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/all.h"

namespace tarnel {

const PageDeclaration& QrCodePage();

namespace {

constexpr int kQrGroupsAReadGroup = 1426, kQrGroupsASoiledGroup = 1238, kQrGroupsAEditGroup = 1210;
constexpr int kEditTitle = 10421;
// The reading and soiled-code groups with their radios, top to bottom.
constexpr int kReadRadios[] = {1241, 1239};
constexpr int kSoiledRadios[] = {1237, 1236};
constexpr int kQrGroupsAModes[] = {1211, 1212, 1047};
// The left column's width and the bottom of the landed edit-mode row, under
// which Micro QR keeps its place; the version group's height beside them.
constexpr int kColumn = 170, kBlockBottom = 102, kVersionsHeight = 73;
constexpr int kGap = 5, kGroupHeight = 34, kRadioLeft = 9, kQrGroupsARowStep = 11;
// The first radio under a title of one line, and of two.
constexpr int kUnderTitle = 10, kUnderTwoLines = 19;

const ControlDecl& Landed(int id) {
  for (const ControlDecl& d : QrCodePage().controls)
    if (d.id == id) return d;
  static const ControlDecl none{};
  return none;
}

void PlaceLanded(PageControls& c, int id) {
  const ControlDecl& d = Landed(id);
  c.Place(id, d.x, d.y, d.w, d.h);
}

// A group of two radios at `top` of the left column.
template <size_t N>
void PlacePair(PageControls& c, int group, const int (&radios)[N], int top) {
  c.Place(group, 0, top, kColumn, kGroupHeight);
  for (size_t i = 0; i < N; ++i)
    c.Place(radios[i], kRadioLeft, top + kUnderTitle + static_cast<int>(i) * kQrGroupsARowStep);
}

std::string TwoLines(std::string title) {
  const size_t bracket = title.rfind('(');
  if (bracket != std::string::npos && bracket > 0) title.insert(bracket, "\n");
  return title;
}

class QrGroups : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {kQrGroupsAReadGroup,
            kQrGroupsASoiledGroup,
            kQrGroupsAEditGroup,
            1241,
            1239,
            1237,
            1236,
            1211,
            1212,
            1047};
  }
  std::vector<int> TextIds() const override { return {kEditTitle}; }
  // Texts again in a language put the title back on one line.
  void Texts(int, PageContext& ctx) const override { Arrange(ctx); }
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override { Arrange(ctx); }

 private:
  static void Arrange(PageContext& ctx) {
    PageControls& c = ctx.controls;
    const bool read = c.Shown(kQrGroupsAReadGroup), soiled = c.Shown(kQrGroupsASoiledGroup);
    const bool own = !ctx.host.Model().In(a_rule::kWp43Layout) && !(read && soiled);
    for (int id : {kQrGroupsAReadGroup, kQrGroupsASoiledGroup, kQrGroupsAEditGroup})
      PlaceLanded(c, id);
    for (const auto* radios : {&kReadRadios, &kSoiledRadios})
      for (int id : *radios) PlaceLanded(c, id);
    for (int id : kQrGroupsAModes) PlaceLanded(c, id);
    c.SetText(kQrGroupsAEditGroup,
              own ? TwoLines(LoadResString(kEditTitle)) : LoadResString(kEditTitle));
    if (!own) return;
    // The left column from the top: reading, edit modes, soiled codes.
    int top = 0;
    if (read) {
      PlacePair(c, kQrGroupsAReadGroup, kReadRadios, top);
      top += kGroupHeight + kGap;
    }
    if (c.Shown(kQrGroupsAEditGroup)) {
      const int bottom =
          read || soiled ? kBlockBottom - (soiled ? kGroupHeight + kGap : 0) : kVersionsHeight;
      c.Place(kQrGroupsAEditGroup, 0, top, kColumn, bottom - top);
      int row = top + kUnderTwoLines;
      for (int id : kQrGroupsAModes) {
        if (!c.Shown(id)) continue;
        c.Place(id, kRadioLeft, row, kColumn - 2 * kRadioLeft);
        row += kQrGroupsARowStep;
      }
      top = bottom + kGap;
    }
    if (soiled) PlacePair(c, kQrGroupsASoiledGroup, kSoiledRadios, top);
  }
};

}  // namespace

BindingPtr FamilyAQrGroups() { return std::make_shared<QrGroups>(); }

}  // namespace tarnel
