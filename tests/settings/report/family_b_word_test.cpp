// Family B's documents of the Bluetooth sample: the Word document read back
// with python-docx (the printed report's categories, also those whose gate
// holds by one alternative alone, setting barcodes that zbarimg decodes to
// the frame) and the printed page through a PDF, its codes decoded. Skipped where
// python-docx or zbarimg is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QPrinter>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "settings/core/files/model_application.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/report/glyphor_pro.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/text_report_target.h"
#include "settings/report/word_document.h"
#include "settings/report/word_setting_document.h"
#include "settings/window/print/printed_report.h"
#include "settings/window/print/printer_device.h"
#include "settings/window/print/setting_code_document.h"
#include "tests/settings/report/listing_test_support.h"
#include "tests/settings/window/docx_support.h"
#include "tests/settings/window/pdf_support.h"
#include "tests/support/temp_folder.h"

namespace tarnel {
namespace {

namespace fs = std::filesystem;

// The shell's exit status decides: a tool that is missing and a check that fails both give a
// nonzero status, so either one leads to the skip.
bool Installed(const char* check) { return std::system(check) == 0; }

// The lines that are not items (headings, "Not Changed.", the caution).
std::vector<std::string> NonItems(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // Item lines carry tabs between mark, label and value, so a tab is enough to tell them apart.
  // Blank lines go too, which lets the printed text and the Word paragraphs differ in spacing and
  // still compare equal.
  for (const std::string& line : lines)
    if (!line.empty() && line.find('\t') == std::string::npos) out.push_back(line);
  return out;
}

// The printer report is run into a text target first, and its headings become the expected lines
// for the Word file. The same record and image then feed the Word document, which is saved, read
// back and compared. Last, the barcodes found in its media must give back the frame built from
// that same image.
TEST(FamilyBWord, BluetoothSampleDocument) {
  // The Python the reader script runs under (docx_support).
  const std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  // The import is tried with the interpreter chosen above, since another Python on the machine
  // might have python-docx where this one does not.
  if (!Installed((python + " -c 'import docx' >/dev/null 2>&1").c_str()) ||
      !Installed("command -v zbarimg >/dev/null 2>&1"))
    GTEST_SKIP() << "python-docx or zbarimg is not installed";
  const FamilyKit& kit = FamilyBKit();
  // Stays in scope to the end of the test, so the printed lines and the Word document are written
  // under the same library texts.
  const ScopedLibraryTexts libraryTexts(kit.stringRows);
  auto m = tarnel_test::ApplyFamilySampleModel(kit, "SQB15B07");
  // A reference into the applied model, so the gate changes below reach the image, the printed
  // lines and the Word document alike.
  SETTINGS& s = *m->current;
  // Gates that hold by one alternative alone: DataMatrix of rectangles,
  // pre-processing by the maintenance pages.
  s.DataMatrix.availReadSquare = 0;
  s.DataMatrix.availReadRect = 1;
  s.ImageProcess.availRead = 0;
  s.ImageProcess.availImgproc2 = 1;
  ReportFlags flags;
  flags.secretMode = true;
  flags.modelRules = &kit.modelRules;
  flags.seriesName = m->wide.seriesName;
  std::vector<uint8_t> image(static_cast<size_t>(kit.ParamImageSize()), 0);
  // Built after the gates are changed, from the record as it now stands. The image then goes both
  // into the document and into the frame its barcodes are checked against.
  ASSERT_TRUE(
      BuildOutputImage(kit.image, m->info.lineCount, m->wide, m->lastRead, image, s, nullptr));

  // The printed report's lines.
  TextReportTarget printed(kit.report);
  // The same flags object is used here and in the Word sources below; a difference between the two
  // would change which lines are listed.
  SettingsReport report(printed, kit.profile, kit.report, flags);
  ReportContext printContext;
  printContext.output = ReportOutput::Printer;
  report.ReportAllSettings(s, *m->reference, printContext, 0, 0);
  const std::vector<std::string> expected = NonItems(tarnel_test::CrLfLines(printed.Text()));
  // Without this check two reports that both lost a category would still agree. DataMatrix and
  // Pre-processing are the categories whose gates were narrowed above. It also makes sure that
  // expected is not empty before its front is taken below.
  for (const char* heading : {"<Caution>", "DataMatrix", "Pre-processing"})
    ASSERT_NE(std::find(expected.begin(), expected.end(), heading), expected.end()) << heading;

  WordDocument document;
  CGlyphorPro control;
  const SettingDocumentSources sources{kit.profile,   kit.report, flags, m->wide, s,
                                       *m->reference, image,      {},    nullptr};
  ReportContext context;
  context.output = ReportOutput::Word;
  context.file = m->info;
  context.title = kParamDocumentTitle;
  ASSERT_TRUE(WordSettingDocument(document, control, sources).WriteWordDocument(context, 0));
  const quorell_test::TempFolder temp("family-b-word");
  const fs::path dir = temp.Path();
  ASSERT_TRUE(document.Save((dir / "settings.docx").string()));
  // The media folder lies inside the temporary folder, so the extracted pictures go away with the
  // document.
  const testing::DocxRead read = testing::ReadDocx(dir / "settings.docx", dir / "media");
  ASSERT_TRUE(read.ok);

  // The report follows the reverse-code and inverted-code lines.
  std::vector<std::string> texts;
  for (const auto& p : read.paragraphs) texts.push_back(p.text);
  // Paragraphs before the report's first heading are skipped. From there to the end everything
  // counts, so an extra heading after the report fails the comparison as a missing one does.
  auto start = std::find(texts.begin(), texts.end(), expected.front());
  ASSERT_NE(start, texts.end());
  EXPECT_EQ(NonItems(std::vector<std::string>(start, texts.end())), expected);

  const CodeBytes frame = BuildParamFrame(context.file, image, m->wide);
  ASSERT_TRUE(frame.ok());
  const std::string decoded = testing::DecodeTiled(read.media, dir);
  // Compared inside EXPECT_TRUE so that a mismatch reports the two sizes and not the whole binary
  // frame.
  EXPECT_TRUE(decoded == std::string(frame.bytes.begin(), frame.bytes.end()))
      << "read " << decoded.size() << " bytes of " << frame.bytes.size();
}

// Prints the setting document to a PDF through the print module, then reads the page back in two
// ways: the barcode must decode to the frame of the same image, and the page text must hold the
// caution. Unlike the Word test, the sample's gates stay as applied.
TEST(FamilyBWord, PrintedSettingBarcodesDecode) {
  if (!Installed("command -v zbarimg >/dev/null 2>&1") ||
      !Installed("command -v pdftoppm >/dev/null 2>&1"))
    GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
  const FamilyKit& kit = FamilyBKit();
  const ScopedLibraryTexts texts(kit.stringRows);
  auto m = tarnel_test::ApplyFamilySampleModel(kit, "SQB15B07");
  std::vector<uint8_t> image(static_cast<size_t>(kit.ParamImageSize()), 0);
  ASSERT_TRUE(BuildOutputImage(kit.image, m->info.lineCount, m->wide, m->lastRead, image,
                               *m->current, nullptr));
  ReportFlags flags;
  flags.modelRules = &kit.modelRules;
  flags.seriesName = m->wide.seriesName;
  const SettingDocumentSources sources{kit.profile,   kit.report, flags, m->wide, *m->current,
                                       *m->reference, image,      {},    nullptr};
  const quorell_test::TempFolder temp("family-b-print");
  const fs::path pdf = fs::path(temp.Path()) / "settings.pdf";
  {
    // The inner block ends the print job: report, page and device are destroyed at its close, in
    // reverse order of their creation, before the PDF is opened for reading.
    const std::unique_ptr<PrinterDevice> device = LoadPrinterDevice();
    ASSERT_TRUE(device) << "the print module beside the program";
    QPrinter& printer = device->Printer();
    // Format, file name and resolution are set before Begin starts the page, so that the page is
    // laid out for the PDF and not for a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setResolution(300);
    const std::unique_ptr<PrintPage> page = device->Begin();
    ASSERT_TRUE(page);
    PrintedReport out(*page, true);
    CGlyphorPro control;
    ReportContext context;
    context.output = ReportOutput::Printer;
    context.file = m->info;
    context.title = kParamDocumentTitle;
    ASSERT_TRUE(SettingCodeDocument(out, control, sources).PrintSettingDocument(context, 0));
  }
  const CodeBytes frame = BuildParamFrame(m->info, image, m->wide);
  ASSERT_TRUE(frame.ok());
  const std::vector<std::string> codes = testing::PdfCodes(pdf, 300, 1);
  // An assertion and not an expectation, because codes[0] is read next. It also fails when the
  // frame is spread over more than one code.
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_TRUE(codes[0] == std::string(frame.bytes.begin(), frame.bytes.end()))
      << "read " << codes[0].size() << " bytes of " << frame.bytes.size();
  EXPECT_NE(testing::PdfText(pdf).find("<Caution>"), std::string::npos);
}

}  // namespace
}  // namespace tarnel
