// Family A's report as its window gives it: the Word document of the setting
// barcodes read back by python-docx, a printed page's codes read by zbarimg,
// the switch the maintenance commands turn on, and what a page stores
// showing on the report's row.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTreeWidgetItem>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/ini_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/settings_report.h"
#include "settings/report/text_report_target.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/library_globals.h"
#include "tests/settings/window/docx_support.h"
#include "tests/settings/window/family_window_fixture.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/pdf_support.h"

namespace tarnel {
namespace {

namespace fs = std::filesystem;

// Menu command ids handed to RunCommand; each makes its output through the dialog hooks set in the
// fixture's constructor.
constexpr int kPrint = 32774, kWord = 32799;

// The command goes through the shell, so redirections and && work in it, and only exit status 0
// counts as available. The tests use this to skip rather than fail where a reading tool is absent.
bool Available(const char* command) { return std::system(command) == 0; }

// Answers each dialog of the print and Word commands with a hook, so that RunCommand goes through
// without a user and leaves its result in docx or pdf. Listing gives the same window's report as
// text lines, against which the tests compare documents and switches.
class FamilyAOutput : public testing::FamilyWindowTest {
 protected:
  // The default initialisers of dir, docx and pdf have run before this body, so docx can be read
  // here; pdf is read through the captured fixture when printing starts.
  FamilyAOutput() : FamilyWindowTest(FamilyAKit(), FamilyAWindowKit()) {
    rig.env.runSettingInfo = [](CSettingInfo& dialog) {
      dialog.VersionEdit()->setText("1.00");
      dialog.CommentEdit()->setPlainText("comment");
      // Large cells: codes that survive a 300 dpi scan.
      dialog.CellSizeList()->setCurrentIndex(dialog.CellSizeList()->count() - 1);
      dialog.OnOK();
      // OnOK may leave the dialog open, so the answer comes from the dialog's result and not from
      // a fixed true.
      return dialog.result() == QDialog::Accepted;
    };
    rig.env.runPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      // The same 300 is passed to PdfCodes when the page is read back.
      printer.setResolution(300);
      return true;
    };
    // Does nothing, so a finished document does not start a viewer during the test.
    rig.env.openDocument = [](const std::string&) {};
    rig.chosenFiles = {docx.string()};
  }
  // The report as the window's text file would hold it.
  static std::vector<std::string> Listing(CPrjTarnelDlg& w) {
    const ReportVariant& variant = FamilyAKit().report;
    TextReportTarget target(variant);
    // The flags come from the window, so a maintenance command run beforehand changes what this
    // listing holds.
    SettingsReport report(target, FamilyAKit().profile, variant, w.OutputReportFlags());
    ReportContext context;
    report.ReportAllSettings(w.CurrentSettings(), w.ModelDefaults(), context, 0, 0);
    std::vector<std::string> lines;
    std::string text = target.Text();
    // Splits at CR LF without keeping the separator. For "A\r\nB" it pushes "A", moves to 3, finds
    // no further separator, pushes "B" and ends at the text's size; a closing CR LF adds no empty
    // line.
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }
  // A heading is a line that is not empty and starts with neither a space nor the asterisk that
  // marks a changed row.
  static std::vector<std::string> Headings(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (!l.empty() && l[0] != ' ' && l[0] != '*') out.push_back(l);
    return out;
  }

