#pragma once
// The ISBT 128 page's dialogs: each edits a copy, which the page takes back
// only on OK.
#include <array>
#include <cstdint>

#include "settings/core/pickers/isbt_output_table.h"
#include "settings/pages/framework/page_dialog.h"

namespace tarnel {

// The ID table on the readable-structure flags; on OK at least one is set.
struct IsbtIdTableEdit {
  std::array<uint8_t, kIsbtStructureFlags> flags{};
};
inline constexpr PageDialogKey<IsbtIdTableEdit> kIsbtIdTableDialog{"isbt128.idTable"};

// The output tables; `advanced`: the model offers the advanced concatenation.
struct IsbtOutputTablesEdit {
  IsbtOutputTables tables{};
  bool advanced = false;
};
inline constexpr PageDialogKey<IsbtOutputTablesEdit> kIsbtOutputTablesDialog{
    "isbt128.outputTables"};

}  // namespace tarnel
