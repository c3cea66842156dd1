#include "launch_data/model_list.h"

#include <cstdlib>

#include "platform/files.h"

namespace launch {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

// Takes the text before the next TAB as one column and leaves the trimmed
// rest in `line`; a run of TABs therefore counts as one separator.
bool TakeColumn(std::string_view& line, std::string_view& column) {
  size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return false;
  column = Trim(line.substr(0, tab));
  line = Trim(line.substr(tab));
  return true;
}

enum class Parsed { Skipped, Kept, TooLong };

Parsed ParseLine(std::string_view line, MTYPE_DATA& row, const ModelListRules& rules) {
  if (!line.empty() && line.front() == '#') return Parsed::Skipped;
  line = Trim(line);
  if (line.empty()) return Parsed::Skipped;

  std::string_view col[12];
  int taken = 0;
  while (taken < 11 && TakeColumn(line, col[taken])) ++taken;
  if (taken < rules.requiredTabs) return Parsed::Skipped;
  // The column after the last TAB taken; the launcher's extra flag is the
  // whole rest of the line.
  if (taken < 11) {
    const size_t tab = line.find('\t');
    col[taken] = Trim(line.substr(0, tab));
    line = {};
  }

  row = MTYPE_DATA{};
  row.id = std::atoi(std::string(col[0]).c_str());
  bool fits = SetText(row.family, col[1]) && SetText(row.productName, col[2]) &&
              SetText(row.modelLabel, col[3]) && SetText(row.modelName, col[4]) &&
              SetText(row.identCode1, col[6]) && SetText(row.identCode2, col[7]) &&
              SetText(row.paramVersion, col[8]) && SetText(row.interfaceKind, col[9]);
  row.inUse = col[5] == "Y";
  row.interfaceChoice = col[10] == "Y";
  row.extraFlag = line == "Y";  // the whole rest of the line
  if (!row.inUse && !rules.keepNotInUse) return Parsed::Skipped;
  return fits ? Parsed::Kept : Parsed::TooLong;
}

// Lines with enough TABs to be kept: no more rows than these can come of
// the text, whatever it holds.
size_t CandidateRows(std::string_view text, int requiredTabs) {
  size_t candidates = 0;
  int tabs = 0;
  for (char c : text) {
    if (c == '\t') {
      ++tabs;
    } else if (c == '\n') {
      if (tabs >= requiredTabs) ++candidates;
      tabs = 0;
    }
  }
  return candidates + (tabs >= requiredTabs ? 1 : 0);
}

}  // namespace

std::string_view LastTwo(std::string_view text) {
  return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

std::string_view VersionOf(const MTYPE_DATA& row) { return LastTwo(Text(row.paramVersion)); }

ModelListScan ParseModelList(std::string_view text, std::vector<MTYPE_DATA>& rows,
                             const ModelListRules& rules) {
  ModelListScan scan;
  // Rows are about 1 KB each: room for every line that can be one up
  // front, so a long list is not copied over and over while it grows.
  rows.reserve(rows.size() + CandidateRows(text, rules.requiredTabs));
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::string_view line = text.substr(pos, end - pos);
    // A C string ends at its first NUL; so does a line holding one.
    line = line.substr(0, line.find('\0'));
    pos = end + 1;

    MTYPE_DATA row;
    switch (ParseLine(line, row, rules)) {
      case Parsed::Kept:
        rows.push_back(row);
        ++scan.keptRows;
        break;
      case Parsed::TooLong:
        ++scan.tooLongRows;
        break;
      case Parsed::Skipped:
        break;
    }
  }
  return scan;
}

ModelListRead ReadModelListFile(const std::string& path, std::vector<MTYPE_DATA>& rows) {
  rows.clear();
  if (!plat::FileExists(path)) return ModelListRead::Missing;
  std::string text;
  if (!plat::IsRegularFile(path) || !plat::ReadWholeFile(path, text))
    return ModelListRead::Unreadable;
  return ParseModelList(text, rows).keptRows > 0 ? ModelListRead::Read : ModelListRead::Unreadable;
}

bool ReadModelList(const std::string& path, std::vector<MTYPE_DATA>& rows) {
  return ReadModelListFile(path, rows) == ModelListRead::Read;
}

std::string ModelListPath(const std::string& folder) {
  return plat::JoinPath(plat::JoinPath(folder, "ini"), "model.dat");
}

}  // namespace launch
