// The library's one entry point: the model-selection dialog for the
// launcher (mode 1, start-up) and for the settings libraries (mode 0).
#include <QApplication>

#include "launch_data/library_entry_points.h"
#include "modelselect/dlg_mirvane.h"
#include "modelselect/mirvane_strings.h"
#include "platform/files.h"
#include "platform/qt/qt_services.h"

extern "C" __attribute__((visibility("default"))) int32_t StartDlgMirvane(
    int32_t mode, int32_t english, START_DATA record, START_DATA* out, int32_t startUp) {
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
    inputs.folder = plat::ModuleFolder(reinterpret_cast<const void*>(&StartDlgMirvane));
    plat::QtMessageBox messages(QApplication::activeWindow());
    return msel::RunModelSelection(inputs, out, messages);
  } catch (...) {
    return -1;
  }
}

// The export must keep the type the callers bind it with.
static_assert(std::is_same_v<decltype(&StartDlgMirvane), StartDlgMirvaneFn>);
