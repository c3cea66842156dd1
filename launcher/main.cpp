// Quorell_2D: one instance per user; prepares the data folder, then hands
// over to the host window, which runs the model selection and the libraries.
#include <QApplication>
#include <QFileInfo>

#include "launcher/launcher_strings.h"
#include "launcher/prj_tarnel_main_dlg.h"
#include "platform/files.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/single_instance.h"
#include "platform/string_table.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool systemJapanese = plat::SystemLanguageIsJapanese();
  // Messages before the language choice follow the system's language.
  launch::SetLauncherLanguage(systemJapanese ? plat::Language::Japanese : plat::Language::English);
  plat::InstallQtTranslations(systemJapanese ? plat::Language::Japanese : plat::Language::English);

  plat::QtMessageBox messages;
  plat::SingleInstanceLock lock(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
  if (!lock.Acquired()) {
    messages.Show(
        plat::MsgKind::Error,
        plat::FormatMessageText(launch::LoadResString(launch::kStrAlreadyStarted), {"Quorell 2D"}),
        plat::MsgButtons::Ok, launch::kStrAlreadyStarted);
    return 0;
  }

  launch::LauncherContext context;
  context.programFolder = plat::ProgramFolder();
  context.messages = &messages;
  context.systemJapanese = systemJapanese;
  launch::CPrjTarnelMainDlg host(context);
  host.Start();
  return 0;
}
