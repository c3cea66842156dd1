/*
 * Routes a model row to the default-file writer with the pieces of its own family's kit.
 */
#include "settings/kit/row_default_files.h"

#include "settings/kit/family_kit.h"

namespace tarnel {

DefaultFilesResult WriteRowDefaultFiles(const ModelRow& row, const plat::IniDocument& definition,
                                        const std::string& outFolder) {
  const FamilyKit* kit = KitOfLetter(row.family);
  // Returns before WriteDefaultFiles is reached, with an error naming both the letter and the
  // model.
  if (!kit) {
    DefaultFilesResult refused;
    refused.error =
        "no settings library of family " + std::string(1, row.family) + " for " + row.modelName;
    return refused;
  }
  return WriteDefaultFiles(kit->Files(), row, definition, outFolder);
}

}  // namespace tarnel
