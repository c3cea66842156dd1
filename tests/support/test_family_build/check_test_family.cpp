// The test family, built apart from the program, plugs into the shared
// layers: its texts reach the string table, its pages the tree builder, its
// plan the image codec, its report category the listing, and its window kit
// names its command. Prints each failed check; exits 1 on any.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/page_tree_model.h"
#include "settings/report/settings_report.h"
#include "settings/report/text_report_target.h"
#include "tests/support/test_family_kit.h"
#include "tests/support/test_window_kit.h"

namespace tarnel::test_kit {
namespace {

// Counted over all checks; main turns any count above zero into exit code 1.
int failures = 0;

// A failed check is printed and counted but does not stop its caller, so code that relies on the
// result has to test it again.
void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "test family: %s\n", what);
  ++failures;
}

void CheckTree() {
  const FamilyKit& kit = TestFamilyKit();
  // Set up before the names and the tree are built, because the texts expected below are rows of
  // the family's own table.
  const ScopedLibraryTexts texts(kit.stringRows);
  SETTINGS s{};
  InitSettings(s, kit.profile);
  const PageSet& pages = *kit.pages;
  const PageTree tree = BuildPageTree(pages, s, MakePageNames(pages, s, ""), false, nullptr);
  Expect(tree.items.size() == 1, "one category");
  // Expect has only reported a wrong size; without this return the index below could reach past
  // the end. The same holds for the children.
  if (tree.items.size() != 1) return;
  const TreeNode& category = tree.items[0];
  Expect(category.text == "TEST FAMILY", "the category has the family's own text");
  Expect(category.children.size() == 2, "the category holds the shared and the own page");
  if (category.children.size() != 2) return;
  Expect(category.children[0].data == pages.Number(kTestSharedPage), "the shared page first");
  Expect(category.children[1].data == pages.Number(kTestOwnPage), "the own page second");
  Expect(category.children[1].text == "Test family page", "the own page has its own text");
}

// Writes two settings into an image, checks the bytes, and reads them back into a fresh record.
void CheckImage() {
  const ImageFamily& image = TestFamilyImage();
  Expect(image.ImageSize() == TestFamilyKit().ParamImageSize() &&
             image.ImageSize() == kTestImageLines * kParamLineBytes,
         "the image has the family's own size");
  SETTINGS s{};
  s.TchAndGo.highSpeed = 1;
  s.Triger.oneShot = 1;
  // The one-shot step is gated on the library's trigger mode being 1, so the mode is set here and
  // again before reading back.
  s.Triger.availMode = 1;
  std::vector<uint8_t> bytes(static_cast<size_t>(image.ImageSize()), 0);
  Expect(SettingsToParamImage(bytes, s, WholeImageEnv(image)), "the plan writes");
  // The image started as zeros, so these exact values also show that no other bit of the two bytes
  // was set: highSpeed 1 under mask 0x80 gives 0x80, oneShot 1 under mask 0x01 gives 0x01.
  Expect(bytes[kTestModeByte] == 0x80 && bytes[kTestOneShotByte] == 0x01,
         "both steps of the plan write their bytes");
  SETTINGS back{};
  back.Triger.availMode = 1;
  Expect(ParamImageToSettings(bytes, back, WholeImageEnv(image)), "the plan reads");
  // Both fields were zero in `back`, so a 1 can only have come from the bytes.
  Expect(back.TchAndGo.highSpeed == 1 && back.Triger.oneShot == 1, "the plan reads both back");
}

void CheckReport() {
  const FamilyKit& kit = TestFamilyKit();
  auto cur = std::make_unique<SETTINGS>();
  auto ref = std::make_unique<SETTINGS>();
  const int own = kit.pages->Number(kTestOwnPage);
  ReportFlags flags;
  // Stands in for a page tree: only the own page counts as present, which is what the family's
  // report category asks before it is listed.
  flags.pageInTree = [own](int page) { return page == own; };
  TextReportTarget target(kit.report);
  SettingsReport report(target, kit.profile, kit.report, flags);
  ReportContext context;
  report.ReportAllSettings(*cur, *ref, context, 0, 0);
  Expect(target.Text().find(kTestReportHeading) != std::string::npos,
         "the listing has the family's category");
}

void CheckWindowKit() {
  const FamilyWindowKit& window = TestWindowKit();
  Expect(window.commands.Find(kTestCommand) != nullptr, "the window kit has its command");
  // Compares addresses, not contents: the page class and the page set have to refer to the same
  // declaration object.
  Expect(window.pageClasses.size() == 1 &&
             window.pageClasses[0].declaration == TestFamilyKit().pages->Find(kTestOwnPage),
         "the window kit makes the own page as its class");
}

}  // namespace
}  // namespace tarnel::test_kit

// The four checks run even when an earlier one fails, so one run prints every failure.
int main() {
  using namespace tarnel::test_kit;
  CheckTree();
  CheckImage();
  CheckReport();
  CheckWindowKit();
  if (failures) return 1;
  std::puts("test family: plugs in");
  return 0;
}
