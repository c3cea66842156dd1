// Texts of the symbology setting pages.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    // 2 of 5.
    {10250,
     "Note : in the case of multi-reading, the minimum number of readable digits is limited to "
     "four digits, to prevent misreading.",
     "注意：複数コード読取りの場合、誤読防止のため最小読取り桁数は4桁に制限されます。"},
    {10419,
     "Note : in the case of multi-reading, the minimum number of readable digits is limited to "
     "three digits, to prevent misreading.",
     "注意：複数コード読取りの場合、誤読防止のため最小読取り桁数は3桁に制限されます。"},
};

}  // namespace

std::span<const plat::StringEntry> SymbologyPageRows() { return kRows; }

}  // namespace tarnel::strings
