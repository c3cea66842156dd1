// A process with a settings window open maps neither Qt Print Support nor
// Qt Multimedia, nor anything only they pull in (print and sound systems):
// those load with the print and sound modules on first use. Each family's
// window is started in a process of its own and its mapped objects read.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// What the program writes to its standard output; empty when it fails.
std::string Output(const std::vector<std::string>& args) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; rc == 0 && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  if (rc == 0) ::waitpid(pid, &status, 0);
  return rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

std::string Canonical(const std::string& path) {
  std::error_code ec;
  const fs::path p = fs::canonical(path, ec);
  return ec ? path : p.string();
}

// The shared objects a library needs, all the way down (ldd's resolved paths).
std::set<std::string> NeededClosure(const std::string& library) {
  std::set<std::string> out;
  std::istringstream lines(Output({"ldd", library}));
  for (std::string line; std::getline(lines, line);) {
    const size_t arrow = line.find("=> /");
    if (arrow == std::string::npos) continue;
    const std::string rest = line.substr(arrow + 3);
    out.insert(Canonical(rest.substr(0, rest.find(" ("))));
  }
  return out;
}

std::string Bin(const char* file) { return plat::JoinPath(plat::ProgramFolder(), file); }

struct Mapped {
  std::set<std::string> base, window;
};

Mapped MappedBy(const std::string& model) {
  Mapped out;
  std::istringstream lines(Output({Bin("settings_window_maps"), model}));
  bool done = false;
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    const std::string tag = line.substr(0, space);
    if (tag == "done") done = true;
    if (space == std::string::npos) continue;
    (tag == "base" ? out.base : out.window).insert(Canonical(line.substr(space + 1)));
  }
  if (!done) out.window.clear();
  return out;
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

TEST(LibraryMaps, SettingsWindowMapsNoPrintOrSoundLibrary) {
  // What the modules bring that a settings window need not have.
  std::set<std::string> modulesOnly;
  for (const char* module : {"TarnelPrint.so", "TarnelSound.so"})
    for (const std::string& path : NeededClosure(Bin(module))) modulesOnly.insert(path);
  auto holds = [&](const char* prefix) {
    for (const std::string& path : modulesOnly)
      if (FileName(path).rfind(prefix, 0) == 0) return true;
    return false;
  };
  ASSERT_TRUE(holds("libQt6PrintSupport")) << "ldd found nothing";
  ASSERT_TRUE(holds("libQt6Multimedia"));

  const struct {
    const char* model;
    const char* library;
  } cases[] = {{"NVR41R08", "TarnelD.so"}, {"LM52U10", "TarnelA.so"}, {"SQB12U07", "TarnelB.so"}};
  for (const auto& c : cases) {
    const Mapped mapped = MappedBy(c.model);
    ASSERT_FALSE(mapped.window.empty()) << c.model << ": no settings window was seen";
    ASSERT_TRUE(mapped.window.count(Canonical(Bin(c.library)))) << c.model;
    const std::set<std::string> own = NeededClosure(Bin(c.library));
    for (const std::string& path : mapped.window) {
      // Qt and the display bring some of the same libraries; those are no cost
      // of the modules.
      if (!modulesOnly.count(path) || own.count(path) || mapped.base.count(path)) continue;
      ADD_FAILURE() << c.model << " maps " << path;
    }
    for (const std::string& path : mapped.window) {
      EXPECT_EQ(FileName(path).rfind("libQt6PrintSupport", 0), std::string::npos) << c.model;
      EXPECT_EQ(FileName(path).rfind("libQt6Multimedia", 0), std::string::npos) << c.model;
    }
  }
}

}  // namespace
