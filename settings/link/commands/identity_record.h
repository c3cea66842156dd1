#pragma once
// The identified reader as the model-list row the commands keep, and that
// row as the reader-information dialog shows it.
#include "launch_data/launch_records.h"
#include "settings/link/protocol/reader_identity.h"
#include "settings/link/protocol/scanner_info_text.h"

namespace tarnel {

inline MTYPE_DATA RecordOf(const ReaderIdentity& identity) {
  MTYPE_DATA row{};
  launch::SetText(row.identCode1, identity.identCode1);
  launch::SetText(row.identCode2, identity.identCode2);
  launch::SetText(row.paramVersion, identity.paramVersion);
  launch::SetText(row.reserved, identity.serial);
  return row;
}

inline ScannerInfo ScannerInfoOf(const MTYPE_DATA& row) {
  return {launch::Str(row.productName), launch::Str(row.paramVersion), launch::Str(row.reserved)};
}

}  // namespace tarnel
