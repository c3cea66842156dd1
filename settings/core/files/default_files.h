#pragma once
// The default setting files of the sample models, made from the defaults
// (fresh record plus model definition) through the codecs and the writers,
// so that they always agree with the code.
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "platform/ini_profile.h"

namespace tarnel {

// Parameter-image lines a model uses: its family's image unless the model
// is one of the sample models with a shorter block.
int DefaultFileLineCount(const MTYPE_DATA& row);

struct DefaultFilesResult {
  bool ok = false;
  std::vector<std::string> written;  // file names
  std::string error;
};

// Writes <outFolder>/<model>.dat, and <model>.adf when the definition offers
// ADF scripts.
DefaultFilesResult WriteDefaultFiles(const MTYPE_DATA& row, const plat::IniDocument& definition,
                                     const std::string& outFolder);

}  // namespace tarnel
