#include "settings/link/commands/model_source.h"

#include "launch_data/model_list.h"
#include "settings/core/files/model_application.h"

namespace tarnel {

ModelSource ModelSource::FromFolder(const std::string& folder) {
  ModelSource source;
  source.readList = [folder](std::vector<MTYPE_DATA>& rows) {
    return launch::ReadModelList(launch::ModelListPath(folder), rows);
  };
  source.commMode = [](const MTYPE_DATA& row) {
    return ReadScannerCommMode(launch::Text(row.modelName));
  };
  return source;
}

}  // namespace tarnel
