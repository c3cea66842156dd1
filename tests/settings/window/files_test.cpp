// Open, Save and Save As of setting files, the Setting Information dialog
// and the configuration written back on close.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/ini_profile.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/kit/family_kit.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/file_dialog_filter.h"
#include "settings/window/library_globals.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/comma_locale.h"

namespace tarnel {
namespace {

using testing::WindowRig;

class FilesTest : public ::testing::Test {
 protected:
  // An empty result from rig.Start means the window is up; a value means the start ended. The
  // check is EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
  // value. The reference is to what rig.window holds now, so use the newest one after another
  // Start.
  CPrjTarnelDlg& Start(const std::string& model) {
    EXPECT_FALSE(rig.Start(model).has_value()) << ::testing::PrintToString(rig.Texts());
    return *rig.window;
  }
  // Names may reach into subfolders, as "kept/target.dat" does, but nothing is created here: the
  // folder has to exist before a write can succeed.
  std::string Path(const std::string& name) const { return rig.folder.DataFolder() + "/" + name; }
  // A parameter file written as an older tool or another model would.
  void WriteFile(const std::string& path, const std::string& part1, const std::string& part2,
                 const std::string& modelPart, int lines, uint8_t fill) {
    // The two identity parts and the model part are what a test varies to make the file look like
    // its own model's or a foreign one; name, version and date are fixed filler that no test
    // compares.
    SETTING_FILE_INFO info;
    info.datName = "x.dat";
    info.datVersion = "1.00";
    info.date = "2026/01/01";
    info.lineCount = lines;
    info.identPart1 = part1;
    info.identPart2 = part2;
    info.modelPart = modelPart;
    // The image has the format's full size even when `lines` is small. Only lineCount makes a file
    // short, and `fill` marks the bytes that came from the file.
    std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes(), fill);
    // A failed ASSERT returns from this helper only, so the calling test still runs on and reports
    // its own failures as well.
    ASSERT_TRUE(WriteDatFile(path, info, image, kFamilyDFileFormat));
  }
  WindowRig rig;
};

TEST_F(FilesTest, SavedFileOpensWithItsValuesPathAndTitle) {
  CPrjTarnelDlg& w = Start("NVR45U07");
  // A value other than the model's default, so that finding it in the second window proves it came
  // from the file.
  w.CurrentSettings().Code93.minDigits = 8;
  rig.chosenFiles = {Path("sample.dat")};
  // The version and comment are typed plainly and come back in the file's form: "5" becomes
  // "5.00", and the line feed in the comment becomes a carriage return and line feed.
  rig.version = "5";
  rig.comment = "two\nlines";
  // Commands go by number here: 32771 is Save, 32772 is Save As and 32773 is Open.
  EXPECT_TRUE(w.RunCommand(32771));  // nothing saved yet: Save is Save As
  ASSERT_EQ(rig.fileDialogs.size(), 1u);
  EXPECT_TRUE(rig.fileDialogs[0].save);
  EXPECT_EQ(rig.fileDialogs[0].title, "Save As (for parameter)");
  EXPECT_EQ(rig.fileDialogs[0].initialFolder, rig.folder.DataFolder() + "/SettingFiles");
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(w.FileInfo().datVersion, "5.00");
  EXPECT_EQ(w.FileInfo().datComment, "two\r\nlines");
  EXPECT_EQ(w.windowTitle().toStdString(), "Quorell 2D - NVR45-U - " + Path("sample.dat"));

  // A fresh window of the model opens it.
  CPrjTarnelDlg& v = Start("NVR45U07");
  // If the default ever became 8, the check after opening would pass without anything being
  // loaded; this stops the test first.
  ASSERT_NE(v.CurrentSettings().Code93.minDigits, 8);
  rig.messages.shown.clear();
  rig.chosenFiles = {Path("sample.dat")};
  v.RunCommand(32773);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(rig.fileDialogs.back().title, "Open (for parameter)");
  EXPECT_EQ(v.CurrentSettings().Code93.minDigits, 8);
  EXPECT_EQ(v.FileInfo().datVersion, "5.00");
  EXPECT_EQ(v.windowTitle().toStdString(), "Quorell 2D - NVR45-U - " + Path("sample.dat"));
  EXPECT_FALSE(v.IsPageBuilt(21));  // its first visit shows the file's value
  v.Tree()->setCurrentItem(v.FindPageTreeItem(21));
  ASSERT_EQ(v.CurrentPageIndex(), 21);
  // Control 1070 on page 21 shows Code93.minDigits. The page is built only now, after the file was
  // opened, so it must take its text from the loaded settings.
  EXPECT_EQ(v.CurrentPage()->Box(1070)->text(), "8");
  EXPECT_FALSE(v.FindPageTreeItem(21)->icon(0).isNull());
}

TEST_F(FilesTest, SaveAsNamesAndLaterSavesGoToTheSamePath) {
  CPrjTarnelDlg& w = Start("NVR45U07");
  // One name for each of the two Save As dialogs, in order. "name.txt" does not end in the
  // extension and gets ".dat" added; "NAME.DAT" already has it, whatever the case, and stays as it
  // is.
  rig.chosenFiles = {Path("name.txt"), Path("NAME.DAT")};
  EXPECT_TRUE(w.SaveParameterFileAs());
  EXPECT_TRUE(plat::IsRegularFile(Path("name.txt.dat")));
  EXPECT_EQ(w.FileInfo().datName, "name.txt.dat");
  EXPECT_TRUE(w.SaveParameterFileAs());
  EXPECT_TRUE(plat::IsRegularFile(Path("NAME.DAT")));
  EXPECT_FALSE(plat::IsRegularFile(Path("NAME.DAT.dat")));
  // The count is taken after both Save As dialogs, so that any dialog opened by the plain Save
  // shows up as a difference.
  const size_t dialogs = rig.fileDialogs.size();
  EXPECT_TRUE(w.SaveParameterFile());
  EXPECT_EQ(rig.fileDialogs.size(), dialogs);  // no dialog: the path is known

  // A refused version keeps the dialog open: nothing is written.
  rig.version = "100";
  rig.messages.shown.clear();
  // The file was written by the earlier saves. With it gone, its absence after the refused Save
  // proves that nothing was written.
  std::remove(Path("NAME.DAT").c_str());
  EXPECT_FALSE(w.SaveParameterFile());
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Specify a version from 1.00 to 99.99."});
  EXPECT_FALSE(plat::IsRegularFile(Path("NAME.DAT")));

  // A write that fails is reported, and Save As keeps the old path.
  rig.version = "2";
  rig.messages.shown.clear();
  // The folder does not exist, so the name is accepted and the failure comes from the write
  // itself.
  rig.chosenFiles = {Path("missing-folder/x.dat")};
  EXPECT_FALSE(w.SaveParameterFileAs());
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Configuration file save is failed."});
  EXPECT_EQ(w.FileInfo().datPath, Path("NAME.DAT"));
}

TEST_F(FilesTest, VersionTexts) {
  // Each input is paired with its normalised text, or with nullptr where it must be refused.
  // Accepted numbers are rounded to two decimals: "+3.456" loses its sign and becomes "3.46".
  // "100" and "0.99" lie just outside the range from 1.00 to 99.99.
  const std::pair<const char*, const char*> cases[] = {
      {"99.99", "99.99"}, {"1", "1.00"},    {"5", "5.00"},    {"+3.456", "3.46"},
      {"1.5", "1.50"},    {"-", "0.00"},    {"100", nullptr}, {"0.99", nullptr},
      {"1.2.3", nullptr}, {"abc", nullptr}, {"", nullptr},
  };
  // The window toolkit puts the process in the user's locale; a decimal
  // comma there changes nothing.
  for (const bool comma : {false, true}) {
    // The optional confines the comma locale to the second pass; the first runs in the locale the
    // process already has.
    std::optional<quorell_test::CommaLocale> locale;
    if (comma) {
      locale.emplace();
      if (!locale->active()) ADD_FAILURE() << "no locale with a decimal comma";
    }
    for (auto [text, expected] : cases) {
      std::string out;
      // The return value alone tells whether a text was accepted; the output text is compared only
      // for accepted inputs.
      EXPECT_EQ(NormaliseSettingVersion(text, &out), expected != nullptr) << text;
      if (expected) {
        EXPECT_EQ(out, expected) << text << (comma ? " (comma locale)" : "");
      }
    }
  }
  plat::RecordingMessageBox messages;
  CSettingInfo dialog(messages, true);
  dialog.purpose = 2;
  dialog.SetDisplayChoices(true, false);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.windowTitle(), "Setting Information");
  EXPECT_FALSE(dialog.VersionEdit()->isEnabled());
  // isHidden rather than isVisible: the dialog itself is never shown, so isVisible would be false
  // for every control and prove nothing.
  EXPECT_TRUE(dialog.CellSizeList()->isHidden());
  // Disabling an edit stops the user's typing, not setText, so the field can still be filled from
  // code.
  dialog.VersionEdit()->setText("1");
  dialog.OnOK();
  EXPECT_EQ(dialog.cellSize, 10);  // "Middle", preselected

