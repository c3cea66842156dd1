// The setting-barcode documents of the sample model with the most pages:
// the parameter document printed to PDF (codes and the full report), the
// preview picture, and the Word document with its script part.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <cstring>
#include <memory>

#include "launch_data/model_list.h"
#include "platform/ini_profile.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/library_globals.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/benchmark_quick.h"

namespace tarnel {
namespace {

// One started window with every dialog answered by a callback, so the commands run from start to
// finish without a user. The window is declared after the folder, messages and environment and is
// therefore destroyed before them, which matters because the environment points at `messages`.
struct Setup {
  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
  std::unique_ptr<CPrjTarnelDlg> window;
  int previews = 0;
  Setup() {
    const std::string model = "NVB41BC07";
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
    // Accepts the Setting Information dialog through its own OnOK and reports the dialog's result,
    // so a dialog that does not accept still counts as cancelled.
    env.runSettingInfo = [](CSettingInfo& dialog) {
      dialog.OnOK();
      return dialog.result() == QDialog::Accepted;
    };
    const std::string pdf = folder.DataFolder() + "/bench.pdf";
    // The path is captured by value because the callback runs long after the constructor's locals
    // are gone. Each run prints to the same file name.
    env.runPrintDialog = [pdf](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf));
      return true;
    };
    // Captures `this`, so a Setup must stay at one address; SharedSlot keeps it on the heap for
    // that.
    env.showPreview = [this](const QImage&, const std::string&) { ++previews; };
    const std::string docx = folder.DataFolder() + "/bench.docx";
    env.chooseFile = [docx](const FileChoice&) { return docx; };
    env.openDocument = [](const std::string&) {};
    // The library globals are filled before the window is constructed and started. If no row
    // carries the model's name, only the name is set and the row stays as it was.
    std::vector<MTYPE_DATA> rows;
    launch::ReadModelList(launch::ModelListPath(folder.Path()), rows);
    for (const MTYPE_DATA& r : rows)
      if (launch::Str(r.modelName) == model) Library().launch.model = r;
    launch::SetText(Library().launch.modelName, model.c_str());
    Library().offline = 1;
    window = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
    // A value from StartUp means the program would end there. The window is dropped, and Run
    // reports the null pointer as a skipped benchmark.
    if (window->StartUp()) window.reset();
    if (window) window->CurrentSettings().Head.viaCradle = 1;  // with the charger section
  }
};

// Made on first use and ended by main before the application: its windows
// must not outlive QApplication.
std::unique_ptr<Setup>& SharedSlot() {
  static std::unique_ptr<Setup> setup;
  return setup;
}

// All the benchmarks share one window, so start-up stays outside the timed loops, but a setting
// changed by one is still there for the next.
Setup& Shared() {
  if (!SharedSlot()) SharedSlot() = std::make_unique<Setup>();
  return *SharedSlot();
}

void Run(benchmark::State& state, int command) {
  Setup& s = Shared();
  if (!s.window) {
    state.SkipWithError("start-up ended");
    return;
  }
  for (auto _ : state) {
    // Cleared on each pass so that recorded messages do not pile up over the iterations.
    s.messages.shown.clear();
    if (!s.window->RunCommand(command)) state.SkipWithError("command not run");
  }
}

void BM_PrintParameterDocumentToPdf(benchmark::State& state) { Run(state, 32774); }
BENCHMARK(BM_PrintParameterDocumentToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

void BM_PreviewPicture(benchmark::State& state) { Run(state, 32810); }
BENCHMARK(BM_PreviewPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

// The library calls this function again for each repetition, so the record is prepared each time,
// before the timed loop in Run. The script field is zeroed first so that nothing of an earlier,
// longer text follows the 900 characters.
void BM_WordDocumentWithScriptPart(benchmark::State& state) {
  Setup& s = Shared();
  if (s.window) {
    SETTINGS& current = s.window->CurrentSettings();
    current.Adf.mode = 4;
    const std::string script(900, 'S');
    std::memset(current.Pellux.script, 0, sizeof current.Pellux.script);
    std::memcpy(current.Pellux.script, script.data(), script.size());
  }
  Run(state, 32799);
  // Puts the mode back to 0 for whatever runs next in the shared window; the script text itself
  // stays in the record.
  if (s.window) s.window->CurrentSettings().Adf.mode = 0;
}
BENCHMARK(BM_WordDocumentWithScriptPart)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(quorell::bench::Times(9))
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace tarnel

int main(int argc, char** argv) {
  // Must come before the QApplication, which picks its platform plugin when constructed; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Does nothing if no benchmark ran, since the slot is then still empty.
  tarnel::SharedSlot().reset();
  return 0;
}
