#include "settings/link/commands/model_source.h"

#include "launch_data/model_list.h"
#include "settings/core/files/model_application.h"
#include "settings/core/strings/protocol_ids.h"

namespace tarnel {

ModelSource ModelSource::FromFolder(const std::string& folder) {
  ModelSource source;
  source.readList = [folder](std::vector<MTYPE_DATA>& rows) {
    return launch::ReadModelListFile(launch::ModelListPath(folder), rows);
  };
  source.commMode = [](const MTYPE_DATA& row) {
    return ReadScannerCommMode(launch::Text(row.modelName));
  };
  return source;
}

int ModelSource::ReadList(std::vector<MTYPE_DATA>& rows) const {
  const launch::ModelListRead read = readList ? readList(rows) : launch::ModelListRead::Missing;
  if (read == launch::ModelListRead::Read) return 0;
  return launch::ModelListFaultText(read, ids::kModelListMissing, ids::kModelListUnreadable);
}

}  // namespace tarnel