  CSettingInfo editable(messages, true);
  editable.purpose = 0;
  editable.OnInitDialog();
  EXPECT_EQ(editable.windowTitle(), "Setting Information (for parameter)");
  EXPECT_TRUE(editable.VersionEdit()->isEnabled());
  // One character over the limit: the text is cut back to 300 and the user is told once.
  editable.CommentEdit()->setPlainText(QString(301, 'c'));
  EXPECT_EQ(editable.CommentEdit()->toPlainText().size(), 300);
  // Both dialogs share this recorder, so a count of one also shows that accepting the first dialog
  // raised no message.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Comment shall be given within 300 characters.");
}

TEST_F(FilesTest, FileOfAnotherModelIsRefusedAndChangesNothing) {
  CPrjTarnelDlg& w = Start("NVR45U07");
  // The identity belongs to another model. The fill 0x11 would show up in the settings if any of
  // the image were applied before the refusal.
  WriteFile(Path("other.dat"), "1010", "2010", "NVR4R07", 193, 0x11);
  // A full copy taken before the command; the byte comparison below then catches a change in any
  // field, not just the ones a test thinks to name.
  const auto before = std::make_unique<SETTINGS>(w.CurrentSettings());
  const QString title = w.windowTitle();
  rig.chosenFiles = {Path("other.dat")};
  w.RunCommand(32773);
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  // rfind with position 0 matches only at the start of the text, so this is a prefix check that
  // leaves the rest of the message free.
  EXPECT_EQ(rig.messages.shown[0].text.rfind("The selected file cannot be used at this model(", 0),
            0u);
  EXPECT_EQ(std::memcmp(&w.CurrentSettings(), before.get(), sizeof(SETTINGS)), 0);
  EXPECT_EQ(w.windowTitle(), title);
  EXPECT_TRUE(w.FileInfo().datPath.empty());
}

