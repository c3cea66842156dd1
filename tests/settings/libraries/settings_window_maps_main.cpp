// Starts a settings library offline on a model, as the launcher does, and
// prints the shared objects the process maps: first with only a plain Qt
// dialog shown ("base <path>" lines), then with the settings window shown
// ("window <path>" lines); ends with "done".
//   settings_window_maps MODEL
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "launch_data/library_entry_points.h"
#include "launch_data/model_list.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"

namespace {

std::set<std::string> MappedObjects() {
  std::set<std::string> out;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos)
      out.insert(line.substr(path));
  }
  return out;
}

void Print(const char* tag, const std::set<std::string>& paths) {
  for (const std::string& p : paths) std::printf("%s %s\n", tag, p.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const std::string model = argv[1];
  {
    QDialog plain;
    plain.resize(200, 100);
    plain.show();
    QApplication::processEvents();
    Print("base", MappedObjects());
  }
  const std::string folder = plat::ProgramFolder();
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(folder), rows)) return 2;
  START_DATA record{};
  char family = 0;
  for (const MTYPE_DATA& row : rows)
    if (launch::Str(row.modelName) == model) {
      record.model = row;
      family = launch::FamilyLetterOf(row);
    }
  if (!family) return 2;
  launch::SetText(record.modelName, model);
  launch::SetText(record.port, "/dev/ttyS0");
  launch::SetText(record.baud, "38400");
  launch::SetText(record.configInterface, "C");
  const std::string name = std::string("Tarnel") + family;
  auto library =
      plat::DynamicLibrary::Open(plat::JoinPath(folder, plat::SharedLibraryFileName(name)));
  auto start = library ? library->Function<StartTarnelFn>(("Start" + name).c_str()) : nullptr;
  if (!start) return 2;

  // Once the main window is up and painted: what is mapped now, and end.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != QLatin1String("CPrjTarnelDlg") || !w->isVisible()) continue;
      w->repaint();
      Print("window", MappedObjects());
      std::printf("done\n");
      std::fflush(stdout);
      ::_exit(0);
    }
  });
  poll.start(20);
  QTimer::singleShot(60000, [] { ::_exit(3); });
  start(&record, 1);
  return 4;  // the window ended without being seen
}
