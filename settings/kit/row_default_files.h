#pragma once
// The default setting files of a model-list row, written with the pieces of
// the row's family: its kit is found by the row's family letter.
#include <string>

#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/core/model/model_row.h"

namespace tarnel {

// A row of a family no library here runs gets no files rather than another
// family's.
DefaultFilesResult WriteRowDefaultFiles(const ModelRow& row, const plat::IniDocument& definition,
                                        const std::string& outFolder);

}  // namespace tarnel