// A saved file with one of its data lines given again: with another value
// it says two things and is refused as damaged, changing nothing; with the
// same value it opens as the file it was saved as.
TEST_F(FilesTest, ADataLineGivenTwiceOpensOnlyWhenItSaysOneThing) {
  CPrjTarnelDlg& w = Start("NVR45U07");
  w.CurrentSettings().Code93.minDigits = 8;
  rig.chosenFiles = {Path("saved.dat")};
  ASSERT_TRUE(w.RunCommand(32772));
  ASSERT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  std::string saved;
  ASSERT_TRUE(plat::ReadWholeFile(Path("saved.dat"), saved));
  // Adding 2 steps over the line break that the search included, so `from` points at the "D" of
  // "Data5=".
  const size_t from = saved.find("\r\nData5=") + 2;
  // The copied line keeps its own closing line break, so inserting it again gives a complete line
  // of its own.
  const std::string line = saved.substr(from, saved.find("\r\n", from) + 2 - from);
  std::string other = line;
  // "Data5=" takes indexes 0 to 5, so index 6 is the first character of the value. A "0" becomes
  // "1" and anything else becomes "0", which always differs from the original.
  other[6] = other[6] == '0' ? '1' : '0';
  for (const auto& [again, opens] : {std::pair{other, false}, std::pair{line, true}}) {
    SCOPED_TRACE(opens ? "the same value" : "another value");
    std::string text = saved;
    // The repeated line goes directly after the first one, leaving the rest of the file as it was
    // saved.
    text.insert(from + line.size(), again);
    ASSERT_TRUE(plat::WriteFileAtomically(Path("twice.dat"), text));
    // A fresh window for each case, so the value 8 can only come from the file and the path is
    // empty until an open succeeds.
    CPrjTarnelDlg& v = Start("NVR45U07");
    const auto before = std::make_unique<SETTINGS>(v.CurrentSettings());
    rig.messages.shown.clear();
    rig.chosenFiles = {Path("twice.dat")};
    v.RunCommand(32773);
    if (!opens) {
      EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Configuration file load is failed."});
      EXPECT_EQ(std::memcmp(&v.CurrentSettings(), before.get(), sizeof(SETTINGS)), 0);
      EXPECT_TRUE(v.FileInfo().datPath.empty());
      continue;
    }
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
    EXPECT_EQ(v.CurrentSettings().Code93.minDigits, 8);
  }
}

