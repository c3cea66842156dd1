// "Output a batch-process QRCode to Word": the .docx read back with
// python-docx, its pictures decoded by zbarimg.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstring>
#include <filesystem>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/word_document.h"
#include "settings/report/word_setting_document.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "tests/settings/window/docx_support.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::DocxParagraph;
using testing::DocxRead;
using testing::WindowRig;
namespace fs = std::filesystem;

// The number RunCommand takes for the Word output.
constexpr int kWord = 32799;

// Gives the rig its own setting-info answer, with a comment of two lines and a refusal on request,
// and notes the documents the command opens instead of opening them. The target path is queued
// once, and an answered file dialog uses it up, so a test that exports repeatedly has to queue it
// again.
class WordTest : public ::testing::Test {
 protected:
  WordTest() {
    rig.env.runSettingInfo = [this](CSettingInfo& dialog) {
      ++settingInfoRuns;
      dialog.VersionEdit()->setText("1.00");
      dialog.CommentEdit()->setPlainText("first line\nsecond line");
      // cancelRun names the dialog to refuse, counted from 1. The count is raised before the
      // comparison, so the default 0 refuses none.
      if (settingInfoRuns == cancelRun) return false;
      dialog.OnOK();
      return dialog.result() == QDialog::Accepted;
    };
    rig.env.openDocument = [this](const std::string& path) { opened.push_back(path); };
    rig.chosenFiles = {docx.string()};
  }
  CPrjTarnelDlg& Start(const std::string& model) {
    // EXPECT is used because ASSERT cannot leave a function that returns a value. The reference is
    // still valid after a failed start, since the rig builds the window before it calls StartUp.
    EXPECT_FALSE(rig.Start(model).has_value()) << ::testing::PrintToString(rig.Texts());
    return *rig.window;
  }
  DocxRead Read() { return testing::ReadDocx(docx, dir / "media"); }
  // The frame the pictures should decode to, built from the first ParamLength bytes of the
  // window's current image. Call it before the settings change again, or it no longer matches the
  // document.
  std::string ParamFrame(CPrjTarnelDlg& w, bool compressed = false) {
    ModelWideValues model;
    model.CompressSettingCodes = compressed;
    const CodeBytes frame = BuildParamFrame(
        w.OutputContext().file,
        std::span<const uint8_t>(w.OutputImage().data(), static_cast<size_t>(w.ParamLength())),
        model);
    return std::string(frame.bytes.begin(), frame.bytes.end());
  }
  std::vector<int> ShownIds() const {
    std::vector<int> out;
    for (const auto& m : rig.messages.shown) out.push_back(m.textId);
    return out;
  }
  // Finds the first paragraph that begins with the text, or null. The pointer leads into read,
  // which has to outlive it.
  static const DocxParagraph* Starting(const DocxRead& read, const std::string& text) {
    for (const auto& p : read.paragraphs)
      if (p.text.rfind(text, 0) == 0) return &p;
    return nullptr;
  }

  WindowRig rig;
  fs::path dir = fs::path(rig.folder.DataFolder()) / "word";
  // The comma expression creates the folder before the path is formed. Both paths build on
  // rig.folder, so rig has to be declared above them: members are initialized in order of
  // declaration.
  fs::path docx = (fs::create_directories(dir), dir / "settings.docx");
  int settingInfoRuns = 0;
  int cancelRun = 0;
  std::vector<std::string> opened;
};

void WordSetScript(SETTINGS& s, const std::string& script) {
  s.Adf.mode = kAdfModeScript;
  // Cleared first so that nothing of a longer earlier script remains. The copy stops one byte
  // short of the buffer, which leaves a closing zero even when the script is cut.
  std::memset(s.Pellux.script, 0, sizeof s.Pellux.script);
  std::memcpy(s.Pellux.script, script.data(), std::min(script.size(), sizeof s.Pellux.script - 1));
}

