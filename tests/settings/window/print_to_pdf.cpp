/*
 * Prints one report into a PDF file through the loaded print module. The printer is set up first,
 * then a page is begun, and the caller's body fills the report built on it.
 */
#include "tests/settings/window/print_to_pdf.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <memory>

#include "settings/window/print/printer_device.h"

namespace tarnel::testing {

void PrintToPdf(const std::filesystem::path& pdf, bool english,
                const std::function<void(PrintedReport&, ReportContext&)>& body,
                const std::optional<QPageSize>& size, const QMarginsF& marginsMm) {
  const std::unique_ptr<PrinterDevice> device = LoadPrinterDevice();
  // A failed assertion returns from this helper alone, so the calling test runs on unless it
  // checks for a fatal failure.
  ASSERT_TRUE(device) << "the print module beside the program";
  QPrinter& printer = device->Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setResolution(300);
  // Without a size, marginsMm is ignored too.
  if (size) {
    printer.setPageSize(*size);
    printer.setPageMargins(marginsMm, QPageLayout::Millimeter);
  }
  const std::unique_ptr<PrintPage> page = device->Begin();
  ASSERT_TRUE(page);
  PrintedReport out(*page, english);
  ReportContext context;
  context.output = ReportOutput::Printer;
  context.twoColumn = 1;
  body(out, context);
}

}  // namespace tarnel::testing