TEST_F(FilesTest, ShortOlderFileIsCompletedFromTheModelsDefaultImage) {
  CPrjTarnelDlg& w = Start("NVR45U07");
  // Copied before the open, so the comparison uses the default image as it stood before any file
  // was read.
  const std::vector<uint8_t> defaults = w.BaseImage();
  // An older model name with only 20 lines. The zero fill helps tell the file's bytes from the
  // model's defaults.
  WriteFile(Path("old.dat"), "1020", "2020", "NVR4U05", 20, 0x00);
  rig.chosenFiles = {Path("old.dat")};
  w.RunCommand(32773);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  const std::vector<uint8_t>& image = w.OutputImage();
  EXPECT_TRUE(
      std::equal(image.begin() + 20 * 16, image.begin() + 193 * 16, defaults.begin() + 20 * 16));
}

TEST_F(FilesTest, AdfModeAsksWhichFilesAndOpensBothKinds) {
  CPrjTarnelDlg& w = Start("NVR45U07");
  // With this mode, saving first asks which files to write; rig.choice is the answer.
  w.CurrentSettings().Adf.mode = 4;
  // The first flag chooses the parameter file, the second the ADF script. Only the first is set,
  // so a single save dialog is expected.
  rig.choice = SendChoice{true, false};
  rig.chosenFiles = {Path("param")};
  w.RunCommand(32772);
  EXPECT_TRUE(plat::IsRegularFile(Path("param.dat")));
  EXPECT_EQ(rig.fileDialogs.back().title, "Save As (for parameter)");
  EXPECT_EQ(rig.sendChoicesShown, 1);
  rig.choice.reset();  // cancelled: nothing saved, no dialog
  const size_t dialogs = rig.fileDialogs.size();
  w.RunCommand(32771);
  EXPECT_EQ(rig.fileDialogs.size(), dialogs);
  EXPECT_EQ(rig.sendChoicesShown, 2);

  // Open asks for both kinds even when the first is cancelled; a .dat
  // chosen as a script is refused.
  rig.messages.shown.clear();
  rig.fileDialogs.clear();
  rig.chosenFiles = {"", Path("param.dat")};
  w.RunCommand(32773);
  ASSERT_EQ(rig.fileDialogs.size(), 2u);
  EXPECT_EQ(rig.fileDialogs[1].title, "Open (for ADF script)");
  // A single message: the cancelled parameter file reports nothing, and only the refused script
  // does.
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Configuration file load is failed."});
  EXPECT_TRUE(w.FileInfo().adfPath.empty());
}

