#pragma once
// Captions and texts of the link's windows, by string id; the rows join the
// settings library's one string table.
#include <string>

namespace tarnel {

// Empty for an unknown id.
std::string LinkString(int id);

}  // namespace tarnel
