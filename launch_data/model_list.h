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

// Which rows a reader of the list keeps. The launcher wants every column
// and only rows in use; the agent library takes rows of ten columns and
// finds withdrawn models too.
struct ModelListRules {
  int requiredTabs = 11;
  bool keepNotInUse = false;
  static ModelListRules Launcher() { return {}; }
  static ModelListRules Agent() { return {9, true}; }
};

// Appends the rows kept from the text (by default: column 6 exactly "Y") in
// file order.
ModelListScan ParseModelList(std::string_view text, std::vector<MTYPE_DATA>& rows,
                             const ModelListRules& rules = ModelListRules::Launcher());

// What reading the list file came to: rows kept, no file there, or
// something there that gives no row (empty, not text, not readable, a
// folder or a pipe in its place).
enum class ModelListRead { Read, Missing, Unreadable };

// Empties rows and reads the file.
ModelListRead ReadModelListFile(const std::string& path, std::vector<MTYPE_DATA>& rows);
// The text a failed read tells the user: the caller's text for a missing
// file, or for one that cannot be read.
constexpr int ModelListFaultText(ModelListRead read, int missingText, int unreadableText) {
  return read == ModelListRead::Missing ? missingText : unreadableText;
}
// True when the file was read and at least one row was kept.
bool ReadModelList(const std::string& path, std::vector<MTYPE_DATA>& rows);

// <folder>/ini/model.dat
std::string ModelListPath(const std::string& folder);

}  // namespace launch