TEST_F(FilesTest, AdfScriptFileSavesAndOpensOnItsOwn) {
  CPrjTarnelDlg& w = Start("NVR41R07");
  w.CurrentSettings().Adf.mode = 4;
  // Script only: no .dat file may appear and the parameter path has to stay empty, as the checks
  // below confirm.
  rig.choice = SendChoice{false, true};
  rig.chosenFiles = {Path("script")};
  rig.version = "2.5";
  w.RunCommand(32772);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_TRUE(plat::IsRegularFile(Path("script.adf")));
  EXPECT_FALSE(plat::IsRegularFile(Path("script.dat")));
  EXPECT_EQ(rig.fileDialogs.back().title, "Save As (for ADF script)");
  EXPECT_EQ(w.FileInfo().adfVersion, "2.50");
  EXPECT_TRUE(w.FileInfo().datPath.empty());

  CPrjTarnelDlg& v = Start("NVR41R07");
  // The new window starts with its own settings, and the mode has to be set again before Open will
  // offer the script dialog.
  v.CurrentSettings().Adf.mode = 4;
  rig.messages.shown.clear();
  // Open asks for the parameter file first and the script second, so the script's name must be the
  // second answer.
  rig.chosenFiles = {"", Path("script.adf")};
  v.RunCommand(32773);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(v.FileInfo().adfPath, Path("script.adf"));
  EXPECT_EQ(v.FileInfo().adfVersion, "2.50");
}

TEST_F(FilesTest, BluetoothDataCannotBreakTheFilesLines) {
  CPrjTarnelDlg& w = Start("NVR45U07");
  SETTINGS& s = w.CurrentSettings();
  // 2 selects the Bluetooth link, whose section the saved file must carry.
  s.Head.interfaceType = 2;
  // Written out unchanged, this value would end its own line and start a [COMM] section with a
  // PORT key of its own.
  std::strcpy(s.Bluetooth.connectData, "AB\r\n[COMM]\nPORT=x");
  rig.chosenFiles = {Path("bt.dat")};
  ASSERT_TRUE(w.SaveParameterFileAs());
  std::string text;
  ASSERT_TRUE(plat::ReadWholeFile(Path("bt.dat"), text));
  // Only a [COMM] at the start of a line is looked for, since that is what a reader would take as
  // a section.
  EXPECT_EQ(text.find("\n[COMM]"), std::string::npos);
  // Shows that the Bluetooth section was written at all; without it the check above could pass on
  // a file that left the data out.
  EXPECT_NE(text.find("[BLUETOOTH]"), std::string::npos);
}

// Save As onto a symbolic link writes the file it links to and keeps the
// link; a later Save goes the same way, and the link opens to the values.
TEST_F(FilesTest, SaveAsOntoASymbolicLinkWritesTheLinkedFile) {
  namespace fs = std::filesystem;
  CPrjTarnelDlg& w = Start("NVR45U07");
  ASSERT_TRUE(plat::MakeFolders(Path("kept")));
  ASSERT_TRUE(plat::WriteFileAtomically(Path("kept/target.dat"), "an older file"));
  // A relative target is resolved from the link's own folder, here the data folder, so it reaches
  // the file written just above.
  fs::create_symlink("kept/target.dat", Path("link.dat"));
  w.CurrentSettings().Code93.minDigits = 8;
  rig.chosenFiles = {Path("link.dat")};
  ASSERT_TRUE(w.SaveParameterFileAs());
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_TRUE(fs::is_symlink(Path("link.dat")));
  // A different value from the first save, so that 9 in the opened file proves the second save
  // also went through the link.
  w.CurrentSettings().Code93.minDigits = 9;
  ASSERT_TRUE(w.SaveParameterFile());
  EXPECT_TRUE(fs::is_symlink(Path("link.dat")));

  CPrjTarnelDlg& v = Start("NVR45U07");
  rig.messages.shown.clear();
  // Opened by the target's own path, which shows that the values are in the linked file and not in
  // a new file beside it.
  rig.chosenFiles = {Path("kept/target.dat")};
  v.RunCommand(32773);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(v.CurrentSettings().Code93.minDigits, 9);
}

