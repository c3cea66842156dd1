// The sound list file and the list commands of the sound download dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/window_services.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/sound_ids.h"
#include "settings/link/commands/sound_list_commands.h"
#include "tests/settings/link/protocol/sound_rig.h"

namespace sim {
namespace {

namespace ids = tarnel::ids;

// Members initialise in declaration order: services takes the address of messages, and ui is built
// from services, so keep this order. A copied rig would still point at the first rig's messages.
struct ListRig {
  plat::RecordingMessageBox messages;
  plat::UiServices services{&messages, nullptr, nullptr, nullptr, nullptr};
  tarnel::ServicesUi ui{services};
  tarnel::SoundList list{};
  // Texts come in the order shown, so one comparison also catches a surplus or misplaced message.
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : messages.shown) t.push_back(m.text);
    return t;
  }
};

// The temporary stream closes at the end of the statement, so the file is complete on return.
// Binary mode keeps the line ends exactly as the test wrote them.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(SoundList, SavedListLoadsBackWithItsFilesCheckedAgain) {
  ListRig rig;
  const std::string one = WavFile("l1.wav", 100), three = WavFile("l3.wav", 300);
  rig.list[0] = {1, one, 100, 0};
  rig.list[2] = {1, three, 300, 0};
  const std::string slf = SoundFolder() + "/list.slf";
  ASSERT_TRUE(tarnel::SaveSoundList(slf, rig.list, rig.ui));
  EXPECT_EQ(tarnel::g_LastSoundListPath, slf);
  // Keys count from one, so list[2] becomes Data3, and unused entries are written with an empty
  // value. Sizes are not stored: the 100 checked after loading has to come from the WAV file
  // itself.
  EXPECT_EQ(ReadBytes(slf), "[QUORELL_2D]\r\nVersion=3.26.3\r\n[SOUNDFILEPATH]\r\nData1=" + one +
                                "\r\nData2=\r\nData3=" + three + "\r\nData4=\r\nData5=\r\n");

  ListRig load;
  // A stale entry is put where the file has an empty Data2, to show that loading clears it.
  load.list[1] = {1, "/old/two.wav", 7, 0};
  ASSERT_TRUE(tarnel::LoadSoundList(slf, load.list, 1000, load.ui));
  EXPECT_EQ(load.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(load.list[0].registered, 1);
  EXPECT_EQ(load.list[0].sizeLow, 100u);
  EXPECT_EQ(load.list[2].path, three);
  EXPECT_EQ(load.list[1].registered, 0) << "an empty key empties the entry silently";
  EXPECT_TRUE(load.list[1].path.empty());
}

TEST(SoundList, LoadReportsEachBadEntryAfterCompleted) {
  ListRig rig;
  // The two sizes sit either side of the limit of 1000 passed below: 1001 is refused and 1000
  // still fits.
  const std::string big = WavFile("big.wav", 1001), fits = WavFile("fits.wav", 1000);
  const std::string slf = SoundFolder() + "/hand.slf";
  // Section and key names differ in case from what a save writes, lines end in a bare line feed,
  // and Data1 and Data5 are absent. The file must load all the same.
  WriteText(slf, "[quorell_2d]\nversion=9\n[SoundFilePath]\ndata2=" + big + "\nDATA3=" + fits +
                     "\ndata4=" + SoundFolder() + "/none.wav\n");
  ASSERT_TRUE(tarnel::LoadSoundList(slf, rig.list, 1000, rig.ui));
  // Bad entries do not fail the load: it returns true, shows "Completed" first, then one message
  // per bad entry in key order, numbered as in the file.
  EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"Completed", "Audio Data2: Fille Size Over",
                                                   "Audio Data4: No Audio File"}));
  EXPECT_EQ(rig.list[1].registered, 0);
  EXPECT_TRUE(rig.list[1].path.empty());
  EXPECT_EQ(rig.list[1].sizeLow, 0u);
  EXPECT_EQ(rig.list[2].registered, 1);
  EXPECT_EQ(rig.list[3].registered, 0);
}

TEST(SoundList, FileWithoutVersionChangesNothingAndSaysNothing) {
  ListRig rig;
  rig.list[0] = {1, "/kept.wav", 5, 0};
  const std::string slf = SoundFolder() + "/noversion.slf";
  // The sound section is valid here, so the absent Version key alone makes the load fail. A file
  // that does not exist gives the same silent false.
  WriteText(slf, "[SOUNDFILEPATH]\nData1=/x.wav\n");
  EXPECT_FALSE(tarnel::LoadSoundList(slf, rig.list, 1000, rig.ui));
  EXPECT_FALSE(tarnel::LoadSoundList(SoundFolder() + "/absent.slf", rig.list, 1000, rig.ui));
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(rig.list[0].path, "/kept.wav");
}

