/*
 * Runs the launcher's loop against scripted fake libraries and checks which library is called
 * after which, with what flag and record, and how a run ends. A test first gives the libraries
 * their steps through Script, which also registers Observe as the callback. The code under test
 * then loads the same libraries, each call they report is appended to g_calls, and the
 * expectations read that list in order. SetUp empties the list, since it outlives the fixture
 * object. One plain test apart from the fixture checks how a family letter is turned into a
 * library and a start function.
 */
#include "launcher/run_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "launcher/launcher_strings.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"
#include "tests/launcher/fake_library.h"
#include "tests/launcher/test_support.h"

namespace {

struct Call {
  std::string library;
  int argument;  // offline flag, or the selector's mode
  std::string family;
  std::string port;
};
// Global because Observe is handed over as a plain function pointer and has no fixture to write
// to.
std::vector<Call> g_calls;

// Copies the texts at the time of the call, so a later change to the same record does not alter
// what was noted.
void Observe(const char* library, const START_DATA* given, int32_t argument) {
  g_calls.push_back(
      {library, argument, launch::Str(given->model.family), launch::Str(given->port)});
}

// The scripted libraries of one folder. Each stays loaded (the loader never
// unmaps them), so a script set here is what the loop's own load finds.
class RunLoopTest : public ::testing::Test {
 protected:
  // The error texts compared below are the English ones, so the language is set here and not left
  // as another test set it.
  void SetUp() override {
    g_calls.clear();
    launch::SetLauncherLanguage(plat::Language::English);
  }
  static std::string Folder(const char* set) {
    return plat::JoinPath(plat::JoinPath(testsupport::BinDir(), "testlibs"), set);
  }
  // Opens the library by its full path and hands it the steps with their count. The assertions
  // return from this helper only: after a failed load the test is marked as failed, but its body
  // goes on.
  void Script(const char* set, const char* library, std::vector<FakeStep> steps) {
    std::string error;
    auto lib = plat::DynamicLibrary::Open(
        plat::JoinPath(Folder(set), plat::SharedLibraryFileName(library)), &error);
    ASSERT_TRUE(lib) << error;
    auto script = lib->Function<FakeScriptFn>("FakeScript");
    ASSERT_TRUE(script);
    script(steps.data(), static_cast<int32_t>(steps.size()), &Observe);
  }
  // Gives these four an empty script before a test scripts the ones it needs. TarnelC is left out,
  // since the tests use letter C for the library that cannot be loaded.
  void ScriptAll(const char* set) {
    for (const char* lib : {"TarnelA", "TarnelB", "TarnelD", "DlgMirvane"}) Script(set, lib, {});
  }
  std::vector<std::string> Libraries() const {
    std::vector<std::string> out;
    for (const Call& c : g_calls) out.push_back(c.library);
    return out;
  }

