// Cold starts, from starting a program to its first dialog painted
// (offscreen, splash off, a fresh home for every run): the launcher to its
// model selection, and a settings library (loaded by absolute path, with its
// model definition and default files) to its main window, each beside a bare
// Qt dialog program started the same way. Each reports medians: the start,
// the resident memory with the dialog painted, and their ratios over the
// bare program's; the settings library also from its OK (the hand-over) to
// its painted window.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/benchmark_quick.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A user's first start: an empty home whose configuration turns the splash off.
std::string FreshHome(const fs::path& root, int run) {
  const fs::path home = root / ("home" + std::to_string(run));
  const fs::path ini = home / "data/KARVO PELM/Quorell_2D/ini";
  fs::create_directories(ini);
  std::ofstream(ini / "tarnelapp.ini") << "[MENU]\nSPLASHSCREEN=OFF\n";
  fs::create_directories(home / "run");
  fs::permissions(home / "run", fs::perms::owner_all);
  return home.string();
}

bool KeptFromParent(const std::string& entry) {
  for (const char* name : {"QT_QPA_PLATFORM=", "LD_PRELOAD=", "XDG_", "HOME=", "QUORELL_PROBE"})
    if (entry.rfind(name, 0) == 0) return false;
  return true;
}

struct Painted {
  double seconds = -1;  // from the spawn to the probe's line; negative when none came
  double residentMib = -1;
  double okMs = -1;     // from the program's OK; negative when it notes none
  double peakMib = -1;  // the highest resident memory until then
};

