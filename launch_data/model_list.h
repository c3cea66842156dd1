#pragma once
// The model list file ini/model.dat: one TAB-separated row per reader model.
#include <string>
#include <string_view>
#include <vector>

#include "launch_data/launch_records.h"

namespace launch {

struct ModelListScan {
  int keptRows = 0;
  int tooLongRows = 0;  // rows left out because a column does not fit its field
};

// Appends the rows kept from the text (column 6 exactly "Y") in file order.
ModelListScan ParseModelList(std::string_view text, std::vector<MTYPE_DATA>& rows);

// Empties rows and reads the file. True when the file was read and at least
// one row was kept.
bool ReadModelList(const std::string& path, std::vector<MTYPE_DATA>& rows);

// <folder>/ini/model.dat
std::string ModelListPath(const std::string& folder);

}  // namespace launch