// A Bluetooth model's file naming the adapter without its number (as the
// agent wrote it for families whose block holds no connection) opens, and
// its Save As writes a file that opens again with the same connection.
TEST(FilesOfBluetoothModels, AnAdapterWithoutItsNumberSavesToAFileThatOpens) {
  // Each model is paired with its family's kits. The rig keeps only pointers to them, so they have
  // to outlive it.
  const struct {
    const char* model;
    const FamilyKit& kit;
    const FamilyWindowKit& windowKit;
  } models[] = {{"NVB45B07", FamilyDKit(), FamilyDWindowKit()},
                {"SQB15B07", FamilyBKit(), FamilyBWindowKit()},
                {"SQB16B07", FamilyBKit(), FamilyBWindowKit()}};
  for (const auto& m : models) {
    SCOPED_TRACE(m.model);
    // A new rig, and so a new program and data folder, for each model; the kits must be set before
    // Start.
    WindowRig rig;
    rig.kit = &m.kit;
    rig.windowKit = &m.windowKit;
    ASSERT_FALSE(rig.Start(m.model).has_value()) << ::testing::PrintToString(rig.Texts());
    CPrjTarnelDlg& w = *rig.window;
    const std::string user = rig.folder.DataFolder() + "/user.dat";
    const std::string saved = rig.folder.DataFolder() + "/saved.dat";
    // The two ways a file can lack the number: no data at all, or the adapter's name with nothing
    // but dashes after it.
    for (const char* data : {"", "UO41--"}) {
      SCOPED_TRACE(std::string("DATA=") + data);
      // Starting from the model's own default file leaves the two Bluetooth keys as the only
      // difference, so a refusal could only be due to them.
      plat::IniDocument doc =
          plat::IniDocument::Load(rig.folder.Path() + "/DefaultFiles/" + m.model + ".dat");
      doc.Set("BLUETOOTH", "CONNECT", "UO41");
      doc.Set("BLUETOOTH", "DATA", data);
      ASSERT_TRUE(doc.Save(user));
      // The adapter without a number, both when opened and when opened again.
      const auto opensToNoNumber = [&](const std::string& path) {
        rig.messages.shown.clear();
        rig.chosenFiles = {path};
        w.RunCommand(32773);
        EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"}) << path;
        EXPECT_EQ(w.CurrentSettings().Bluetooth.connectKind, 0);
        EXPECT_STREQ(w.CurrentSettings().Bluetooth.connectData, "");
      };
      opensToNoNumber(user);
      rig.chosenFiles = {saved};
      ASSERT_TRUE(w.SaveParameterFileAs());
      // Both forms are saved the same way, with an empty DATA: "UO41--" is not carried over into
      // the new file.
      EXPECT_EQ(plat::IniDocument::Load(saved).GetString("BLUETOOTH", "DATA"), "");
      opensToNoNumber(saved);
    }
  }
}

TEST_F(FilesTest, ClosingWritesTheConfigurationAndKeepsItsOtherKeys) {
  const std::string ini = rig.folder.DataFolder() + "/ini/tarnelapp.ini";
  // Seeds keys that closing must leave in place, among them OWN, which is made up for this test.
  // There is no PORT here, so the one checked later was added by the program.
  ASSERT_TRUE(plat::WriteFileAtomically(
      ini, "[MENU]\nLOADSETDATA=ON\nOWN=kept\n[COMM]\nLOG=1\n[LANGUAGE]\nSTRING_ENG=OFF\n"));
  CPrjTarnelDlg& w = Start("NVR45U07");
  w.show();
  // Closing asks a question, and close() returns only after it is dealt with, so the answer has to
  // be queued beforehand.
  rig.messages.QueueAnswer(plat::MsgAnswer::No);
  w.close();
  ASSERT_FALSE(w.isVisible());
  // The last four keys come from the seeded text and must survive; the others are not in it and
  // must have been added.
  const std::pair<const char*, const char*> keys[] = {
      {"COMM", "PORT"},        {"COMM", "BPS"},
      {"MODEL", "RESOURCE"},   {"CONFIGURATION", "INTERFACE"},
      {"COMM", "SERIAL"},      {"BLUETOOTH", "BPS"},
      {"BLUETOOTH", "PARITY"}, {"BLUETOOTH", "DATA"},
      {"BLUETOOTH", "STOP"},   {"BLUETOOTH", "COM_CLOSE"},
      {"MENU", "OWN"},         {"MENU", "LOADSETDATA"},
      {"COMM", "LOG"},         {"LANGUAGE", "STRING_ENG"},
  };
  const plat::IniDocument doc = plat::IniDocument::Load(ini);
  for (auto [section, key] : keys)
    EXPECT_TRUE(doc.Find(section, key).has_value()) << section << " " << key;
  EXPECT_EQ(doc.GetString("MODEL", "RESOURCE"), "NVR45U07");
  EXPECT_EQ(doc.GetString("COMM", "SERIAL"), "USB");
  EXPECT_EQ(doc.GetString("COMM", "PORT"), "/dev/ttyS0");
  EXPECT_EQ(doc.GetString("MENU", "OWN"), "kept");
}

