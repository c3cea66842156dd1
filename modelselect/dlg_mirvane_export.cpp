// The library's entry points: the model-selection dialog for the launcher
// (mode 1, start-up; it hands over the model list it has read) and for the
// settings libraries (mode 0; the list is read here).
#include <QApplication>
#include <span>

#include "launch_data/library_entry_points.h"
#include "modelselect/dlg_mirvane.h"
#include "modelselect/mirvane_strings.h"
#include "platform/files.h"
#include "platform/qt/qt_services.h"

namespace {

int32_t RunExport(int32_t mode, int32_t english, const START_DATA& record, START_DATA* out,
                  int32_t startUp, std::span<const MTYPE_DATA> models) {
  try {
    // The caller owns the one QApplication; without it there is no dialog.
    if (!QApplication::instance()) return -1;
    msel::SetMirvaneLanguage(english == 1 || !plat::SystemLanguageIsJapanese()
                                 ? plat::Language::English
                                 : plat::Language::Japanese);
    msel::MirvaneInputs inputs;
    inputs.mode = mode;
    inputs.english = msel::MirvaneLanguage() == plat::Language::English;
    inputs.record = record;
    inputs.startUp = startUp != 0;
    inputs.folder = plat::ModuleFolder(reinterpret_cast<const void*>(&RunExport));
    inputs.models = models;
    plat::QtMessageBox messages(QApplication::activeWindow());
    return msel::RunModelSelection(inputs, out, messages);
  } catch (...) {
    return -1;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t StartDlgMirvane(
    int32_t mode, int32_t english, START_DATA record, START_DATA* out, int32_t startUp) {
  return RunExport(mode, english, record, out, startUp, {});
}

extern "C" __attribute__((visibility("default"))) int32_t StartDlgMirvaneWithModels(
    int32_t mode, int32_t english, START_DATA record, START_DATA* out, int32_t startUp,
    const MTYPE_DATA* rows, int32_t count) {
  std::span<const MTYPE_DATA> models;
  if (rows && count > 0) models = {rows, static_cast<size_t>(count)};
  return RunExport(mode, english, record, out, startUp, models);
}

// The exports must keep the types the callers bind them with.
static_assert(std::is_same_v<decltype(&StartDlgMirvane), StartDlgMirvaneFn>);
static_assert(std::is_same_v<decltype(&StartDlgMirvaneWithModels), StartDlgMirvaneWithModelsFn>);