TEST(SoundList, PathsThatCouldBreakTheFileNeverDo) {
  const std::string slf = SoundFolder() + "/safe.slf";
  // Paths a profile line holds, however odd: they come back as they were.
  for (const std::string& odd : {std::string("[SOUNDFILEPATH]"), std::string(" lead and trail "),
                                std::string("\"quoted\""), std::string("a=b;c")}) {
    ListRig rig;
    rig.list[1] = {1, SoundFolder() + "/" + odd, 1, 0};
    // Stored bare, the odd text starts and ends the value itself, where brackets, blanks and
    // quotes are easiest to lose. The entry above has it behind a folder name.
    rig.list[4] = {1, odd, 1, 0};
    ASSERT_TRUE(tarnel::SaveSoundList(slf, rig.list, rig.ui)) << odd;
    tarnel::SoundList back{};
    // ReadSoundListFile gives the paths back without checking the files. LoadSoundList would empty
    // these entries, because no such files exist.
    ASSERT_TRUE(tarnel::ReadSoundListFile(slf, back));
    EXPECT_EQ(back[1].path, rig.list[1].path);
    EXPECT_EQ(back[4].path, odd);
  }
  // A line break cannot be held: nothing is written and the user is told.
  const std::string before = ReadBytes(slf);
  // Written as it is, the first path would add a section and a Version key of its own. The second
  // shows that a lone carriage return is refused too.
  for (const std::string& bad : {std::string("/x\n[QUORELL_2D]\nVersion=1"), std::string("a\rb")}) {
    ListRig rig;
    rig.list[0] = {1, bad, 1, 0};
    EXPECT_FALSE(tarnel::SaveSoundList(slf, rig.list, rig.ui));
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].kind, plat::MsgKind::Error);
    EXPECT_EQ(ReadBytes(slf), before);
  }
}

TEST(SoundList, FailedWriteIsReportedNotCompleted) {
  ListRig rig;
  // The parent folders do not exist, so the file cannot be created.
  const std::string slf = SoundFolder() + "/no/such/folder/list.slf";
  EXPECT_FALSE(tarnel::SaveSoundList(slf, rig.list, rig.ui));
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].textId, ids::kSoundListSaveFailed);
  EXPECT_NE(rig.messages.shown[0].text.find(slf), std::string::npos);
  EXPECT_EQ(tarnel::g_LastSoundListPath, slf) << "the next dialog starts where this one ended";
}

TEST(SoundList, SaveKeepsTheRestOfAnExistingFile) {
  ListRig rig;
  const std::string slf = SoundFolder() + "/kept.slf";
  WriteText(slf, "; note\r\n[OTHER]\r\nKey=1\r\n[SOUNDFILEPATH]\r\nData3=/old.wav\r\n");
  rig.list[2] = {1, "/new.wav", 1, 0};
  ASSERT_TRUE(tarnel::SaveSoundList(slf, rig.list, rig.ui));
  const std::string text = ReadBytes(slf);
  EXPECT_NE(text.find("; note\r\n[OTHER]\r\nKey=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("Data3=/new.wav"), std::string::npos);
  // The old value must be replaced, not left beside the new one.
  EXPECT_EQ(text.find("/old.wav"), std::string::npos);
}

TEST(SoundRegistration, SizeLimitAndMissingFile) {
  // These files hold only 'x' bytes, so registration goes by existence and size, not by a WAV
  // header.
  const std::string exact = PlainFile("exact.wav", 4096);
  const std::string over = PlainFile("over.wav", 4097);
  // A limit of 0 refuses the file rather than meaning no limit. The folder gets a huge limit so
  // that size cannot be the reason for its refusal.
  struct Case {
    std::string path;
    int64_t max;
    int errorId;  // 0: registered
  } cases[] = {
      {exact, 4096, 0},
      {over, 4096, ids::kSoundFileSizeOver},
      {exact, 0, ids::kSoundFileSizeOver},
      {SoundFolder() + "/nowhere.wav", 4096, ids::kNoAudioFile},
      {SoundFolder(), 1 << 30, ids::kNoAudioFile},  // a folder is no sound file
  };
  for (const Case& c : cases) {
    ListRig rig;
    // The entry starts filled, so a refusal that cleared or half changed it would show.
    tarnel::SOUND_ENTRY entry{1, "/before.wav", 9, 0};
    const bool ok = tarnel::RegisterSoundFile(entry, c.path, c.max, rig.ui);
    EXPECT_EQ(ok, c.errorId == 0) << c.path;
    if (ok) {
      EXPECT_EQ(entry.path, c.path);
      EXPECT_EQ(tarnel::EntrySize(entry), 4096u);
      EXPECT_TRUE(rig.messages.shown.empty());
    } else {
      ASSERT_EQ(rig.messages.shown.size(), 1u);
      EXPECT_EQ(rig.messages.shown[0].textId, c.errorId);
      EXPECT_EQ(entry.path, "/before.wav") << "a refused file leaves the entry as it was";
      EXPECT_EQ(entry.registered, 1);
    }
  }
}

}  // namespace
}  // namespace sim
