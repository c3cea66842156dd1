// Build step: writes DefaultFiles/<model>.dat (and .adf) for every model of
// the shipped model list.
#include <cstdio>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/files/default_files.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"

// Reads the model list from the data folder, then for each row loads the definition named after
// its model and has the default files written through the row's family kit. A row that fails is
// reported and counted while the others still run. Any failure makes the exit status 1; a wrong
// argument count gives 2.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder holding ini/> <output folder>\n", argv[0]);
    return 2;
  }
  const std::string dataFolder = argv[1];
  const std::string outFolder = argv[2];
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(dataFolder), rows)) {
    std::fprintf(stderr, "no model list in %s\n", dataFolder.c_str());
    return 1;
  }
  if (!plat::MakeFolders(outFolder)) {
    std::fprintf(stderr, "cannot create %s\n", outFolder.c_str());
    return 1;
  }
  int failures = 0;
  for (const MTYPE_DATA& row : rows) {
    // strnlen stops at the field's size, so a name that fills it without a NUL is not read past
    // its end.
    const std::string model(row.modelName, strnlen(row.modelName, sizeof row.modelName));
    const std::string definition =
        plat::JoinPath(plat::JoinPath(dataFolder, "ini"), model + ".ini");
    auto result = tarnel::WriteRowDefaultFiles(tarnel::ModelRowOf(row),
                                               plat::IniDocument::Load(definition), outFolder);
    if (!result.ok) {
      std::fprintf(stderr, "%s\n", result.error.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