TEST_F(WordTest, ParameterDocumentHasThePageSetupHeaderPicturesAndReport) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  ASSERT_TRUE(w.RunCommand(kWord));
  ASSERT_EQ(opened, std::vector<std::string>{docx.string()});
  // The file dialog is the command's; the last word says where the file went.
  ASSERT_FALSE(rig.fileDialogs.empty());
  EXPECT_EQ(rig.fileDialogs.back().title, "Output a batch-process QRCode to Word");
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().text, "The document was written:\n" + docx.string());
  const DocxRead read = Read();
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.page, (std::vector<std::string>{"210.0", "297.0", "71.25", "57.00", "57.00",
                                                 "57.00", "28.50", "28.50"}));
  EXPECT_EQ(read.gridType, "lines");
  // linePitch is in twentieths of a point: 714.75 / 45 is 15.88 pt, times 20 is 317.67, and the
  // whole part is 317.
  EXPECT_EQ(read.linePitch, "317");  // 45 lines in the 714.75 pt between the margins

  ASSERT_FALSE(read.paragraphs.empty());
  EXPECT_EQ(read.paragraphs[0].text, "The batch-process QRCode for parameter");
  EXPECT_EQ(read.paragraphs[0].sizes, "16");
  for (const char* header : {"  MODEL : NVR41-R", "  PARAMETER VERSION : 08", "  VERSION : 1.00",
                             "  DATE: ", "  COMMENT: first line", "\tsecond line"}) {
    const DocxParagraph* p = Starting(read, header);
    ASSERT_NE(p, nullptr) << header;
    EXPECT_EQ(p->sizes, "8") << header;
  }
  EXPECT_EQ(Starting(read, "  FILE NAME : "), nullptr);

  // Every symbol of the frame, two to a paragraph.
  std::vector<int> pictures;
  for (const auto& p : read.paragraphs)
    if (p.pictures) pictures.push_back(p.pictures);
  EXPECT_EQ(pictures, (std::vector<int>{2, 1}));
  EXPECT_EQ(read.inlineShapes, 3);
  // The symbols together must give the whole frame, byte for byte. Comparing inside EXPECT_TRUE
  // makes a failure print the two sizes and not the binary contents.
  const std::string frame = ParamFrame(w), decoded = testing::DecodeTiled(read.media, dir);
  EXPECT_TRUE(decoded == frame) << "read " << decoded.size() << " bytes of " << frame.size();

  const DocxParagraph* reverse = Starting(read, "REVERSE CODES : Normal code");
  ASSERT_NE(reverse, nullptr);
  EXPECT_EQ(reverse->sizes, "10.5");
  // Report items: mark, label, TAB, value, at 8 pt.
  int items = 0;
  for (const auto& p : read.paragraphs) {
    // These layout checks hold for each paragraph of the document, headings included; only the
    // size check below is limited to report items.
    EXPECT_EQ(p.align, "LEFT (0)");
    EXPECT_EQ(p.before, "0.00");
    EXPECT_EQ(p.after, "0.00");
    EXPECT_EQ(p.rule, "AT_LEAST (3)");
    EXPECT_EQ(p.line, "10.00");
    if (p.text.find('\t') != std::string::npos &&
        (p.text.rfind("* ", 0) == 0 || p.text.rfind("  ", 0) == 0) &&
        p.text.rfind("  COMMENT", 0) != 0) {
      // The comment header also begins with two spaces, so the condition shuts it out by name to
      // keep it from counting as an item.
      ++items;
      EXPECT_EQ(p.sizes, "8") << p.text;
    }
  }
  // Guards the loop above: if the pattern matched nothing, its size checks would pass without
  // having run.
  EXPECT_GT(items, 50);
  EXPECT_EQ(Starting(read, "## CHARGER"), nullptr);
}

// The maintenance command turns on the report's secret-mode categories as
// it shows the maintenance pages.
TEST_F(WordTest, MaintenanceCommandAddsTheReadingSettingsToTheReport) {
  // The round without the command is the control. Both rounds set the same two settings, so the
  // command alone accounts for the difference.
  for (bool maintenance : {false, true}) {
    CPrjTarnelDlg& w = Start("NVR41R08");
    w.CurrentSettings().Head.availCtrlShiftS = 1;
    w.CurrentSettings().Decode.availDcdlevel = 1;
    if (maintenance) w.RunCommand(32796);
    // The first round has used up the queued path; without a new one the second export would be
    // cancelled.
    rig.chosenFiles = {docx.string()};
    ASSERT_TRUE(w.RunCommand(kWord));
    const DocxRead read = Read();
    ASSERT_TRUE(read.ok);
    const bool listed =
        std::any_of(read.paragraphs.begin(), read.paragraphs.end(), [](const DocxParagraph& p) {
          return p.text.find("Reading settings") != std::string::npos;
        });
    EXPECT_EQ(listed, maintenance);
  }
}