  fs::path dir = fs::path(rig.folder.DataFolder()) / "output";
  // The comma expression creates the folder first and then yields the path. dir must stay declared
  // above docx and pdf, since members are initialised in declaration order.
  fs::path docx = (fs::create_directories(dir), dir / "settings.docx");
  fs::path pdf = dir / "settings.pdf";
};

// The Word document lists the categories of the text listing, rMQR moved
// after oLV and a DataMatrix of rectangles alone included.
TEST_F(FamilyAOutput, WordDocumentHoldsTheListingsCategories) {
  if (!Available("/usr/bin/python3 -c 'import docx' >/dev/null 2>&1"))
    GTEST_SKIP() << "python-docx is not installed";
  SetKey("LM41B10", "OLV", "SQUARE_READ", "ON");
  SetKey("LM41B10", "DATAMATRIX", "READ_SQUARE", "OFF");
  SetKey("LM41B10", "DATAMATRIX", "READ_RECT", "ON");
  CPrjTarnelDlg& w = Start("LM41B10");
  std::vector<std::string> expected = Headings(Listing(w));
  const auto at = [&](const char* heading) {
    return std::find(expected.begin(), expected.end(), heading);
  };
  // These checks guard the rotate below, which needs real positions in the right order. A missing
  // rMQR fails too, because end() is not less than the position of oLV.
  ASSERT_NE(at("DataMatrix"), expected.end());
  ASSERT_NE(at("oLV"), expected.end());
  ASSERT_LT(at("rMQR"), at("oLV"));
  // Moves one heading and keeps the order of the rest: rMQR, X, oLV becomes X, oLV, rMQR.
  std::rotate(at("rMQR"), at("rMQR") + 1, at("oLV") + 1);

  ASSERT_TRUE(w.RunCommand(kWord));
  const testing::DocxRead read = testing::ReadDocx(docx, dir / "media");
  ASSERT_TRUE(read.ok);
  std::vector<std::string> headings;
  // Serves only as a filter for picking headings out of the paragraphs. They keep the document's
  // order, so the comparison also checks the order.
  const std::vector<std::string> all = Headings(Listing(w));
  for (const auto& p : read.paragraphs)
    if (std::find(all.begin(), all.end(), p.text) != all.end()) headings.push_back(p.text);
  EXPECT_EQ(headings, expected);
  EXPECT_GT(read.inlineShapes, 0);
}

// A printed page's codes read back as the frame of the window's settings.
TEST_F(FamilyAOutput, PrintedPageDecodesToTheSettingFrame) {
  if (!Available("command -v zbarimg >/dev/null && command -v pdftoppm >/dev/null"))
    GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
  CPrjTarnelDlg& w = Start("LM41B10");
  ASSERT_TRUE(w.RunCommand(kPrint));
  const std::vector<std::string> codes = testing::PdfCodes(pdf, 300, 1);
  ASSERT_EQ(codes.size(), 1u);
  ModelWideValues model;
  // Only the first ParamLength bytes of the output image go into the expected frame.
  const CodeBytes frame = BuildParamFrame(
      w.OutputContext().file,
      std::span<const uint8_t>(w.OutputImage().data(), static_cast<size_t>(w.ParamLength())),
      model);
  ASSERT_TRUE(frame.ok());
  // Compared inside EXPECT_TRUE so that a failure prints the two sizes instead of the binary
  // contents.
  EXPECT_TRUE(codes[0] == std::string(frame.bytes.begin(), frame.bytes.end()))
      << "read " << codes[0].size() << " bytes of " << frame.bytes.size();
}

// Both maintenance commands turn on the report's maintenance switch, the
// key command only where the model allows it; the reading settings follow
// the model's key whichever command ran.
TEST_F(FamilyAOutput, MaintenanceCommandsSetTheReportSwitch) {
  const std::string reading = LoadResString(10615);
  struct Case {
    const char* model;
    int command;
    bool on;
    bool readingSettings;
  };
  const Case cases[] = {
      {"LM52U10", 32821, true, true},
      {"LM52U10", 32796, true, true},
      {"WP53R10", 32821, false, false},
      {"WP53R10", 32796, true, false},
  };
  // Both models get the key, yet only LM52U10 is expected to list the heading: the last WP53R10
  // case has the switch on and still counts 0.
  for (const char* model : {"LM52U10", "WP53R10"}) SetKey(model, "DECODE", "DCDLEVEL", "ON");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.command));
    CPrjTarnelDlg& w = Start(c.model);
    // Each case starts a window anew, and the switch must be off again after the case before it.
    EXPECT_FALSE(w.OutputReportFlags().secretMode);
    w.RunCommand(c.command);
    EXPECT_EQ(w.OutputReportFlags().secretMode, c.on);
    const auto headings = Headings(Listing(w));
    EXPECT_EQ(std::count(headings.begin(), headings.end(), reading), c.readingSettings ? 1 : 0);
  }
}