// A read-only configuration is refused and reported, as a read-only setting
// file is, and keeps its text.
TEST_F(FilesTest, AReadOnlyConfigurationIsReportedAndKept) {
  const std::string ini = rig.folder.DataFolder() + "/ini/tarnelapp.ini";
  // A port unlike the /dev/ttyS0 written for a configuration without one, so that an overwrite
  // would change the text.
  const std::string text = "[COMM]\nPORT=/dev/ttyUSB7\n";
  ASSERT_TRUE(plat::WriteFileAtomically(ini, text));
  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
  CPrjTarnelDlg& w = Start("NVR45U07");
  w.show();
  rig.messages.QueueAnswer(plat::MsgAnswer::No);
  w.close();
  ASSERT_FALSE(w.isVisible());
  // The first box is the question on closing, answered No; the second is the error. The window
  // closes all the same.
  ASSERT_EQ(rig.messages.shown.size(), 2u);
  EXPECT_EQ(rig.messages.shown[1].kind, plat::MsgKind::Error);
  EXPECT_EQ(rig.messages.shown[1].text.rfind("The application settings could not be written.", 0),
            0u);
  std::string after;
  ASSERT_TRUE(plat::ReadWholeFile(ini, after));
  EXPECT_EQ(after, text);
  ::chmod(ini.c_str(), 0644);
}

TEST_F(FilesTest, AConfigurationThatCannotBeWrittenIsReported) {
  // A file where the configuration's folder belongs: nothing can be written.
  const std::string folder = rig.folder.DataFolder() + "/ini";
  // rmdir removes only an empty folder, so this also stops the test if the rig ever puts something
  // in it.
  ASSERT_EQ(::rmdir(folder.c_str()), 0);
  // With a plain file under the folder's name, no path below it can be created, whatever the
  // user's permissions.
  ASSERT_TRUE(plat::WriteFileAtomically(folder, "not a folder"));
  CPrjTarnelDlg& w = Start("NVR45U07");
  w.show();
  rig.messages.QueueAnswer(plat::MsgAnswer::No);
  w.close();
  ASSERT_FALSE(w.isVisible());
  ASSERT_EQ(rig.messages.shown.size(), 2u);
  EXPECT_EQ(rig.messages.shown[1].kind, plat::MsgKind::Error);
  EXPECT_EQ(rig.messages.shown[1].text.rfind("The application settings could not be written.", 0),
            0u);
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// The input alternates names and patterns, separated by "|" and closed by "||"; Qt wants one text
// per filter, joined by ";;". A name that already ends in its pattern is kept as it is, while
// "Sound" gets " (*.wav)" added, because Qt reads the pattern from the parentheses.
TEST(FileDialogFilter, NamesShowTheirPatternsOnce) {
  EXPECT_EQ(QtFileFilter("Data File(*.dat)|*.dat||"), "Data File(*.dat)");
  EXPECT_EQ(QtFileFilter("ADF File(*.adf)|*.adf||"), "ADF File(*.adf)");
  EXPECT_EQ(QtFileFilter("Sound|*.wav|All(*.*)|*.*||"), "Sound (*.wav);;All(*.*)");
}

}  // namespace
}  // namespace tarnel
