#pragma once
// Item labels joined from two texts, for the `labelHook` of a row: some texts
// begin with their own blank, the others get one between them.
#include <string>

#include "settings/report/report_rows.h"

namespace tarnel {

template <int First, int Second>
std::string JoinedLabel(const ReportScope&) {
  return TextOf(Id(First)) + TextOf(Id(Second));
}

template <int First, int Second>
std::string SpacedLabel(const ReportScope&) {
  return TextOf(Id(First)) + " " + TextOf(Id(Second));
}

}  // namespace tarnel
