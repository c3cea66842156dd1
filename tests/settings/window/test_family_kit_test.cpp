// A family made only of kits: its pages, tree, image plan, texts, command
// row and window hooks reach the codec, the tree builder and the main
// window without an edit of shared code.
#include "tests/support/test_family_kit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/page_tree_model.h"
#include "settings/report/settings_report.h"
#include "settings/report/text_report_target.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/test_window_kit.h"

namespace tarnel {
namespace {

using namespace test_kit;

// The image bytes that differ from an all-zero image.
std::vector<int> ChangedBytes(const std::vector<uint8_t>& image) {
  // Filled in rising order of position. A byte counts as changed when it is not zero, so the
  // caller must start from a zeroed image, and a step that writes zero leaves no trace here.
  std::vector<int> at;
  for (size_t i = 0; i < image.size(); ++i)
    if (image[i]) at.push_back(static_cast<int>(i));
  return at;
}

// Runs the plan in both directions. The settings go into a zeroed image, the written positions are
// compared, and the image is then read into a fresh record. The one-shot step is gated by
// availMode: with 1 both bytes are written, with 0 only the mode byte, although oneShot is set in
// both cases.
TEST(TestFamilyKit, TheImagePlanRunsItsOwnTwoStepsWithTheirGate) {
  const ParamImageEnv env = WholeImageEnv(TestFamilyImage());
  struct Case {
    uint8_t triggerOffered;
    std::vector<int> written;
  };
  // The expected positions must be listed in rising order, because that is how ChangedBytes
  // returns them.
  for (const Case& c : {Case{1, {kTestModeByte, kTestOneShotByte}}, Case{0, {kTestModeByte}}}) {
    SETTINGS s{};
    s.TchAndGo.highSpeed = 1;
    s.Triger.oneShot = 1;
    s.Triger.availMode = c.triggerOffered;
    std::vector<uint8_t> image(TestFamilyImage().ImageSize(), 0);
    ASSERT_TRUE(SettingsToParamImage(image, s, env));
    EXPECT_EQ(ChangedBytes(image), c.written) << int(c.triggerOffered);
    SETTINGS back{};
    // The gate value is set by hand, so that reading meets the same gate as writing did. The two
    // values checked below must come from the image.
    back.Triger.availMode = c.triggerOffered;
    ASSERT_TRUE(ParamImageToSettings(image, back, env));
    EXPECT_EQ(back.TchAndGo.highSpeed, 1);
    EXPECT_EQ(back.Triger.oneShot, c.triggerOffered ? 1 : 0);
  }
}

// Its own product rule and report category, not family D's.
TEST(TestFamilyKit, ItsProductRuleAndReportCategoryAreItsOwn) {
  const FamilyKit& kit = TestFamilyKit();
  // The rule is tried with a model of the series and one outside it, so a rule that accepts
  // everything would fail. The charger rule must not hold in this family either.
  EXPECT_TRUE(kit.modelRules.Holds(kTestSeriesRule, "TST-9"));
  EXPECT_FALSE(kit.modelRules.Holds(kTestSeriesRule, "NVR41"));
  EXPECT_FALSE(kit.modelRules.Holds(model_rule::kChargerConnected, "KB3-R50"));

  // make_unique value-initialises both records, so the current and the reference settings are
  // equal and the heading cannot depend on a difference between them.
  auto cur = std::make_unique<SETTINGS>();
  auto ref = std::make_unique<SETTINGS>();
  const int ownNumber = kit.pages->Number(kTestOwnPage);
  for (const bool shown : {true, false}) {
    ReportFlags flags;
    // Answers true for the own page's number alone, and only in the first pass. The heading must
    // therefore follow this family's numbering: present when the page is in the tree, absent when
    // it is not.
    flags.pageInTree = [&](int page) { return shown && page == ownNumber; };
    TextReportTarget target(kit.report);
    SettingsReport report(target, kit.profile, kit.report, flags);
    ReportContext context;
    report.ReportAllSettings(*cur, *ref, context, 0, 0);
    EXPECT_EQ(target.Text().find(kTestReportHeading) != std::string::npos, shown);
    EXPECT_EQ(target.Text().find("QRCode"), std::string::npos);
  }
}

TEST(TestFamilyKit, TheTreeBuilderLaysOutItsCategoryWithTheSharedAndTheOwnPage) {
  // Never used by name, but held until the end of the test: the page names are made and
  // LoadResString is called while it lives.
  const ScopedLibraryTexts texts(TestFamilyKit().stringRows);
  SETTINGS s{};
  InitSettings(s, TestFamilyKit().profile);
  const PageNames names = MakePageNames(TestFamilyPages(), s, "");
  const PageTree tree = BuildPageTree(TestFamilyPages(), s, names, false, nullptr);
  // The sizes are asserted before the elements are indexed, so a wrong tree ends the test instead
  // of reading past the end.
  ASSERT_EQ(tree.items.size(), 1u);
  EXPECT_EQ(tree.items[0].text, "TEST FAMILY");
  ASSERT_EQ(tree.items[0].children.size(), 2u);
  EXPECT_EQ(tree.items[0].children[0].data, TestFamilyPages().Number(kTestSharedPage));
  // The page it shares with family D has a number of its own there.
  EXPECT_EQ(tree.items[0].children[0].data, 1);
  // A page number means something only within one family's page set. Code that carries a number
  // from one family to another would reach a different page.
  EXPECT_NE(FamilyDPages().Number(kTestSharedPage), 1);
  EXPECT_EQ(tree.items[0].children[0].text, LoadResString(11563));
  EXPECT_EQ(tree.items[0].children[1].data, TestFamilyPages().Number(kTestOwnPage));
  EXPECT_EQ(tree.items[0].children[1].text, "Test family page");
}

// A model of the family's own in the program folder: its definition, its
// default file in the family's format, and its launch record (of the
// family's series, so that its product rule holds).
START_DATA TestModelLaunch(const std::string& folder) {
  // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile in
  // a function that returns a record.
  EXPECT_TRUE(plat::WriteFileAtomically(folder + "/ini/TST1.ini",
                                        "[SCANNERTYPE]\r\nMACHINENAME=TST-1\r\n"));
  // The three codes 1020, 2020 and T100 appear again in the launch row below, so the default file
  // and the row describe the same model. Change them together.
  SETTING_FILE_INFO info;
  info.datName = "TST1.dat";
  info.datVersion = "1.00";
  info.date = "2026/01/01";
  info.lineCount = kTestImageLines;
  info.identPart1 = "1020";
  info.identPart2 = "2020";
  info.modelPart = "T100";
  // Sized by the family's own file format rather than by a literal, so the file stays valid if the
  // number of image lines changes.
  const std::vector<uint8_t> image(TestFamilyFileFormat().ImageBytes(), 0);
  EXPECT_TRUE(WriteDatFile(folder + "/DefaultFiles/TST1.dat", info, image, TestFamilyFileFormat()));
  START_DATA s{};
  launch::SetText(s.port, "/dev/ttyS0");
  launch::SetText(s.modelName, "TST1");
  launch::SetText(s.baud, "38400");
  launch::SetText(s.configInterface, "C");
  // A reference into the record, so what is set on the row is part of what is returned.
  MTYPE_DATA& row = s.model;
  row.inUse = true;
  launch::SetText(row.productName, "TST-1");
  launch::SetText(row.modelLabel, "TST-1");
  launch::SetText(row.modelName, "TST1");
  launch::SetText(row.identCode1, "1020");
  launch::SetText(row.identCode2, "2020");
  launch::SetText(row.paramVersion, "T100");
  launch::SetText(row.family, std::string(1, kTestLetter));
  launch::SetText(row.interfaceKind, "U");
  s.btBaudIndex = 8;
  return s;
}

// Starts a real main window on the test family in a temporary program folder. Library() and
// TestWindowSeen() outlive a single test, so SetUp fills or clears them before the window is
// built. The window is given pointers and callbacks into the fixture, so TearDown destroys it
// while the folder, the messages and the environment still exist.
class TestFamilyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
    // Reads chosenFile at the time of the call, so a test can name its file after the window has
    // started.
    env.chooseFile = [this](const FileChoice&) { return chosenFile; };
    env.runSettingInfo = [](CSettingInfo&) { return true; };
    Library().launch = TestModelLaunch(folder.Path());
    Library().offline = 1;
    // Cleared before the window is built, because start-up itself is counted: the tree test
    // expects modelsApplied to be 1 already.
    TestWindowSeen() = {};
    window = std::make_unique<CPrjTarnelDlg>(TestFamilyKit(), TestWindowKit(), env);
    EXPECT_FALSE(window->StartUp().has_value());
  }
  void TearDown() override { window.reset(); }
  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
  std::string chosenFile;
  std::unique_ptr<CPrjTarnelDlg> window;
};

