// Family A's adapter pages: the landed adapter sheet with one switch and its
// instruction text and pictures by model, and the landed USB-keyboard page
// whose CAPS LOCK group follows the model alone. The other adapter pages are
// family A's as they are.
#include <cstdlib>
#include <string>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_a/family_a_forms.h"
#include "settings/pages/family_a/link_table.h"

namespace tarnel {

const PageDeclaration& ChargerSheetPage();
const PageDeclaration& UoSerialPage();
const PageDeclaration& UoUsbserialPage();
const PageDeclaration& UoUsbhidPage();
const PageDeclaration& UoBluetoothPage();
const PageDeclaration& UoHeadTermPage();

namespace {

using family_a::LinkScope;

constexpr int kPerform = 1026, kSecondAdapter = 1027, kInstruction = 1147;
constexpr int kPerformText = 62130;
// The step row of most models, and the row of three pictures of the models
// whose rule says so; 1278 and the arrows belong to the step row.
constexpr int kStepRow[] = {1316, 1278, 1279, 1280, 2001, 2002, 2003, 2004, 2011, 2012, 2013};
constexpr int kThreeRow[] = {1315, 1317, 1318};
constexpr int kThreePitch = 110;

std::string_view Answer(PageContext& ctx, std::string_view rule) {
  const PageModel m = ctx.host.Model();
  return m.rules ? m.rules->Answer(rule, m.Series()) : std::string_view();
}

// One switch, "Perform UO41 settings"; the instruction and the pictures by
// model. A model no rule names gets no instruction rather than the last
// model's.
class SheetByModel : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids{kPerform, kSecondAdapter, kInstruction};
    ids.insert(ids.end(), std::begin(kStepRow), std::end(kStepRow));
    ids.insert(ids.end(), std::begin(kThreeRow), std::end(kThreeRow));
    return ids;
  }
  std::vector<int> TextIds() const override { return {kPerformText, 62113, 62131, 62132, 62133}; }
  void Texts(int, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    c.SetVisible(kSecondAdapter, false);
    c.SetText(kPerform, LoadResString(kPerformText));
    const std::string_view id = Answer(ctx, a_rule::kAdapterInstruction);
    c.SetText(kInstruction, id.empty() ? std::string() : LoadResString(std::atoi(id.data())));
    const bool three = !Answer(ctx, a_rule::kAdapterPictureRow).empty();
    for (int i = 0; i < 3; ++i) c.Place(kThreeRow[i], i * kThreePitch, -1);
    for (int id : kThreeRow) c.SetVisible(id, three);
    for (int id : kStepRow) c.SetVisible(id, !three);
  }
};

PageDeclaration Sheet() {
  PageDeclaration page = ChargerSheetPage();
  page.bindings.push_back(std::make_shared<SheetByModel>());
  return page;
}

PageDeclaration UsbKeyboard() {
  PageDeclaration page = UoUsbhidPage();
  family_a::LinkTables tables;
  // The host's CAPS LOCK state is asked whatever the CAPS mode.
  tables.shown = {{{1156, 1075, 1076}, family_a::kEveryLink, [](const LinkScope& s) {
                     return s.model.UoUsbhid.availCapslock == 1;
                   }}};
  page.bindings.push_back(family_a::LinkTable(1156, std::move(tables)));
  return page;
}

}  // namespace

std::vector<const PageDeclaration*> FamilyAAdapterPages() {
  static const PageDeclaration sheet = Sheet();
  static const PageDeclaration usbKeyboard = UsbKeyboard();
  return {&sheet,       &UoSerialPage(),    &UoUsbserialPage(),
          &usbKeyboard, &UoBluetoothPage(), &UoHeadTermPage()};
}

}  // namespace tarnel
