// Start-up costs: reading a large model list, and the launcher from its host
// window to the model-selection dialog painted (splash off, offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>

#include "launch_data/model_list.h"
#include "launcher/prj_tarnel_main_dlg.h"
#include "launcher/start_config.h"
#include "platform/files.h"
#include "tests/launcher/test_support.h"
#include "tests/support/benchmark_quick.h"

namespace {

void BM_ReadModelList1000Rows(benchmark::State& state) {
  testsupport::TempFolder dir("bench_model_list");
  std::string text = "# generated\n";
  for (int i = 0; i < 1000; ++i) {
    const std::string n = std::to_string(i);
    text += testsupport::Row({n, i % 3 ? "D" : "A", "P" + n + "-R", "L" + n, "M" + n, "Y",
                              "KP2DCPU1010", "KP2DOPT2010", "NVR4R07", "R", "N", "N"});
  }
  testsupport::WriteFile(dir.Sub("ini/model.dat"), text);
  std::vector<MTYPE_DATA> rows;
  for (auto _ : state) {
    launch::ReadModelList(launch::ModelListPath(dir.Path()), rows);
    benchmark::DoNotOptimize(rows.data());
  }
  if (rows.size() != 1000) state.SkipWithError("rows missing");
}
BENCHMARK(BM_ReadModelList1000Rows)->Unit(benchmark::kMicrosecond);

QApplication& App() {
  static int argc = 1;
  static char name[] = "launcher_startup_benchmark";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// From the host window's start to the model-selection dialog on screen for
// the program in `program`.
void RunToModelSelection(benchmark::State& state, const std::string& program) {
  App();
  testsupport::TempFolder dir("bench_startup");
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  // The user's configuration with the splash off (never overwritten later).
  const std::string data = launch::PrepareDataFolder(program);
  testsupport::WriteFile(launch::AppConfigPath(data), "[MENU]\nSPLASHSCREEN=OFF\n");

  plat::RecordingMessageBox messages;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    qint64 shownAfter = -1;
    QTimer::singleShot(0, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible()) {
        dialog->repaint();  // painted, not only shown
        shownAfter = clock.nsecsElapsed();
        dialog->close();  // Cancel: the launcher ends
      }
    });
    launch::LauncherContext context;
    context.programFolder = program;
    context.messages = &messages;
    launch::CPrjTarnelMainDlg host(context);
    host.Start();
    if (shownAfter < 0 || !messages.shown.empty()) {
      state.SkipWithError("the model-selection dialog was not shown");
      break;
    }
    state.SetIterationTime(double(shownAfter) / 1e9);
  }
}

void BM_LauncherToModelSelectionShown(benchmark::State& state) {
  RunToModelSelection(state, plat::ProgramFolder());  // the build's bin folder
}

// The same with a model list of 10,000 rows, each a product of its own: the
// start must not grow with the square of the rows.
void BM_LauncherToModelSelectionShown10000Rows(benchmark::State& state) {
  testsupport::TempFolder program("bench_startup_10000");
  const std::filesystem::path bin = plat::ProgramFolder();
  for (const char* library : {"DlgMirvane.so", "TarnelA.so", "TarnelB.so", "TarnelD.so"})
    std::filesystem::copy_file(bin / library, program.Sub(library));
  std::string text = "# generated\n";
  for (int i = 0; i < 10000; ++i) {
    const std::string n = std::to_string(i), v = std::to_string(10 + i % 5);
    text += testsupport::Row({std::to_string(i), i % 3 ? "D" : "A", "P" + n + "-R", "L" + n,
                              "M" + std::to_string(i), "Y", "KP2DCPU1010", "KP2DOPT2010",
                              "NVR4R" + v, "R", "N", "N"});
  }
  testsupport::WriteFile(program.Sub("ini/model.dat"), text);
  RunToModelSelection(state, program.Path());
}
BENCHMARK(BM_LauncherToModelSelectionShown10000Rows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(3))
    ->Repetitions(quorell::bench::Times(3))
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_LauncherToModelSelectionShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quorell::bench::Times(20))
    ->Repetitions(quorell::bench::Times(5))
    ->ReportAggregatesOnly(true);

}  // namespace
