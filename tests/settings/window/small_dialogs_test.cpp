/*
 * Builds the small dialogs and controls of the settings window directly, without the main window
 * or a reader, and reads back their captions, texts, colours, sizes and rows. The version dialog
 * needs modules to list, so WriteModule puts tiny ELF files in a temporary folder, CDlgSplash is
 * pointed at that folder, and ListedRows turns its tree into a set that can be compared whole. The
 * language set with SetLanguage outlives a single dialog, so the test that switches it puts
 * English back at the end.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstring>
#include <set>

#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/link/tools/image_ctrl.h"
#include "settings/window/controls/spin_button_ex.h"
#include "settings/window/controls/static_ex.h"
#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"
#include "settings/window/dialogs/dlg_message.h"
#include "settings/window/dialogs/dlg_splash.h"
#include "settings/window/dialogs/dlg_wait_msg.h"

namespace tarnel {
namespace {

TEST(SmallDialogs, WaitWindowShowsItsMessageAndCounter) {
  CDlgWaitMsg wait(true);
  EXPECT_EQ(wait.windowTitle(), "INFORMATION");
  EXPECT_EQ(wait.MessageText(), "Please wait for a while.");
  EXPECT_EQ(wait.ProgressText(), "1/1");
  // The counter is formatted as current/total, so 3 and 10 read "3/10"; before the first call it
  // stands at "1/1".
  wait.SetProgress(3, 10);
  EXPECT_EQ(wait.ProgressText(), "3/10");
  wait.ShowWindow(true);
  EXPECT_TRUE(wait.IsShownFlag());
  wait.SetMessage("Writing", false);
  EXPECT_EQ(wait.MessageText(), "Writing");
  wait.ShowWindow(false);
  EXPECT_FALSE(wait.IsShownFlag());
}

// The information caption follows the window's language, as message boxes do.
TEST(SmallDialogs, InformationCaptionsAreInTheWindowsLanguage) {
  // Both pairs must deduce to the same type, bool with const char*, or the braced list has no
  // element type to loop over. The captions are compared as UTF-8, which is what toStdString
  // yields.
  for (const auto& [english, caption] :
       {std::pair{true, "INFORMATION"}, std::pair{false, "情報"}}) {
    EXPECT_EQ(CDlgWaitMsg(english).windowTitle().toStdString(), caption);
    EXPECT_EQ(CDlgMessage(english).windowTitle().toStdString(), caption);
  }
}

TEST(SmallDialogs, MessageDialogShowsTheStoredTextOrNothing) {
  CDlgMessage empty(true);
  empty.show();
  EXPECT_EQ(empty.ShownText(), "");
  CDlgMessage text(true);
  text.SetText("Set the scanner as described below before starting the operation.");
  text.show();
  EXPECT_EQ(text.ShownText(), "Set the scanner as described below before starting the operation.");
}

TEST(SmallDialogs, SpinMovesByItsFixedStepsWhateverTheRequest) {
  CSpinButtonEx spin;
  spin.setRange(10, 2550);
  // The down step carries its own sign. It is added as it stands, so a positive value here would
  // move the spin upwards.
  spin.upStep = 10;
  spin.downStep = -10;
  spin.setValue(100);
  spin.stepBy(1);
  EXPECT_EQ(spin.value(), 110);
  // Only the direction of the request counts, not its size: five steps up from 110 give 120, not
  // 160.
  spin.stepBy(5);
  EXPECT_EQ(spin.value(), 120);
  spin.stepBy(-3);
  EXPECT_EQ(spin.value(), 110);
  // A request of zero steps is treated as a step down, so 110 becomes 100.
  spin.stepBy(0);
  EXPECT_EQ(spin.value(), 100);
}

TEST(SmallDialogs, StaticKeepsItsColours) {
  CStaticEx label;
  label.SetColors(Qt::red, Qt::yellow);
  EXPECT_EQ(label.TextColor(), QColor(Qt::red));
  EXPECT_EQ(label.BackgroundColor(), QColor(Qt::yellow));
  label.setText("text");
  label.resize(60, 20);
  QImage shot(60, 20, QImage::Format_ARGB32);
  // The getters above show only that the colours are stored; rendering shows that they are used.
  // Pixel (1, 1) lies in the corner, where the background is expected and not the text.
  label.render(&shot);
  EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::yellow));
}

TEST(SmallDialogs, ImageHolderPaintsScaledAndKeepsItsPictureOnAFailedLoad) {
  QTemporaryDir dir;
  const std::string big = dir.filePath("big.png").toStdString();
  const std::string small = dir.filePath("small.png").toStdString();
  QImage(640, 480, QImage::Format_RGB32).save(QString::fromStdString(big));
  QImage(3, 3, QImage::Format_RGB32).save(QString::fromStdString(small));
  CImageCtrl holder;
  QImage canvas(700, 500, QImage::Format_RGB32);
  // Declared after the canvas, so it is destroyed first and stops painting before the image goes
  // away.
  QPainter painter(&canvas);
  // DrawScaled returns the rectangle it painted, so with no picture loaded the result is empty.
  EXPECT_TRUE(holder.DrawScaled(painter, 0, 0, 1, 1, 0, 0, 1.0f).isEmpty());
  ASSERT_TRUE(holder.LoadFile(big));
  EXPECT_EQ(holder.DrawScaled(painter, 0, 0, 640, 480, 0, 0, 0.5f), QRect(0, 0, 320, 240));
  // A failed load must not drop the picture already held: the width is still 640 afterwards.
  EXPECT_FALSE(holder.LoadFile(dir.filePath("missing.png").toStdString()));
  EXPECT_EQ(holder.Width(), 640);
  ASSERT_TRUE(holder.LoadFile(small));
  // The scaled size is cut to whole pixels: 3 * 1.5 = 4.5 comes out as 4, not 5. The position (5,
  // 5) is not scaled.
  EXPECT_EQ(holder.DrawScaled(painter, 5, 5, 3, 3, 0, 0, 1.5f), QRect(5, 5, 4, 4));
  holder.Clear();
  EXPECT_EQ(holder.Width(), 0);
}

// A minimal ELF file whose version section holds the version and the legal
// notice, as a deliverable carries them.
void WriteModule(const QDir& dir, const char* name, const char* legal) {
  // The literal is split after \x1f because a hex escape takes in every hex digit that follows;
  // "\x1f2" would be read as one character.
  const std::string mark =
      std::string("QUORELL-MODULE-VERSION\x1f") + "2.5.0.1\x1f" + legal + "\x1f";
  // The length is given because the text holds NUL characters and would otherwise end at the first
  // one. It counts 1 + 9 + 1 + 16 + 1 = 28 bytes, which places the two names at offsets 1 and 11,
  // the values used for sh_name below.
  const std::string names = std::string("\0.shstrtab\0.quorell_version\0", 28);
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = ELFCLASS64;
  header.e_ident[EI_DATA] = ELFDATA2LSB;
  header.e_ident[EI_VERSION] = EV_CURRENT;
  header.e_type = ET_DYN;
  header.e_ehsize = sizeof header;
  header.e_shentsize = sizeof(Elf64_Shdr);
  header.e_shnum = 3;
  header.e_shstrndx = 1;
  // These offsets must follow the order in which the bytes are joined at the end: header, names,
  // mark, section table. With a 64-byte header the names start at 64 and the mark at 64 + 28 = 92.
  const uint64_t namesAt = sizeof header, markAt = namesAt + names.size();
  header.e_shoff = markAt + mark.size();
  // Entry 0 stays all zero, since ELF reserves the first section header as the null section. The
  // table therefore has three entries for two real sections.
  Elf64_Shdr sections[3] = {};
  sections[1].sh_name = 1;
  sections[1].sh_type = SHT_STRTAB;
  sections[1].sh_offset = namesAt;
  sections[1].sh_size = names.size();
  sections[2].sh_name = 11;
  sections[2].sh_type = SHT_PROGBITS;
  sections[2].sh_offset = markAt;
  sections[2].sh_size = mark.size();
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes += names + mark;
  bytes.append(reinterpret_cast<const char*>(sections), sizeof sections);
  plat::WriteFileAtomically(dir.filePath(name).toStdString(), bytes);
}

// Joins the first two columns as "name|version" and collects them in a set, so the order of the
// rows does not matter and equal rows count once. Rows before `from` are skipped.
std::set<std::string> ListedRows(const CDlgSplash& splash, int from) {
  std::set<std::string> rows;
  QTreeWidget* list = splash.ModuleList();
  for (int i = from; i < list->topLevelItemCount(); ++i)
    rows.insert(list->topLevelItem(i)->text(0).toStdString() + "|" +
                list->topLevelItem(i)->text(1).toStdString());
  return rows;
}

TEST(SmallDialogs, VersionDialogListsTheMakersModulesAndTheRunningLibraryByItsFileName) {
  QTemporaryDir dir, elsewhere;
  QDir folder(dir.path());
  WriteModule(folder, "TarnelD.so", "Copyright (C) KARVO PELM");
  WriteModule(folder, "TarnelA.so", "Copyright (C) KARVO PELM");
  WriteModule(folder, "TarnelB.so", "Copyright (C) KARVO PELM");
  WriteModule(folder, "Pellux.so", "Copyright (C) KARVO PELM");
  WriteModule(folder, "Other.so", "Copyright (C) Someone Else");
  // The same file name in a second folder, for the case in which the running library was not
  // loaded from the listed folder.
  WriteModule(QDir(elsewhere.path()), "TarnelB.so", "Copyright (C) KARVO PELM");
  plat::WriteFileAtomically(folder.filePath("Plain.so").toStdString(), "no marker");
  // An old-style file: the mark somewhere in its bytes, not in its section.
  plat::WriteFileAtomically(folder.filePath("Loose.so").toStdString(),
                            std::string("\x7f"
                                        "ELF....QUORELL-MODULE-VERSION\x1f"
                                        "1.0\x1f"
                                        "Copyright (C) KARVO PELM\x1f"));
  // The folder holds three Tarnel libraries, and only the one named as running may be listed. The
  // machine name goes in brackets with its trailing blank kept, while an all-blank or empty one
  // adds no brackets.
  const struct {
    QString library;
    const char* machine;
    const char* listed;
  } cases[] = {
      {folder.filePath("TarnelD.so"), "NVR45U ", "TarnelD.so (NVR45U )"},
      {folder.filePath("TarnelA.so"), "       ", "TarnelA.so"},
      {folder.filePath("TarnelB.so"), "SQB15B ", "TarnelB.so (SQB15B )"},
      // Loaded from another folder: still the one listed, no other family's.
      {QDir(elsewhere.path()).filePath("TarnelB.so"), "", "TarnelB.so"},
  };
  for (const auto& c : cases) {
    CDlgSplash splash(true, dir.path().toStdString(), c.library.toStdString(), c.machine);
    // The test program carries no version, so every row is a file of the folder.
    EXPECT_EQ(ListedRows(splash, 0),
              (std::set<std::string>{"Pellux.so|2.5.0.1", std::string(c.listed) + "|2.5.0.1"}))
        << c.library.toStdString();
  }
  CDlgSplash splash(true, dir.path().toStdString(), folder.filePath("TarnelD.so").toStdString(),
                    "NVR45U ");
  EXPECT_TRUE(splash.LogoShown());
  plat::MakeFolders(folder.filePath("ini").toStdString());
  plat::WriteFileAtomically(folder.filePath("ini/tarnelpath.ini").toStdString(), "[PATH]\r\n");
  // This dialog is built after ini/tarnelpath.ini has been written to the folder, and it must then
  // come up without the logo.
  EXPECT_FALSE(CDlgSplash(true, dir.path().toStdString(), "", "X").LogoShown());
}

// A window of its own: a caption and a close button, not a bare box.
TEST(SmallDialogs, VersionDialogHasACaptionAndACloseButton) {
  for (const bool english : {true, false}) {
    // Both are needed: the constructor takes its own flag, while SetLanguage sets the language for
    // the texts looked up outside it.
    SetLanguage(english ? plat::Language::English : plat::Language::Japanese);
    CDlgSplash splash(english, plat::ProgramFolder(), "", "NVR45U ");
    EXPECT_EQ(splash.windowTitle().toStdString(), english ? "Version" : "バージョン情報");
    // Its notice and column heads in the window's language too.
    const QTreeWidgetItem* heads = splash.ModuleList()->headerItem();
    EXPECT_EQ(heads->text(0).toStdString(), english ? "FileName" : "ファイル名");
    EXPECT_EQ(heads->text(1).toStdString(), english ? "Version" : "バージョン");
    const auto* notice = splash.findChild<QLabel*>("1202");
    ASSERT_NE(notice, nullptr);
    // (Without the joiners that keep its Japanese phrases whole.)
    EXPECT_EQ(QString(notice->text()).remove(QChar(0x2060)).contains(QStringLiteral("著作権法")),
              !english)
        << notice->text().toStdString();
    EXPECT_FALSE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowCloseButtonHint);
  }
  // Later tests in this program expect English texts.
  SetLanguage(plat::Language::English);
}

TEST(SmallDialogs, VersionDialogListsTheDeliverablesBesideTheProgramAndNoTestProgram) {
  // The program folder of the tests holds the deliverables and the tests
  // (the test program's own, whatever folder a window test left set).
  const std::string bin = QCoreApplication::applicationDirPath().toStdString();
  CDlgSplash splash(true, bin, plat::JoinPath(bin, "TarnelD.so"), "NVR45U ");
  // The version the splash shows, with its build number.
  const std::string v = "|3.26.3.0";
  // The program itself is listed by its bare name, without ".so". An exact set makes the test fail
  // if a test program in the same folder appears, or if a deliverable is added without a row here.
  EXPECT_EQ(ListedRows(splash, 0),
            (std::set<std::string>{"DlgMirvane.so" + v, "Pellux.so" + v, "Quorell_2D" + v,
                                   "TarnelD.so (NVR45U )" + v, "Voskel.so" + v}));
}

TEST(ReflectMenuDialog, CaptionAndInstruction) {
  CDlgCradleReflectMenu dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "437");
  EXPECT_EQ(dialog.Instruction()->text(),
            "To reflect the charger settings, scan the following reflect menu QRCode.");
}

}  // namespace
}  // namespace tarnel