TEST_F(WordTest, ChargerCradleModelAddsTheReflectMenuPicture) {
  CPrjTarnelDlg& w = Start("NVB41BC07");
  // A precondition: without an attached cradle the model would not exercise the charger part at
  // all.
  ASSERT_NE(w.CurrentSettings().Head.attachedCradle, 0);
  ASSERT_TRUE(w.RunCommand(kWord));
  const DocxRead read = Read();
  size_t heading = read.paragraphs.size();
  for (size_t i = 0; i < read.paragraphs.size(); ++i)
    if (read.paragraphs[i].text == "## CHARGER REFLECT MENU QRCODE ##") heading = i;
  // A missing heading leaves the index at size(), so this one comparison proves that the heading
  // exists and that the paragraph two below it can be read.
  ASSERT_LT(heading + 2, read.paragraphs.size());
  EXPECT_EQ(read.paragraphs[heading + 2].pictures, 1);
  EXPECT_EQ(read.inlineShapes, 4);
  const std::string decoded = testing::DecodeTiled(read.media, dir);
  // Searched for and not compared whole, because the decoded text also holds the menu's code.
  EXPECT_NE(decoded.find(ParamFrame(w)), std::string::npos);
  EXPECT_NE(decoded.find("%% UO:PRMUP %%"), std::string::npos);
}

TEST_F(WordTest, ScriptModeAddsTheScriptPartAfterAPageBreak) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  WordSetScript(w.CurrentSettings(), "ABC");
  ASSERT_TRUE(w.RunCommand(kWord));
  // With a script the setting-info dialog comes up twice in one command.
  EXPECT_EQ(settingInfoRuns, 2);
  const DocxRead read = Read();
  size_t title = 0;
  for (size_t i = 0; i < read.paragraphs.size(); ++i)
    if (read.paragraphs[i].text == "The batch-process QRCode for ADF script") title = i;
  // Index 0 stands for not found, as the parameter title comes first; a value above 0 also makes
  // title - 1 a valid index.
  ASSERT_GT(title, 0u);
  // The break may sit in the title's paragraph or in the one before it, but there must be exactly
  // one.
  EXPECT_EQ(read.paragraphs[title].pageBreaks + read.paragraphs[title - 1].pageBreaks, 1);
  EXPECT_NE(Starting(read, "ADF SCRIPT"), nullptr);
  EXPECT_EQ(Starting(read, "(Note)"), nullptr);  // one symbol: no note
  // The three symbols of the parameter part and one for the short script.
  EXPECT_EQ(read.inlineShapes, 4);
}

TEST_F(WordTest, ScriptBlockOverTheLimitLeavesOutOnlyTheScriptPart) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  WordSetScript(w.CurrentSettings(), std::string(1200, 'A'));
  ASSERT_TRUE(w.RunCommand(kWord));
  const auto shown = ShownIds();
  // The user is told about the script, and the command still succeeds with the three parameter
  // symbols.
  EXPECT_NE(std::find(shown.begin(), shown.end(), ids::kScriptTooLongForCodes), shown.end());
  const DocxRead read = Read();
  EXPECT_NE(Starting(read, "The batch-process QRCode for parameter"), nullptr);
  EXPECT_EQ(Starting(read, "The batch-process QRCode for ADF script"), nullptr);
  EXPECT_EQ(read.inlineShapes, 3);
}

// Families A and B write the script part whatever its length, as their
// print and preview do.
TEST_F(WordTest, FamiliesAAndBKeepALongScriptPart) {
  struct Case {
    const char* model;
    const FamilyKit& kit;
    const FamilyWindowKit& windowKit;
  } cases[] = {{"LM41B10", FamilyAKit(), FamilyAWindowKit()},
               {"SQB15B07", FamilyBKit(), FamilyBWindowKit()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // Set before Start, which hands both kits to the new window.
    rig.kit = &c.kit;
    rig.windowKit = &c.windowKit;
    rig.messages.shown.clear();
    rig.chosenFiles = {docx.string()};
    settingInfoRuns = 0;
    CPrjTarnelDlg& w = Start(c.model);
    WordSetScript(w.CurrentSettings(), std::string(1200, 'A'));
    ASSERT_TRUE(w.RunCommand(kWord));
    const auto shown = ShownIds();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), ids::kScriptTooLongForCodes), shown.end());
    const DocxRead read = Read();
    EXPECT_NE(Starting(read, "The batch-process QRCode for parameter"), nullptr);
    EXPECT_NE(Starting(read, "The batch-process QRCode for ADF script"), nullptr);
    rig.window.reset();
    // Removed so that the second family cannot pass by reading the document of the first.
    fs::remove(docx);
  }
}