  // Starts zeroed, so the family is an empty text; the Cancel test relies on this.
  START_DATA record_{};
  plat::RecordingMessageBox messages_;
};

// The whole text is compared, with its case: "a", "AB" and the empty text all fall back to
// TarnelD.
TEST(FamilyLibraries, ChosenByExactLetter) {
  struct Case {
    const char* letter;
    const char* library;
    const char* start;
  } cases[] = {{"A", "TarnelA", "StartTarnelA"}, {"B", "TarnelB", "StartTarnelB"},
               {"C", "TarnelC", "StartTarnelC"}, {"D", "TarnelD", "StartTarnelD"},
               {"", "TarnelD", "StartTarnelD"},  {"a", "TarnelD", "StartTarnelD"},
               {"AB", "TarnelD", "StartTarnelD"}};
  for (const Case& c : cases) {
    EXPECT_EQ(launch::FamilyLibraryFor(c.letter).library, c.library) << c.letter;
    EXPECT_EQ(launch::FamilyLibraryFor(c.letter).startFunction, c.start) << c.letter;
  }
}

TEST_F(RunLoopTest, FamilyChangesRunOfflineUntilAnotherResult) {
  ScriptAll("chain");
  // A step is the value to return, the family and the port to write into the record (nullptr
  // leaves them as they are), and whether to throw. A returns 1 with family B, B returns 1 with
  // family A, and A's second step returns 0, which ends the chain.
  Script("chain", "TarnelA", {{1, "B", nullptr, false}, {0, nullptr, nullptr, false}});
  Script("chain", "TarnelB", {{1, "A", nullptr, false}});
  EXPECT_EQ(launch::RunFamilyDll(Folder("chain"), "A", 0, record_), 0);
  ASSERT_EQ(Libraries(), (std::vector<std::string>{"TarnelA", "TarnelB", "TarnelA"}));
  EXPECT_EQ(g_calls[0].argument, 0) << "the first run keeps the caller's online choice";
  EXPECT_EQ(g_calls[1].argument, 1);
  EXPECT_EQ(g_calls[1].family, "B") << "the record written back reaches the next library";
  EXPECT_EQ(g_calls[2].argument, 1);
}

TEST_F(RunLoopTest, FamilyRunResults) {
  ScriptAll("chain");
  // Both "X" and the empty letter lead to TarnelD, so the two calls take its two steps in turn,
  // and 3 and 7 come back unchanged.
  Script("chain", "TarnelD", {{3, nullptr, nullptr, false}, {7, nullptr, nullptr, false}});
  EXPECT_EQ(launch::RunFamilyDll(Folder("chain"), "X", 1, record_), 3);
  EXPECT_EQ(launch::RunFamilyDll(Folder("chain"), "", 1, record_), 7);
  EXPECT_EQ(launch::RunFamilyDll(Folder("chain"), "C", 1, record_), launch::kRunLibraryMissing);
  EXPECT_EQ(launch::RunFamilyDll(Folder("broken"), "D", 1, record_), launch::kRunLibraryMissing);
  // The exception must arrive as a result code and not leave RunFamilyDll.
  Script("chain", "TarnelD", {{0, nullptr, nullptr, true}});
  EXPECT_EQ(launch::RunFamilyDll(Folder("chain"), "D", 1, record_), launch::kRunException);
  // A relative folder never reaches the loader's search path.
  EXPECT_EQ(launch::RunFamilyDll("testlibs/chain", "D", 1, record_), launch::kRunLibraryMissing);
}

TEST_F(RunLoopTest, SelectionLoopChainAndReturn) {
  ScriptAll("chain");
  // OK (offline) with family A; A hands over to B, B back to A, A returns to
  // model selection; the dialog then sees the record as it left it; Online
  // with family D; D ends the run.
  Script("chain", "DlgMirvane", {{1, "A", "/dev/ttyUSB3", false}, {0, "D", nullptr, false}});
  // Result 1 hands over to the family now in the record, 3 goes back to the dialog, and 0, as
  // TarnelD returns below, ends the loop.
  Script("chain", "TarnelA", {{1, "B", nullptr, false}, {3, nullptr, nullptr, false}});
  Script("chain", "TarnelB", {{1, "A", nullptr, false}});
  Script("chain", "TarnelD", {{0, nullptr, nullptr, false}});
  launch::RunSelectionLoop(Folder("chain"), record_, true, messages_);
  ASSERT_EQ(Libraries(), (std::vector<std::string>{"DlgMirvane", "TarnelA", "TarnelB", "TarnelA",
                                                   "DlgMirvane", "TarnelD"}));
  EXPECT_EQ(g_calls[0].argument, 1) << "the launcher asks in mode 1";
  EXPECT_EQ(g_calls[1].argument, 1) << "OK runs offline";
  EXPECT_EQ(g_calls[1].port, "/dev/ttyUSB3");
  EXPECT_EQ(g_calls[4].family, "A") << "back to selection with the record as last written";
  EXPECT_EQ(g_calls[4].port, "/dev/ttyUSB3");
  EXPECT_EQ(g_calls[5].argument, 0) << "Online runs online";
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(RunLoopTest, CancelLoadsNoFamilyLibrary) {
  ScriptAll("chain");
  // The step offers family A along with result 2, so the empty family checked below shows that
  // nothing of a cancelled dialog reaches the record.
  Script("chain", "DlgMirvane", {{2, "A", nullptr, false}});
  launch::RunSelectionLoop(Folder("chain"), record_, true, messages_);
  EXPECT_EQ(Libraries(), std::vector<std::string>{"DlgMirvane"});
  EXPECT_EQ(launch::Text(record_.model.family), "") << "Cancel hands nothing back";
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(RunLoopTest, ErrorsEndTheLoopWithTheirMessages) {
  struct Case {
    const char* folder;
    FakeStep selector;
    bool familyThrows;
    int textId;
    const char* text;
  } cases[] = {
      {"empty", {1, "D", nullptr, false}, false, 23, "Cannot load the DLL."},
      {"broken", {1, "D", nullptr, false}, false, 23, "Cannot load the DLL."},
      {"chain", {1, "C", nullptr, false}, false, 23, "Cannot load the DLL."},
      {"chain", {0, "D", nullptr, false}, true, 24, "An unexpected error occurred."},
  };
  for (const Case& c : cases) {
    messages_.shown.clear();
    // Script needs a library it can open, so calling it for "empty" would fail the test before the
    // loop is reached.
    if (std::string(c.folder) != "empty") {
      Script(c.folder, "DlgMirvane", {c.selector, c.selector});
      if (std::string(c.folder) == "chain")
        Script("chain", "TarnelD", {{0, nullptr, nullptr, c.familyThrows}});
    }
    launch::RunSelectionLoop(Folder(c.folder), record_, true, messages_);
    ASSERT_EQ(messages_.shown.size(), 1u) << c.folder;
    EXPECT_EQ(messages_.shown[0].kind, plat::MsgKind::Error);
    EXPECT_EQ(messages_.shown[0].textId, c.textId);
    EXPECT_EQ(messages_.shown[0].text, c.text);
  }
}

}  // namespace
