#pragma once
#include "settings/pages/framework/bindings/conditional.h"

namespace tarnel {

// A radio that may not be chosen while another setting excludes it: the
// click shows the ERROR text and ticks the fallback radio instead. Which
// radio is refused and which takes its place may follow the current record.
struct RefusalDecl {
  int (*refusedId)(const SETTINGS& current);
  int (*fallbackId)(const SETTINGS& current);
  RecordTest blocked;  // on the current record
  int textId;
};
BindingPtr RefuseChoice(RefusalDecl decl);

}  // namespace tarnel
