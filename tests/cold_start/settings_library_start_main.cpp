// Starts the settings library of a model's family offline on that model of
// the model list beside the program, as the launcher hands over to it:
//   settings_library_start [MODEL]   (default NVR41R08)
#include <QApplication>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "launch_data/library_entry_points.h"
#include "launch_data/model_list.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string model = argc > 1 ? argv[1] : "NVR41R08";
  const std::string folder = plat::ProgramFolder();
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(folder), rows)) return 2;
  START_DATA record{};
  char family = 'D';
  for (const MTYPE_DATA& row : rows)
    if (launch::Str(row.modelName) == model) {
      record.model = row;
      family = launch::FamilyLetterOf(row);
    }
  const std::string name = std::string("Tarnel") + family;
  launch::SetText(record.modelName, model);
  launch::SetText(record.port, "/dev/ttyS0");
  launch::SetText(record.baud, "38400");
  launch::SetText(record.configInterface, "C");
  // The launcher's OK: from here the library loads and shows its window.
  timespec ok{};
  ::clock_gettime(CLOCK_MONOTONIC, &ok);
  qputenv("QUORELL_PROBE_OK_NS", QByteArray::number(ok.tv_sec * 1000000000LL + ok.tv_nsec));
  auto library =
      plat::DynamicLibrary::Open(plat::JoinPath(folder, plat::SharedLibraryFileName(name)));
  auto start = library ? library->Function<StartTarnelFn>(("Start" + name).c_str()) : nullptr;
  if (!start) {
    std::fprintf(stderr, "cannot load the settings library\n");
    return 2;
  }
  return start(&record, 1);
}