Painted StartToPainted(const std::string& program, const std::string& dialog,
                       const std::string& home, const char* argument,
                       const std::string& programFolder) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const std::string bin = plat::ProgramFolder();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (KeptFromParent(*e)) env.emplace_back(*e);
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("LD_PRELOAD=" + plat::JoinPath(bin, "libquorell_paint_probe.so"));
  env.push_back("HOME=" + home);
  env.push_back("XDG_DATA_HOME=" + home + "/data");
  env.push_back("XDG_RUNTIME_DIR=" + home + "/run");
  env.push_back("QUORELL_PROBE_FD=" + std::to_string(pipeFds[1]));
  env.push_back("QUORELL_PROBE_DIALOG=" + dialog);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = plat::JoinPath(programFolder.empty() ? bin : programFolder, program);
  std::string arg = argument ? argument : "";
  char* argv[] = {path.data(), argument ? arg.data() : nullptr, nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data());
  ::close(pipeFds[1]);
  Painted out;
  if (rc == 0) {
    char line[64] = {};
    if (::read(pipeFds[0], line, sizeof line - 1) > 0) {
      out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      long kib = -1, peakKib = -1;
      long long okMicros = -1;
      if (std::sscanf(line, "painted %ld %lld %ld", &kib, &okMicros, &peakKib) >= 2) {
        if (kib > 0) out.residentMib = kib / 1024.0;
        if (okMicros >= 0) out.okMs = okMicros / 1000.0;
        if (peakKib > 0) out.peakMib = peakKib / 1024.0;
      }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  ::close(pipeFds[0]);
  return out;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The bare program's medians, which the others' ratios refer to.
double g_bareSeconds = 0;
double g_bareMib = 0;

void Run(benchmark::State& state, const char* program, const char* dialog,
         const char* argument = nullptr, const std::string& programFolder = {}) {
  const fs::path root =
      fs::temp_directory_path() / ("quorell-cold-start-" + std::to_string(::getpid()));
  int run = 0;
  std::vector<double> times, mib, ok, peak;
  for (auto _ : state) {
    const Painted painted =
        StartToPainted(program, dialog, FreshHome(root, run++), argument, programFolder);
    if (painted.seconds < 0) {
      state.SkipWithError("the dialog was not painted");
      break;
    }
    times.push_back(painted.seconds);
    if (painted.residentMib > 0) mib.push_back(painted.residentMib);
    if (painted.okMs >= 0) ok.push_back(painted.okMs);
    if (painted.peakMib > 0) peak.push_back(painted.peakMib);
    state.SetIterationTime(painted.seconds);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  if (times.empty()) return;
  const double median = Median(times);
  state.counters["median_ms"] = median * 1000;
  if (!mib.empty()) state.counters["rss_mib"] = Median(mib);
  if (!ok.empty()) state.counters["ok_to_painted_ms"] = Median(ok);
  if (!peak.empty()) state.counters["peak_rss_mib"] = Median(peak);
  if (std::string(program) == "bare_qt_dialog") {
    g_bareSeconds = median;
    g_bareMib = mib.empty() ? 0 : Median(mib);
  }
  if (g_bareSeconds > 0) state.counters["ratio_to_bare_qt"] = median / g_bareSeconds;
  if (g_bareMib > 0 && !mib.empty())
    state.counters["rss_ratio_to_bare_qt"] = Median(mib) / g_bareMib;
}

void BM_ColdStartBareQtDialog(benchmark::State& state) {
  Run(state, "bare_qt_dialog", "BareDialog");
}
void BM_ColdStartLauncherToModelSelection(benchmark::State& state) {
  Run(state, "Quorell_2D", "CDlgMirvane");
}
void BM_ColdStartSettingsLibraryToMainWindow(benchmark::State& state) {
  Run(state, "settings_library_start", "CPrjTarnelDlg");
}
// The launcher over a model list of 10,000 rows of products of their own,
// from a program folder of its own (the program, the model-selection
// library and the shipped data beside a long ini/model.dat).
class LongListFolder {
 public:
  LongListFolder() {
    const fs::path bin = plat::ProgramFolder();
    root_ = fs::temp_directory_path() / ("quorell-long-list-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "ini");
    for (const char* file : {"Quorell_2D", "DlgMirvane.so"})
      fs::copy_file(bin / file, root_ / file, fs::copy_options::overwrite_existing);
    for (const fs::directory_entry& e : fs::directory_iterator(bin / "ini"))
      if (e.path().filename() != "model.dat")
        fs::create_symlink(e.path(), root_ / "ini" / e.path().filename());
    if (fs::exists(bin / "img")) fs::create_directory_symlink(bin / "img", root_ / "img");
    std::ofstream list(root_ / "ini/model.dat", std::ios::binary);
    list << "# generated\n";
    for (int i = 0; i < 10000; ++i) {
      const std::string n = std::to_string(i), v = std::to_string(10 + i % 5);
      const std::string columns[] = {n,
                                     i % 3 ? "D" : "A",
                                     "P" + n + "-R",
                                     "L" + n,
                                     "M" + n,
                                     "Y",
                                     "KP2DCPU1010",
                                     "KP2DOPT2010",
                                     "NVR4R" + v,
                                     "R",
                                     "N",
                                     "N"};
      std::string line;
      for (const std::string& c : columns) line += (line.empty() ? "" : "\t") + c;
      list << line << "\n";
    }
  }
  ~LongListFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string Path() const { return root_.string(); }

 private:
  fs::path root_;
};

void BM_ColdStartLauncherToModelSelection10000Rows(benchmark::State& state) {
  LongListFolder folder;
  Run(state, "Quorell_2D", "CDlgMirvane", nullptr, folder.Path());
}
// Family A's library on the sample with the most pages of its own kind.
void BM_ColdStartFamilyALibraryToMainWindow(benchmark::State& state) {
  Run(state, "settings_library_start", "CPrjTarnelDlg", "LM52U10");
}
// Family B's library on its USB sample, which shows the most pages.
void BM_ColdStartFamilyBLibraryToMainWindow(benchmark::State& state) {
  Run(state, "settings_library_start", "CPrjTarnelDlg", "SQB12U07");
}
// The bare program first: the others' ratios refer to it.
BENCHMARK(BM_ColdStartBareQtDialog)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(15));
BENCHMARK(BM_ColdStartLauncherToModelSelection)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(15));
BENCHMARK(BM_ColdStartLauncherToModelSelection10000Rows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(15));
BENCHMARK(BM_ColdStartSettingsLibraryToMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(15));
BENCHMARK(BM_ColdStartFamilyALibraryToMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(15));
BENCHMARK(BM_ColdStartFamilyBLibraryToMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(15));

}  // namespace
