#pragma once
// A settings listing as its categories: each heading (a line without a TAB)
// with the rows below it. Documents that may order their categories
// otherwise are compared by these, in any order; the rows of a category keep
// theirs.
#include <algorithm>
#include <string>
#include <vector>

namespace tarnel::testing {

using ListingCategory = std::vector<std::string>;

// A listing line's TAB-separated fields (one for a heading).
inline std::vector<std::string> ListingFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line)
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back() += c;
  return fields;
}

inline std::vector<ListingCategory> SortedCategories(const std::vector<std::string>& lines) {
  std::vector<ListingCategory> categories;
  for (const std::string& line : lines) {
    if (categories.empty() || line.find('\t') == std::string::npos) categories.emplace_back();
    categories.back().push_back(line);
  }
  std::sort(categories.begin(), categories.end());
  return categories;
}

}  // namespace tarnel::testing
