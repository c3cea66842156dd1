#pragma once
// The printer form written straight into a PDF at 300 dpi, as the print
// module beside the program makes it, for tests that read the print back.
#include <QMarginsF>
#include <QPageSize>
#include <filesystem>
#include <functional>
#include <optional>

#include "settings/report/report_context.h"
#include "settings/window/print/printed_report.h"

namespace tarnel::testing {

// `body` fills the form from a two-column report context for the printer;
// without `size` the printer's own paper and margins stay.
void PrintToPdf(const std::filesystem::path& pdf, bool english,
                const std::function<void(PrintedReport&, ReportContext&)>& body,
                const std::optional<QPageSize>& size = {}, const QMarginsF& marginsMm = {});

}  // namespace tarnel::testing
