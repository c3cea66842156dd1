#pragma once
// The model data the identification needs: the model list and a model's
// line-probe switch ([SCANNER_COMM] MODE).
#include <functional>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "launch_data/model_list.h"
#include "settings/core/family_profile.h"

namespace tarnel {

// The profile of a family letter ('D', 'A', 'B'); null for a letter no
// library here runs.
using FamilyProfileOf = const FamilyProfile* (*)(char letter);

struct ModelSource {
  std::function<launch::ModelListRead(std::vector<MTYPE_DATA>& rows)> readList;
  std::function<int(const MTYPE_DATA& row)> commMode;

  // Reads the list into rows: 0, or the text telling why it gave no row.
  int ReadList(std::vector<MTYPE_DATA>& rows) const;

  // The model list and the definition files beside the program in `folder`;
  // a row's definition is read as its family (`profileOf`) reads it.
  static ModelSource FromFolder(const std::string& folder, FamilyProfileOf profileOf);
};

}  // namespace tarnel