// What the maintenance commands revealed stays when Options applies another
// model: "Write new scanner firmware", once, and the report's maintenance
// categories.
TEST_F(FamilyAOutput, MaintenanceOutlivesAModelChange) {
  // Zero-based position in the menu bar, so the third popup.
  constexpr int kToolsPopup = 2;
  const std::string reading = LoadResString(10615);
  for (const char* model : {"LM52U10", "RV46R10"}) SetKey(model, "DECODE", "DCDLEVEL", "ON");
  // Stands in for the model selection: it fills in the launch record of RV46R10 and returns 1 for
  // a choice made.
  rig.env.selectModel = [&](int32_t, int32_t, START_DATA, START_DATA* out, int32_t) {
    *out = testing::LaunchFor(rig.folder.Path(), "RV46R10");
    return 1;
  };
  CPrjTarnelDlg& w = Start("LM52U10");
  w.RunCommand(32796);
  w.RunCommand(32780);
  // Without this, the checks below could pass on the old model, which had the maintenance items
  // already.
  ASSERT_EQ(launch::Str(Library().working.modelName), "RV46R10");
  EXPECT_TRUE(w.MenuHasCommand(kToolsPopup, 32797));
  EXPECT_TRUE(w.OutputReportFlags().secretMode);
  const auto headings = Headings(Listing(w));
  EXPECT_EQ(std::count(headings.begin(), headings.end(), reading), 1);
  // Runs the command a second time to show that the menu entry is not added twice.
  w.RunCommand(32796);
  const QList<QAction*> tools = w.Menus()->actions()[kToolsPopup]->menu()->actions();
  EXPECT_EQ(std::count(tools.begin(), tools.end(), w.Command(32797)), 1);
}

// What a page stores is what the report's row reads, marked as changed.
TEST_F(FamilyAOutput, PageChoicesShowOnTheReportRows) {
  // One choice on a page: the section, key and value settings that go in before the start, the
  // page, the action on its controls, and the report row expected afterwards.
  struct Case {
    const char* model;
    std::vector<std::array<const char*, 3>> keys;
    PageId page;
    std::function<void(FramePage&)> choose;
    const char* row;  // after the change mark
  };
  // The id is captured by value because the returned function outlives this call.
  auto click = [](int id) { return [id](FramePage& p) { p.Button(id)->click(); }; };
  const Case cases[] = {
      {"WP53R10",
       {{"BEEPER/LED/VIBRATOR", "READ", "ON"}, {"BEEPER/LED/VIBRATOR", "PATTERN", "ON"}},
       PageId::Blv,
       click(1294),
       "\tScan complete sound\tMultiple beep"},
      {"WP53R10",
       {{"BEEPER/LED/VIBRATOR", "READ", "ON"}, {"BEEPER/LED/VIBRATOR", "SOUND_PATTERN", "ON"}},
       PageId::Blv,
       [](FramePage& p) {
         // The button selects the kind of sound, then list index 1, the second entry, gives the
         // "Audio Data2" of the row.
         p.Button(1298)->click();
         qobject_cast<QComboBox*>(p.Control(1002))->setCurrentIndex(1);
       },
       "\tScan complete sound\tAudio Data2"},
      {"WP53R10",
       {{"DPM_SET", "DOOMLIGHT", "ON"}, {"LIGHT", "MODE", "ON"}},
       PageId::ProLight,
       click(1060),
       "\tIllumination LED\tAlways turns on"},
      {"WP53R10",
       {{"SERIAL", "ACKNAK_RECTIME", "ON"}},
       PageId::Serial,
       [](FramePage& p) { qobject_cast<QLineEdit*>(p.Control(1038))->setText("37"); },
       "\tACK/NAK response confirmation time (x 100ms)\t37"},
      {"LM41B10",
       {{"SERIAL", "BLUETOOTH_LOCALDEVICEID", "ON"}},
       PageId::Serial,
       click(bt_link::kLocalId0),
       "\tLocal device ID\tOther devices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    for (const auto& k : c.keys) SetKey(c.model, k[0], k[1], k[2]);
    CPrjTarnelDlg& w = Start(c.model);
    QTreeWidgetItem* item = w.FindPageTreeItem(c.page);
    ASSERT_NE(item, nullptr);
    w.SelectTreeItem(item);
    FramePage* page = w.CurrentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Id(), c.page);
    c.choose(*page);
    // Listing reads the window's settings and not the page's controls, so the page must be stored
    // first.
    ASSERT_TRUE(w.StorePage(w.CurrentPageIndex()));
    const auto lines = Listing(w);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      // The whole line must match, for example "*", a tab, "Local device ID", a tab and "Other
      // devices"; an unmarked row does not count.
      return l == std::string("*") + c.row;
    })) << ::testing::PrintToString(lines);
  }
}

}  // namespace
}  // namespace tarnel