// The window runs on the family's own profile, image size, waits, link rules
// and file format, not on family D's or the reference defaults.
TEST_F(TestFamilyWindow, ItsProfileWaitsLinkRulesAndFileFormatReachTheWindow) {
  // The image size is the number of lines times the bytes in a line. The same product is expected
  // of the base image and of the link's timings, so the two cannot drift apart unnoticed.
  constexpr int kImageBytes = kTestImageLines * kParamLineBytes;
  EXPECT_EQ(window->Profile().letter, kTestLetter);
  EXPECT_EQ(window->BaseImage().size(), size_t{kImageBytes});
  const SessionRules& rules = window->Session().Rules();
  EXPECT_EQ(rules.timings.tries, kTestTries);
  EXPECT_EQ(rules.timings.imageBytes, kImageBytes);
  EXPECT_EQ(rules.protocol.replyBufferBytes, kTestReplyBufferBytes);
  EXPECT_EQ(window->Link().FamilyRules().bluetoothBlockTimeoutMs, kTestBluetoothBlockTimeoutMs);
  EXPECT_TRUE(rules.ModelHolds(rules.protocol.longParaWaitRule)) << "its model is of its series";

  // A saved parameter file carries the family's format and image lines.
  chosenFile = folder.DataFolder() + "/test.dat";
  ASSERT_TRUE(window->SaveParameterFileAs());
  std::ifstream in(chosenFile, std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  const std::string text = file.str();
  EXPECT_NE(text.find(TestFamilyFileFormat().formatVersion), std::string::npos);
  // The last line must be there and the next one must not, which pins the number of lines exactly.
  // The "=" belongs to the search text: without it "Data12" would also be found in "Data120=".
  const std::string last = "Data" + std::to_string(kTestImageLines) + "=";
  EXPECT_NE(text.find(last), std::string::npos);
  EXPECT_EQ(text.find("Data" + std::to_string(kTestImageLines + 1) + "="), std::string::npos);
}

TEST_F(TestFamilyWindow, TheTreeShowsItsPagesAndActivationReachesItsHooks) {
  EXPECT_EQ(TestWindowSeen().modelsApplied, 1);
  QTreeWidget* tree = window->Tree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* category = tree->topLevelItem(0);
  EXPECT_EQ(category->text(0), "TEST FAMILY");
  ASSERT_EQ(category->childCount(), 2);
  EXPECT_EQ(window->CurrentPageIndex(), TestFamilyPages().Number(kTestSharedPage));
  // SetUp does not reset this counter, so the test compares it with the value taken just before
  // the page is opened.
  const int loads = TestOwnPageLoads();
  tree->setCurrentItem(category->child(1));
  EXPECT_EQ(window->CurrentPageIndex(), TestFamilyPages().Number(kTestOwnPage));
  // The own page is made as its family's class, whose load hook runs.
  EXPECT_GT(TestOwnPageLoads(), loads);
  EXPECT_EQ(window->PageCaption(), "Test family page");
  EXPECT_EQ(TestWindowSeen().activated.back(), kTestOwnPage);
  EXPECT_TRUE(messages.shown.empty());

  // The own page's control edits its field.
  auto* box = window->CurrentPage()->findChild<QAbstractButton*>("1001");
  ASSERT_NE(box, nullptr);
  // Toggled rather than set to a fixed value, so the edit is a real change whatever state the box
  // started in.
  box->setChecked(!box->isChecked());
  const int ticked = box->isChecked() ? 1 : 0;
  // Moving to the other page is the point by which the edit must have reached the settings, so the
  // field is read only after it.
  tree->setCurrentItem(category->child(0));
  EXPECT_EQ(window->CurrentSettings().Triger.oneShot, ticked);
}

// The report's "page in the tree" asks this family's numbers, not family D's.
TEST_F(TestFamilyWindow, TheReportFindsItsPagesInTheTreeByItsOwnNumbers) {
  const ReportFlags flags = window->OutputReportFlags();
  const PageSet& pages = TestFamilyPages();
  EXPECT_TRUE(flags.PageInTree(pages.Number(kTestSharedPage)));
  EXPECT_TRUE(flags.PageInTree(pages.Number(kTestOwnPage)));
  // The same page ids under family D's numbers must not be found, or the report would print
  // sections for pages this tree does not have.
  for (PageId shared : {kTestSharedPage, kTestOwnPage})
    EXPECT_FALSE(flags.PageInTree(FamilyDPages().Number(shared))) << int(shared);
  EXPECT_FALSE(flags.PageInTree(0));
}

TEST_F(TestFamilyWindow, ItsCommandRowIsTheWholeMenuKeyAndToolBar) {
  ASSERT_EQ(window->Menus()->actions().size(), 1);
  EXPECT_EQ(window->Menus()->actions()[0]->text(), "TEST FAMILY(&T)");
  EXPECT_TRUE(window->MenuHasCommand(0, kTestCommand));
  EXPECT_EQ(window->Command(kTestCommand)->text(), "Test command(&T)");
  EXPECT_TRUE(window->RunCommand(kTestCommand));
  window->show();
  // Qt matches a shortcut only in the active window, so without this the key press below might not
  // reach the command.
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  // One run comes from the direct call and one from Ctrl+Shift+T, which shows that the key leads
  // to the same command.
  EXPECT_EQ(TestWindowSeen().commandRuns, 2);
  // Family D's commands are not this family's.
  EXPECT_EQ(window->Command(32785), nullptr);
  EXPECT_FALSE(window->RunCommand(32785));
  ASSERT_EQ(window->ToolBar()->actions().size(), 1);
  EXPECT_EQ(window->ToolBar()->actions()[0]->toolTip(), "Test command");
  window->SetReaderBusy(true);
  EXPECT_FALSE(window->RunCommand(kTestCommand));
  // Released again because a busy window refuses commands, and the fixture still has to take it
  // down.
  window->SetReaderBusy(false);
}

TEST_F(TestFamilyWindow, TheOutputImageIsBuiltByItsPlanOverTheBaseImage) {
  SETTINGS& s = window->CurrentSettings();
  s.TchAndGo.highSpeed = 1;
  s.Triger.availMode = 1;
  s.Triger.oneShot = 1;
  // The shown page is stored first: it shows the new mode.
  window->LoadPage(window->CurrentPageIndex());
  window->BuildParamImage();
  EXPECT_EQ(TestWindowSeen().imageBuilds, 1);
  const std::vector<uint8_t>& base = window->BaseImage();
  const std::vector<uint8_t>& out = window->OutputImage();
  ASSERT_EQ(out.size(), base.size());
  // The first check limits which bytes may differ from the base image. It would also pass if none
  // did, so the masks below then prove that both bits were set: the top bit (0x80) of the mode
  // byte and the lowest (0x01) of the one-shot byte.
  std::vector<int> differ;
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i] != base[i]) differ.push_back(static_cast<int>(i));
  for (int at : differ) EXPECT_TRUE(at == kTestModeByte || at == kTestOneShotByte) << at;
  EXPECT_EQ(out[kTestModeByte] & 0x80, 0x80);
  EXPECT_EQ(out[kTestOneShotByte] & 0x01, 0x01);
}

TEST_F(TestFamilyWindow, ASectionThatRefusesTheSettingsStopsTheBuildWithAnError) {
  SETTINGS& s = window->CurrentSettings();
  s.Triger.availMode = 1;
  s.Triger.oneShot = 2;  // the family's one-bit switch cannot hold it
  window->LoadPage(window->CurrentPageIndex());
  // A copy, not a reference, so that a build which touched the image would show up in the
  // comparison.
  const std::vector<uint8_t> before = window->OutputImage();
  EXPECT_FALSE(window->BuildParamImage());
  EXPECT_EQ(window->OutputImage(), before) << "a refused build leaves the image as it was";
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, ids::kParameterConvertFailed);

  // The same window builds again once the value fits. The message count stays at 1, so the refusal
  // leaves nothing behind that would block or repeat.
  s.Triger.oneShot = 1;
  EXPECT_TRUE(window->BuildParamImage());
  EXPECT_EQ(window->OutputImage()[kTestOneShotByte] & 0x01, 0x01);
  EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace tarnel