TEST_F(WordTest, CancelOrAnUnwritableTargetWritesNothing) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  WordSetScript(w.CurrentSettings(), "ABC");
  for (int run : {1, 2}) {
    // Restarted for each command, so that cancelRun counts that command's own dialogs.
    settingInfoRuns = 0;
    cancelRun = run;
    w.RunCommand(kWord);
    EXPECT_FALSE(fs::exists(docx)) << run;
  }
  cancelRun = 0;
  rig.chosenFiles = {""};  // the file choice cancelled
  w.RunCommand(kWord);
  EXPECT_FALSE(fs::exists(docx));
  EXPECT_TRUE(opened.empty());

  // /proc accepts no new folders, even from root, so the save fails whoever runs the test.
  rig.chosenFiles = {"/proc/no such folder/settings.docx"};
  w.RunCommand(kWord);
  const auto shown = ShownIds();
  EXPECT_EQ(shown.back(), ids::kDocumentNotWritten);
  // A document that could not be written must not be opened either.
  EXPECT_TRUE(opened.empty());
}

// The script part of a frame of three symbols (a block longer than the
// command lets through, written by the part itself).
TEST_F(WordTest, ThreeSymbolScriptPartHasTwoPicturesThenOneThenTheNotes) {
  Start("NVR41R08");
  std::vector<uint8_t> block(2500);
  // The bytes run 3, 10, 17 and so on, wrapping at 256. As 7 is odd, all 256 values occur, zero
  // among them, so a symbol that stops at a zero byte or alters one shows in the comparison.
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7 + 3);
  auto current = std::make_unique<SETTINGS>(), reference = std::make_unique<SETTINGS>();
  const FamilyKit& kit = FamilyDKit();
  const ModelWideValues model;
  const SettingDocumentSources sources{kit.profile, kit.report, {},    model,  *current,
                                       *reference,  {},         block, nullptr};
  // The part is written straight into a document, without the window's command and its length
  // limit.
  WordDocument document;
  CGlyphorPro control;
  ReportContext context;
  context.title = "The batch-process QRCode for ADF script";
  context.adfDocument = true;
  context.file.cellSize = 10;
  WordSettingDocument part(document, control, sources);
  ASSERT_TRUE(part.WriteWordDocument(context, 1));
  ASSERT_TRUE(document.Save(docx.string()));

  const DocxRead read = Read();
  std::vector<int> pictures;
  size_t last = 0;
  for (size_t i = 0; i < read.paragraphs.size(); ++i)
    if (read.paragraphs[i].pictures) {
      pictures.push_back(read.paragraphs[i].pictures);
      // Ends as the last paragraph with a picture, from which the positions of the texts below are
      // counted.
      last = i;
    }
  EXPECT_EQ(pictures, (std::vector<int>{2, 1}));
  ASSERT_LT(last + 6, read.paragraphs.size());
  EXPECT_EQ(read.paragraphs[last + 1].text.rfind("REVERSE CODES", 0), 0u);
  // The notes belong to a frame of several symbols; the one-symbol script above expects none.
  EXPECT_EQ(read.paragraphs[last + 3].text.rfind("(Note) QRCodes for ADF script", 0), 0u);
  EXPECT_EQ(read.paragraphs[last + 5].text.rfind("       for the scanner Structured", 0), 0u);
  // Built from the same block and model values as the part, so equality shows that no symbol is
  // missing or out of order.
  const CodeBytes frame = BuildScriptFrame(block, model);
  const std::string expected(frame.bytes.begin(), frame.bytes.end());
  const std::string decoded = testing::DecodeTiled(read.media, dir);
  EXPECT_TRUE(decoded == expected) << "read " << decoded.size() << " of " << expected.size();
  EXPECT_NE(Starting(read, "ADF SCRIPT"), nullptr);
}

}  // namespace
}  // namespace tarnel
