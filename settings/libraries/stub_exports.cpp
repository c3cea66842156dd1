// Entry points of a family settings library whose windows are not built
// yet: Start says so and sends the user back to model selection; the
// converters fail. Compiled once per family (QUORELL_FAMILY_*).
#include <QApplication>

#include "launch_data/library_entry_points.h"
#include "platform/qt/qt_services.h"
#include "platform/string_table.h"

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const plat::StringEntry kTexts[] = {
    {1, "The settings of this reader family are not available yet.",
     "このリーダーファミリーの設定はまだ利用できません。"},
};

int32_t NotAvailableYet() {
  try {
    if (QApplication::instance()) {
      plat::StringTable table(kTexts);
      plat::QtMessageBox box(QApplication::activeWindow());
      box.Show(plat::MsgKind::Information,
               table.Load(1, plat::SystemLanguageIsJapanese() ? plat::Language::Japanese
                                                              : plat::Language::English));
    }
  } catch (...) {
  }
  return launch::kStartBackToSelection;
}

}  // namespace

QUORELL_EXPORT int32_t QUORELL_START_FUNCTION(START_DATA* record, int32_t offline) {
  return NotAvailableYet();
}

// Family B's converter is its own (family_b_report_exports.cpp).
#ifndef QUORELL_FAMILY_B
// Setting file -> settings text: nothing is converted yet.
QUORELL_EXPORT int32_t OutputScannerConfiguration(const char* settingFile, const char* textFile) {
  return 0;
}
#endif

#ifdef QUORELL_FAMILY_D
QUORELL_EXPORT int32_t OutputPellux(const char* adfFile, const char* textFile) { return 0; }
#endif

static_assert(std::is_same_v<decltype(&QUORELL_START_FUNCTION), StartTarnelFn>);
