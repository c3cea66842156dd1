/*
 * Supplies the model list and each model's line-probe mode through two replaceable functions.
 * FromFolder binds them to files in one folder, and ReadList turns the outcome of a read into 0 or
 * a text id.
 */
#include "settings/link/commands/model_source.h"

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "settings/core/files/model_application.h"
#include "settings/core/strings/protocol_ids.h"

namespace tarnel {

ModelSource ModelSource::FromFolder(const std::string& folder, FamilyProfileOf profileOf) {
  ModelSource source;
  // The folder is captured by value, so the source stays usable after the caller's string is gone.
  source.readList = [folder](std::vector<MTYPE_DATA>& rows) {
    return launch::ReadModelListFile(launch::ModelListPath(folder), rows);
  };
  // A row of a family no library here runs has no definition to read.
  source.commMode = [folder, profileOf](const MTYPE_DATA& row) {
    const FamilyProfile* family = profileOf(launch::FamilyLetterOf(row));
    return family ? ReadScannerCommMode(launch::Text(row.modelName), *family, folder,
                                        launch::Text(row.interfaceKind))
                  : 0;
  };
  return source;
}

int ModelSource::ReadList(std::vector<MTYPE_DATA>& rows) const {
  // An unset readList is treated like a missing file.
  const launch::ModelListRead read = readList ? readList(rows) : launch::ModelListRead::Missing;
  if (read == launch::ModelListRead::Read) return 0;
  return launch::ModelListFaultText(read, ids::kModelListMissing, ids::kModelListUnreadable);
}

}  // namespace tarnel
