// The printed setting-barcode documents and the preview, read back from the
// PDF and the picture by pdftotext, pdftoppm and zbarimg.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPrinter>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/output_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/tools/dlg_display_barcode.h"
#include "settings/link/tools/link_texts.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/report/setting_code_frames.h"
#include "settings/report/settings_report.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/print/painter_symbol_canvas.h"
#include "settings/window/print/printed_report.h"
#include "tests/settings/report/decode_support.h"
#include "tests/settings/window/pdf_support.h"
#include "tests/settings/window/print_to_pdf.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::PdfCodes;
using testing::PdfText;
using testing::WindowRig;
namespace fs = std::filesystem;

constexpr int kPrint = 32774;

// A form for the NVR41-R08 written into a PDF on `size` paper.
void PrintToPdf(const fs::path& pdf, const QPageSize& size, const QMarginsF& marginsMm,
                bool english, const std::function<void(PrintedReport&, ReportContext&)>& body) {
  testing::PrintToPdf(
      pdf, english,
      [&](PrintedReport& out, ReportContext& context) {
        context.file.modelText = "NVR41-R08";
        body(out, context);
      },
      size, marginsMm);
}
constexpr int kPreview = 32810;

class PrintTest : public ::testing::Test {
 protected:
  PrintTest() {
    rig.env.runPrintDialog = [this](QPrinter& printer) {
      messagesBeforePrintDialog = static_cast<int>(rig.messages.shown.size());
      ++printDialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      printer.setResolution(printerDpi);
      return true;
    };
    rig.env.runSettingInfo = [this](CSettingInfo& dialog) {
      ++settingInfoRuns;
      dialog.VersionEdit()->setText("1.00");
      dialog.CommentEdit()->setPlainText(QString::fromStdString(comment));
      if (cellIndex >= 0) dialog.CellSizeList()->setCurrentIndex(cellIndex);
      if (settingInfoRuns == cancelRun) return false;
      dialog.OnOK();
      return dialog.result() == QDialog::Accepted;
    };
    // The preview dialog shows; its page and caption are taken and it is closed.
    previewCloser.setInterval(10);
    QObject::connect(&previewCloser, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<CDlgDisplayBarcode*>(QApplication::activeModalWidget());
      if (!dialog) return;
      previews.push_back(dialog->PreviewBitmap());
      previewTitle = dialog->title.toStdString();
      dialog->accept();
    });
    previewCloser.start();
  }
  CPrjTarnelDlg& Start(const std::string& model) {
    EXPECT_FALSE(rig.Start(model).has_value()) << ::testing::PrintToString(rig.Texts());
    return *rig.window;
  }
  std::vector<int> ShownIds() const {
    std::vector<int> out;
    for (const auto& m : rig.messages.shown) out.push_back(m.textId);
    return out;
  }
  // The frame the window's last output carried.
  std::string ExpectedParamFrame(CPrjTarnelDlg& w, bool compressed = false) {
    ModelWideValues model;
    model.CompressSettingCodes = compressed;
    const auto& image = w.OutputImage();
    const CodeBytes frame = BuildParamFrame(
        w.OutputContext().file,
        std::span<const uint8_t>(image.data(), static_cast<size_t>(w.ParamLength())), model);
    EXPECT_TRUE(frame.ok());
    return std::string(frame.bytes.begin(), frame.bytes.end());
  }

  // What the code of preview `index` reads as.
  std::string PreviewCode(size_t index) {
    const fs::path picture = dir / ("preview" + std::to_string(index) + ".png");
    const QImage& shown = previews.at(index);
    EXPECT_TRUE(shown.scaled(shown.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(QString::fromStdString(picture.string())));
    return testing::PictureCodes(picture);
  }

  WindowRig rig;
  fs::path dir = fs::path(rig.folder.DataFolder()) / "print";
  fs::path pdf = (fs::create_directories(dir), dir / "document.pdf");
  int printerDpi = 300;
  int printDialogs = 0;
  int messagesBeforePrintDialog = -1;
  int settingInfoRuns = 0;
  int cancelRun = 0;
  int cellIndex = 2;  // large cells: codes that survive a 300 dpi scan
  std::string comment = "first line\r\nsecond line";
  QTimer previewCloser;
  std::vector<QImage> previews;
  std::string previewTitle;
};

TEST_F(PrintTest, ParameterDocumentHoldsHeaderCodesCaptionsAndTheReportOverPages) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  ASSERT_TRUE(w.RunCommand(kPrint));
  EXPECT_EQ(settingInfoRuns, 1);  // outside script mode: one dialog, one document
  EXPECT_EQ(printDialogs, 1);
  // The paper hint comes before the print dialog.
  ASSERT_GE(messagesBeforePrintDialog, 1);
  EXPECT_EQ(rig.messages.shown[messagesBeforePrintDialog - 1].textId, ids::kToolA4Paper);

  const std::string text = PdfText(pdf);
  for (const char* expected :
       {"The batch-process QRCode for parameter", "MODEL : NVR41-R", "PARAMETER VERSION : 08",
        "FILE NAME :", "VERSION : 1.00", "DATE:", "COMMENT: first line", "second line",
        "REVERSE CODES : Normal code",
        "BLACK-AND-WHITE INVERTED CODES : Black cells/bars on white background", "Page 1",
        "Page 2"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_FALSE(fs::exists(dir / "document_ADF.pdf"));

  const std::vector<std::string> codes = PdfCodes(pdf);
  ASSERT_GE(codes.size(), 2u);
  // The three structured-append symbols read as one frame; later pages hold no code.
  const std::string frame = ExpectedParamFrame(w);
  EXPECT_TRUE(codes[0] == frame) << "read " << codes[0].size() << " bytes of " << frame.size();
  EXPECT_EQ(codes[1].size(), 0u);
}

// A paint device that counts what reaches its engine: rectangles and paths.
class CountingDevice : public QPaintDevice {
 public:
  struct Engine : QPaintEngine {
    int rectCalls = 0, rects = 0, paths = 0;
    std::vector<QRectF> drawn;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF* r, int count) override {
      ++rectCalls;
      rects += count;
      drawn.insert(drawn.end(), r, r + count);
    }
    void drawRects(const QRect* r, int count) override {
      ++rectCalls;
      rects += count;
      for (int i = 0; i < count; ++i) drawn.emplace_back(r[i]);
    }
    void drawPath(const QPainterPath&) override { ++paths; }
    Type type() const override { return User; }
  };
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    return m == PdmDpiX || m == PdmDpiY || m == PdmPhysicalDpiX || m == PdmPhysicalDpiY ? 600
           : m == PdmDepth                                                              ? 1
           : m == PdmDevicePixelRatio                                                   ? 1
           : m == PdmDevicePixelRatioScaled
               ? static_cast<int>(QPaintDevice::devicePixelRatioFScale())
               : 1000;
  }
  mutable Engine engine;
};

// Codes reach a printer as few rectangles as their modules allow, one call
// per colour: runs that continue the run above them (a column of modules)
// become one rectangle; a printed page of codes stays small and quick.
TEST(PainterSymbolCanvasTest, PaintsEachColourAsOneCallOfMergedRectangles) {
  CountingDevice device;
  {
    QPainter painter(&device);
    PainterSymbolCanvas canvas(painter, 600);
    canvas.FillDots(0, 0, 60, 60, 0xFFFFFF);  // the quiet zone
    for (int row = 0; row < 4; ++row) canvas.FillDots(10, 10 + 5 * row, 15, 5, 0);
    canvas.FillDots(30, 10, 5, 5, 0);   // beside the column's first run
    canvas.FillDots(10, 35, 10, 5, 0);  // narrower below it: a rectangle of its own
  }
  EXPECT_EQ(device.engine.paths, 0);
  EXPECT_EQ(device.engine.rectCalls, 2);
  const std::vector<QRectF> expected = {QRectF(0, 0, 60, 60), QRectF(10, 10, 15, 20),
                                        QRectF(30, 10, 5, 5), QRectF(10, 35, 10, 5)};
  EXPECT_EQ(device.engine.drawn, expected);
}

// The rule between the two columns of a printed page: the column of the
// paper's middle third with the most dark dots, and its longest dark run
// (the title and the footer may cross that column above and below it).
struct ColumnRule {
  int x = -1, top = 0, bottom = -1;
};
ColumnRule FindColumnRule(const testing::PageDots& page) {
  ColumnRule rule;
  int most = 0;
  for (int x = page.width / 3; x < 2 * page.width / 3; ++x) {
    int count = 0;
    for (int y = 0; y < page.height; ++y) count += page.Dark(x, y);
    if (count > most) most = count, rule.x = x;
  }
  if (most < page.height / 2) return {};
  for (int y = 0, start = 0; y <= page.height; ++y) {
    if (y < page.height && page.Dark(rule.x, y)) continue;
    if (y - start > rule.bottom + 1 - rule.top) rule.top = start, rule.bottom = y - 1;
    start = y + 1;
  }
  return rule;
}

// A printer resolution and a cell size choice of the setting information.
struct PrintedAt {
  int dpi, cell;
};

void PrintTo(const PrintedAt& c, std::ostream* os) {
  *os << c.dpi << " dpi, cell size choice " << c.cell;
}

std::string PrintedAtName(const PrintedAt& c) {
  return std::to_string(c.dpi) + "dpi_cell" + std::to_string(c.cell);
}

class ParameterColumn : public PrintTest, public ::testing::WithParamInterface<PrintedAt> {};

// The codes of a parameter document stay in the left column at every
// printer resolution and cell size: beside the rule between the columns,
// 2 mm either way, nothing dark along its length, and the frame still
// reads whole.
TEST_P(ParameterColumn, ParameterCodesKeepToTheirColumnAtEveryResolution) {
  const int dpi = GetParam().dpi;
  printerDpi = dpi;
  cellIndex = GetParam().cell;
  CPrjTarnelDlg& w = Start("NVR41R08");
  ASSERT_TRUE(w.RunCommand(kPrint));
  const testing::PageDots page = testing::PdfPageDots(pdf, dpi, 1);
  ASSERT_GT(page.width, 0);
  const ColumnRule rule = FindColumnRule(page);
  ASSERT_GE(rule.x, 0) << "no rule between the columns";
  const int reach = dpi * 2 / 25;  // 2 mm
  int crossings = 0;
  for (int y = rule.top; y <= rule.bottom; ++y)
    for (int x = rule.x - reach; x <= rule.x + reach; ++x)
      crossings += std::abs(x - rule.x) > 1 && page.Dark(x, y);
  EXPECT_EQ(crossings, 0) << "dark dots beside the rule at x " << rule.x;
  const std::vector<std::string> codes = PdfCodes(pdf, 300, 1);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_TRUE(codes[0] == ExpectedParamFrame(w));
}

std::vector<PrintedAt> PrintedAtEach(std::initializer_list<int> dpis) {
  std::vector<PrintedAt> out;
  for (int dpi : dpis)
    for (int cell : {0, 1, 2}) out.push_back({dpi, cell});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ParameterColumn,
                         ::testing::ValuesIn(PrintedAtEach({150, 300, 600})),
                         [](const auto& info) { return PrintedAtName(info.param); });

// The maintenance command turns on the report's secret-mode categories as
// it shows the maintenance pages.
TEST_F(PrintTest, MaintenanceCommandAddsTheReadingSettingsToThePrintedReport) {
  for (bool maintenance : {false, true}) {
    CPrjTarnelDlg& w = Start("NVR41R08");
    w.CurrentSettings().Head.availCtrlShiftS = 1;
    w.CurrentSettings().Decode.availDcdlevel = 1;
    if (maintenance) w.RunCommand(32796);
    ASSERT_TRUE(w.RunCommand(kPrint));
    EXPECT_EQ(PdfText(pdf).find("Reading settings") != std::string::npos, maintenance);
  }
}

TEST_F(PrintTest, ChargerCradleModelWithTheChargerLinkPrintsTheReflectMenuCode) {
  CPrjTarnelDlg& w = Start("NVB41BC07");
  w.CurrentSettings().Head.viaCradle = 1;
  ASSERT_TRUE(w.RunCommand(kPrint));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("## CHARGER REFLECT MENU QRCODE ##"), std::string::npos);
  EXPECT_NE(text.find("To reflect the charger settings"), std::string::npos);
  const std::vector<std::string> codes = PdfCodes(pdf);
  ASSERT_FALSE(codes.empty());
  EXPECT_NE(codes[0].find("%% UO:PRMUP %%"), std::string::npos);
  EXPECT_NE(codes[0].find(ExpectedParamFrame(w)), std::string::npos);
}

void SetScript(SETTINGS& s, const std::string& script) {
  s.Adf.mode = kAdfModeScript;
  std::memset(s.Pellux.script, 0, sizeof s.Pellux.script);
  std::memcpy(s.Pellux.script, script.data(), std::min(script.size(), sizeof s.Pellux.script - 1));
}

TEST_F(PrintTest, CompressedScriptOverTheLimitIsRefusedAndOnlyTheParameterDocumentPrinted) {
  CPrjTarnelDlg& w = Start("PY620R07");
  SetScript(w.CurrentSettings(), std::string(1200, 'A'));
  ASSERT_TRUE(w.RunCommand(kPrint));
  EXPECT_EQ(settingInfoRuns, 2);
  const auto shown = ShownIds();
  EXPECT_NE(std::find(shown.begin(), shown.end(), ids::kScriptTooLongForCodes), shown.end());
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(dir / "document_ADF.pdf"));
}

TEST_F(PrintTest, ScriptModePrintsTheScriptDocumentWithItsListing) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  SetScript(w.CurrentSettings(), std::string(1000, 'B'));
  ASSERT_TRUE(w.RunCommand(kPrint));
  EXPECT_EQ(settingInfoRuns, 2);
  const fs::path second = dir / "document_ADF.pdf";
  ASSERT_TRUE(fs::exists(second));
  const std::string text = PdfText(second);
  EXPECT_NE(text.find("The batch-process QRCode for ADF script"), std::string::npos);
  EXPECT_NE(text.find("ADF SCRIPT"), std::string::npos);
  // Two symbols: the structured-append note follows the captions.
  EXPECT_NE(text.find("Structured Append QRCodes"), std::string::npos);
  const std::vector<std::string> codes = PdfCodes(second);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes[0].rfind("%%SETADF%%", 0), 0u);
}

TEST_F(PrintTest, PrinterWhoseOffsetExceedsTheMarginStartsAtZero) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  auto titleAt = [&](double left, double top) {
    w.Printer()->setPageMargins(QMarginsF(left, top, left, top), QPageLayout::Millimeter);
    EXPECT_TRUE(w.RunCommand(kPrint));
    for (const auto& word : testing::PdfWords(pdf))
      if (word.page == 1 && word.text == "The") return word;
    ADD_FAILURE() << "no title";
    return testing::PdfWord{};
  };
  // 5 mm and 6 mm from the paper's edge where the printer can print there...
  const testing::PdfWord within = titleAt(2, 2);
  EXPECT_NEAR(within.xMm, 5.0, 0.4);
  // ...and at the printable area's own edge where it cannot.
  const testing::PdfWord beyond = titleAt(6, 7);
  EXPECT_NEAR(beyond.xMm, 6.0, 0.4);
  EXPECT_NEAR(beyond.yMm - within.yMm, 1.0, 0.3);
}

TEST_F(PrintTest, OneSymbolScriptFrameHasNoStructuredAppendNote) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  SetScript(w.CurrentSettings(), "ABC");
  ASSERT_TRUE(w.RunCommand(kPrint));
  const std::string text = PdfText(dir / "document_ADF.pdf");
  EXPECT_NE(text.find("ADF SCRIPT"), std::string::npos);
  EXPECT_EQ(text.find("Structured Append"), std::string::npos);
}

TEST_F(PrintTest, CancellingTheSecondSettingInformationPrintsNothing) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  SetScript(w.CurrentSettings(), "ABC");
  cancelRun = 2;
  EXPECT_TRUE(w.RunCommand(kPrint));
  EXPECT_EQ(printDialogs, 0);
  EXPECT_FALSE(fs::exists(pdf));
}

// A print to a file no folder can hold names the file it could not write.
TEST_F(PrintTest, PrintToAFileThatCannotBeMadeIsReported) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  rig.window->Printer();  // created before the dialog answers with a path nobody can write
  pdf = "/proc/no such folder/document.pdf";
  EXPECT_FALSE(w.PrintSettingQrCodes(0));
  const auto shown = ShownIds();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), ids::kDocumentNotWritten);
  EXPECT_NE(rig.messages.shown.back().text.find(pdf.string()), std::string::npos);
}

TEST_F(PrintTest, PreviewShowsTheFrameAtCellSize18WhateverTheDialogSays) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  cellIndex = 0;
  w.RunCommand(kPreview);
  cellIndex = 2;
  w.RunCommand(kPreview);
  ASSERT_EQ(previews.size(), 2u);
  EXPECT_EQ(previewTitle, "The batch-process QRCode");
  EXPECT_EQ(previews[0].width(), 900);
  EXPECT_EQ(previews[0].size(), previews[1].size());
  EXPECT_EQ(previews[0], previews[1]);
  // Modules of two screen pixels; the decoder reads them at twice the size.
  const fs::path picture = dir / "preview.png";
  ASSERT_TRUE(previews[0]
                  .scaled(previews[0].size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .save(QString::fromStdString(picture.string())));
  const std::string frame = ExpectedParamFrame(w), read = testing::PictureCodes(picture);
  EXPECT_TRUE(read == frame) << "read " << read.size() << " bytes of " << frame.size();
  EXPECT_EQ(printDialogs, 0);
}

// Every sample model's setting barcodes, drawn as cells of whole printer
// dots, decode where the PDF is rasterised at the printer's resolution (as a
// print filter or a viewer does) at every cell size: the parameter frame,
// plain or compressed, the charger's reflect menu code and the script frame.
struct ModelPrintedAt {
  const char* model;
  PrintedAt at;
};

void PrintTo(const ModelPrintedAt& c, std::ostream* os) {
  *os << c.model << " at ";
  PrintTo(c.at, os);
}

class SettingCodeDecodeTest : public PrintTest,
                              public ::testing::WithParamInterface<ModelPrintedAt> {};

TEST_P(SettingCodeDecodeTest, DocumentsDecodeAtEveryResolutionAndCellSize) {
  CPrjTarnelDlg& w = Start(GetParam().model);
  SETTINGS& s = w.CurrentSettings();
  const bool charger = s.Head.availViaCradleUsbCom || s.Head.availViaCradleUsbHid;
  if (charger) s.Head.viaCradle = 1;
  const bool script = s.Head.availPellux == 1;
  // A script that does not shrink to a tiny code when compressed.
  std::string text;
  for (uint32_t v = 1; text.size() < 600; v = v * 1103515245u + 12345u)
    text += static_cast<char>('A' + (v >> 16) % 26);
  if (script) SetScript(s, text);
  const int dpi = GetParam().at.dpi;
  printerDpi = dpi;
  cellIndex = GetParam().at.cell;
  ASSERT_TRUE(w.RunCommand(kPrint));
  const std::vector<std::string> codes = PdfCodes(pdf, dpi, 1);
  ASSERT_EQ(codes.size(), 1u);
  const bool compressed = codes[0].find("%%SETCPAR") != std::string::npos;
  const std::string frame = ExpectedParamFrame(w, compressed);
  // The reader reads the two codes of the charger page in either order.
  const std::string menu = charger ? "%% UO:PRMUP %%" : "";
  EXPECT_TRUE(codes[0] == frame + menu || codes[0] == menu + frame)
      << "read " << codes[0].size() << " of " << frame.size() + menu.size();
  if (!script) return;
  const std::vector<std::string> adf = PdfCodes(dir / "document_ADF.pdf", dpi, 1);
  ASSERT_EQ(adf.size(), 1u);
  const testing::ReadFrame read =
      testing::ReadSettingFrame(std::vector<uint8_t>(adf[0].begin(), adf[0].end()));
  EXPECT_TRUE(read.head == "%%SETADF%%" || read.head == "%%SETCADF%%") << read.head;
  EXPECT_TRUE(read.lengthGood && read.checkGood);
}

std::vector<ModelPrintedAt> DecodeCases() {
  std::vector<ModelPrintedAt> out;
  for (const char* model :
       {"NVB41BC07", "NVB45B07", "NVR41R07", "NVR41R08", "NVR45U07", "PY620R07"})
    for (const PrintedAt& at : PrintedAtEach({150, 300})) out.push_back({model, at});
  return out;
}

INSTANTIATE_TEST_SUITE_P(SampleModels, SettingCodeDecodeTest, ::testing::ValuesIn(DecodeCases()),
                         [](const auto& info) {
                           return std::string(info.param.model) + "_" +
                                  PrintedAtName(info.param.at);
                         });

// The report of the richest sample with every category and item listed,
// in both languages: no text of the printed form is drawn over another, and
// the start-stop label is cut as the printed form asks.
TEST_F(PrintTest, PrintedReportDrawsNoTextOverAnother) {
  CPrjTarnelDlg& w = Start("NVR41R08");
  SETTINGS s = w.CurrentSettings();
  s.Adf.mode = 3;  // character conversion lists the start-stop item
  s.Adf.availCharconv2 = 1;
  s.Adf.availIncludeStsp = 1;
  struct EnglishAgain {
    ~EnglishAgain() { SetLanguage(plat::Language::English); }
  } englishAgain;
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    SetLanguage(language);
    const bool english = language == plat::Language::English;
    PrintToPdf(pdf, QPageSize(QPageSize::A4), QMarginsF(3, 3, 3, 3), english,
               [&](PrintedReport& out, ReportContext& context) {
                 context.listAll = 1;
                 context.title = "The batch-process QRCode for parameter";
                 const int x = out.Dots(5.0);
                 const int y = out.PrintReportHeader(context, x, out.Dots(6.0));
                 out.SelectReportFont();
                 SettingsReport report(out, FamilyDKit().profile, FamilyDKit().report);
                 report.ReportAllSettings(s, w.ModelDefaults(), context, x + out.TwoBlanksWidth(),
                                          y + out.Dots(5.0));
                 out.PrintPageFooter(context.pageNumber);
               });
    const std::vector<testing::PdfWord> words = testing::PdfWords(pdf);
    ASSERT_GT(words.size(), 300u);
    int overlaps = 0;
    for (size_t i = 0; i < words.size(); ++i) {
      for (size_t j = i + 1; j < words.size(); ++j) {
        const testing::PdfWord& a = words[i];
        const testing::PdfWord& b = words[j];
        if (a.page != b.page) continue;
        const double across = std::min(a.xMaxMm, b.xMaxMm) - std::max(a.xMm, b.xMm);
        const double down = std::min(a.yMaxMm, b.yMaxMm) - std::max(a.yMm, b.yMm);
        const double height = std::min(a.yMaxMm - a.yMm, b.yMaxMm - b.yMm);
        if (across > 0.2 && down > height / 2 && ++overlaps <= 5)
          ADD_FAILURE() << (english ? "English" : "Japanese") << ": \"" << a.text << "\" over \""
                        << b.text << "\" on page " << a.page;
      }
    }
    EXPECT_EQ(overlaps, 0);
    if (english) {
      const std::string text = testing::PdfText(pdf);
      EXPECT_NE(text.find("A start-stop cord of Codabar (NW-7) and Code3..."), std::string::npos);
      EXPECT_EQ(text.find("editing target"), std::string::npos);
    }
  }
}

ReportContext LabelContext() {
  ReportContext context;
  context.title = "Bluetooth CONNECT LABEL";
  context.file.date = "2026/12/14";
  context.file.datComment = "desk 4";
  context.file.adfName = "old script.adf";  // left from the settings: the label names no file
  context.file.modelText = "NVB41-BC07";
  context.file.cellSize = 12;
  context.output = ReportOutput::Printer;
  return context;
}

// How often `part` stands in `text`.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(PrintTest, AddressLabelPrintsTheAddressAndItsCodeInUpperCase) {
  CPrjTarnelDlg& w = Start("NVB41BC07");
  printDialogs = 0;
  rig.env.runPrintDialog(*w.Printer());  // the print setup chose the PDF file
  ASSERT_TRUE(w.PrintConnectLabel(LabelContext(), "00a0b1c2d3e4", 1));
  const std::string text = PdfText(pdf);
  for (const char* expected :
       {"Bluetooth CONNECT LABEL", "COMMENT: desk 4", "REVERSE CODES : Normal code",
        "BLACK-AND-WHITE INVERTED CODES", "Address=00A0B1C2D3E4", "Page 1"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // The caption shows what the code carries, not the case typed.
  EXPECT_EQ(text.find("00a0b1c2d3e4"), std::string::npos) << text;
  EXPECT_EQ(text.find("old script"), std::string::npos);
  // The label names no file: no empty FILE NAME or VERSION line.
  EXPECT_EQ(text.find("FILE NAME"), std::string::npos) << text;
  EXPECT_EQ(Occurrences(text, "VERSION :"), 1u) << "PARAMETER VERSION only\n" << text;
  const std::vector<std::string> codes = PdfCodes(pdf);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], "%% ADDR00A0B1C2D3E4 %%");
}

TEST_F(PrintTest, LocalNameLabelPrintsTheNameWithoutACode) {
  CPrjTarnelDlg& w = Start("NVB41BC07");
  rig.env.runPrintDialog(*w.Printer());
  ASSERT_TRUE(w.PrintConnectLabel(LabelContext(), "Desk reader", 2));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Bluetooth CONNECT LABEL"), std::string::npos);
  EXPECT_NE(text.find("BLACK-AND-WHITE INVERTED CODES"), std::string::npos);
  EXPECT_NE(text.find("LocalName=Desk reader"), std::string::npos);
  EXPECT_EQ(text.find("REVERSE CODES"), std::string::npos);
  const std::vector<std::string> codes = PdfCodes(pdf);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], "");
}

TEST_F(PrintTest, AdapterLabelPrintsTheNumberAndItsCode) {
  CPrjTarnelDlg& w = Start("NVB41BC07");
  rig.env.runPrintDialog(*w.Printer());
  ASSERT_TRUE(w.PrintConnectLabel(LabelContext(), "1234567890123456", 0));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("UO41=1234567890123456"), std::string::npos);
  EXPECT_EQ(text.find("REVERSE CODES"), std::string::npos);
  const std::vector<std::string> codes = PdfCodes(pdf);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], "1234567890123456");
}

TEST_F(PrintTest, TheBluetoothDialogsLabelRequestPrintsInALabelContext) {
  CPrjTarnelDlg& w = Start("NVB41BC07");
  rig.env.runPrintDialog(*w.Printer());
  ConnectLabelChoice request;
  request.destination = "00a0b1c2d3e4";
  request.comment = "desk 4";
  request.whiteOnBlack = 1;
  request.cellSize = 12;
  ASSERT_TRUE(w.PrintConnectLabel(request));
  const std::string text = PdfText(pdf);
  for (const char* expected : {"Bluetooth CONNECT LABEL", "COMMENT: desk 4",
                               "White cells/bars on black background", "Address=00A0B1C2D3E4"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // Printed before any other output, the label still names the model.
  const MTYPE_DATA& row = Library().working.model;
  const std::string version = launch::Str(row.paramVersion);
  ASSERT_GE(version.size(), 2u);
  for (const std::string& expected : {"MODEL : " + launch::Str(row.modelLabel),
                                      "PARAMETER VERSION : " + version.substr(version.size() - 2)})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The README with its runs of white space made single spaces.
std::string PrintTestReadme() {
  const char* dir = std::getenv("QUORELL_SOURCE_DIR");
  std::string text;
  EXPECT_TRUE(plat::ReadWholeFile(
      std::string(dir ? dir : QUORELL_SOURCE_DIR_FALLBACK) + "/README.md", text));
  return QString::fromStdString(text).simplified().toStdString();
}

// The label of the Bluetooth page's specific settings, as the README tells a
// user to print it on the shipped Bluetooth samples of families D and B, their
// definitions as shipped: "Change", "WindowsPC/Android", "SPECIFIC SETTINGS",
// "Central", an address, "Print Connect Label", Print. Only what is shown and
// enabled is pressed, and the README names each. The window's print dialog
// chooses the PDF file, which then holds the label and its code.
struct LabelSample {
  const char* model;
  const char* label;  // as the README and the model list name it
  const FamilyKit& (*kit)();
  const FamilyWindowKit& (*windowKit)();
};

void PrintTo(const LabelSample& c, std::ostream* os) { *os << c.model; }

class ConnectLabel : public PrintTest, public ::testing::WithParamInterface<LabelSample> {};

TEST_P(ConnectLabel, SpecificSettingsLabelPrintsThroughTheWindowsPrintDialog) {
  const std::string readme = PrintTestReadme();
  std::vector<std::string> pressed;
  // A control as a user meets it: shown, enabled, and named by the README.
  const auto reach = [&]<typename T>(T* control, int id) -> T* {
    const bool reachable = control && control->isVisibleTo(control->window()) &&
                           control->isEnabled() && control->window()->isVisible();
    EXPECT_TRUE(reachable) << "control " << id << " out of reach";
    if (!reachable) return nullptr;
    if constexpr (std::is_base_of_v<QAbstractButton, T>)
      pressed.push_back(control->text().remove('&').toStdString());
    return control;
  };
  const LabelSample& c = GetParam();
  EXPECT_NE(readme.find(c.label), std::string::npos) << "the README does not name it";
  rig.kit = &c.kit();
  rig.windowKit = &c.windowKit();
  Start(c.model).show();
  FramePage* page = rig.ShowPage(PageId::Bluetooth);
  ASSERT_NE(page, nullptr);
  for (int id : {bt_page::kChange, bt_page::kWindows}) {
    QAbstractButton* button = reach(page->Button(id), id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
  }
  bool labelShown = false;
  QTimer::singleShot(0, [&] {
    auto* specific = qobject_cast<CDlgBluetoothSP*>(QApplication::activeModalWidget());
    if (!specific) return;
    QAbstractButton* central = reach(Control<QAbstractButton>(specific, 1255), 1255);
    if (central) central->click();
    QComboBox* kind = reach(Control<QComboBox>(specific, 5059), 5059);
    QLineEdit* destination = reach(Control<QLineEdit>(specific, 5060), 5060);
    if (central && kind && destination) {
      kind->setCurrentIndex(0);
      destination->setText("00a0b1c2d3e4");
      if (QAbstractButton* preview = reach(Control<QAbstractButton>(specific, 1031), 1031))
        preview->click();
      QTimer::singleShot(0, [&] {
        QWidget* label = QApplication::activeModalWidget();
        labelShown = label && label != specific;
        if (!labelShown) return;
        Control<QPlainTextEdit>(label, 1117)->setPlainText("desk 4");
        Control<QAbstractButton>(label, 3)->click();  // Print
        if (label->isVisible()) Control<QAbstractButton>(label, 2)->click();
      });
      if (QAbstractButton* print = reach(Control<QAbstractButton>(specific, 1026), 1026))
        print->click();
    }
    specific->reject();
  });
  QAbstractButton* specific = reach(page->Button(bt_page::kSpecific), bt_page::kSpecific);
  ASSERT_NE(specific, nullptr);
  specific->click();
  ASSERT_TRUE(labelShown);
  for (const std::string& caption : pressed)
    EXPECT_NE(readme.find('"' + caption + '"'), std::string::npos) << caption;
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(ShownIds().back(), ids::kToolA4Paper);
  EXPECT_EQ(printDialogs, 1);
  EXPECT_EQ(messagesBeforePrintDialog, static_cast<int>(rig.messages.shown.size()));
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = PdfText(pdf);
  // The caption says what the code under it carries, whatever case was typed.
  for (const char* expected :
       {"Bluetooth CONNECT LABEL", "COMMENT: desk 4", "Address=00A0B1C2D3E4"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  const std::vector<std::string> codes = PdfCodes(pdf);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], "%% ADDR00A0B1C2D3E4 %%");
  // The preview shows the label that prints.
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(PreviewCode(0), codes[0]);
}

INSTANTIATE_TEST_SUITE_P(
    BluetoothSamples, ConnectLabel,
    ::testing::Values(LabelSample{"NVB45B07", "NVB45-B", FamilyDKit, FamilyDWindowKit},
                      LabelSample{"SQB15B07", "SQB15-B", FamilyBKit, FamilyBWindowKit},
                      LabelSample{"SQB16B07", "SQB16-B", FamilyBKit, FamilyBWindowKit}),
    [](const auto& info) { return std::string(info.param.model); });

TEST_F(PrintTest, LabelPreviewShowsTheCodeTheLabelPrints) {
  CPrjTarnelDlg& w = Start("NVB41BC07");
  w.PreviewConnectLabel("00a0b1c2d3e4");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previewTitle, "");
  EXPECT_EQ(PreviewCode(0), "%% ADDR00A0B1C2D3E4 %%");
  EXPECT_EQ(printDialogs, 0);
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// The printer form of the report on a short page: columns, pages, wrapping.
class PrintedReportTest : public ::testing::Test {
 protected:
  void Print(const std::function<void(PrintedReport&, ReportContext&)>& body) {
    PrintToPdf(pdf, QPageSize(QSizeF(210, 100), QPageSize::Millimeter), QMarginsF(2, 2, 2, 2), true,
               [&](PrintedReport& out, ReportContext& context) {
                 context.title = "Title";
                 body(out, context);
               });
  }
  const testing::PdfWord* Find(const std::string& text) const {
    for (const auto& w : words)
      if (w.text == text) return &w;
    return nullptr;
  }
  WindowRig rig;  // the application and a scratch folder
  fs::path pdf = fs::path(rig.folder.DataFolder()) / "report.pdf";
  std::vector<testing::PdfWord> words;
};

TEST_F(PrintedReportTest, FacesResolveToTheInstalledMetricCompatibleFaces) {
  const QFont english = PrintFont(PrintFontUse::Body, 300, true);
  const QFont japanese = PrintFont(PrintFontUse::Body, 300, false);
  EXPECT_EQ(QFontInfo(english).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(japanese).family(), "IPAPGothic");
  // 2.8 mm at 300 dpi is a character cell of 33 dots.
  EXPECT_NEAR(QFontMetrics(english).height(), 33, 1);
  EXPECT_TRUE(PrintFont(PrintFontUse::Title, 300, true).bold());
  EXPECT_FALSE(english.bold());
}

// A value of several words wraps between words: every printed word is one
// of the value's, each row fits the value column, and none is lost.
TEST_F(PrintedReportTest, ValuesWrapBetweenWords) {
  const std::string value =
      "Enable (Monitoring time 1000 ms, Disabled) Reading Confirmation Disabled "
      "Monitoring Transmission Disabled Enabled Monitoring";
  Print([&](PrintedReport& out, ReportContext& context) {
    int y = out.PrintReportHeader(context, out.Dots(3), out.Dots(4));
    out.SelectReportFont();
    out.Item("  Monitor", value, out.Dots(3) + out.TwoBlanksWidth(), y + out.Dots(5), context);
  });
  words = testing::PdfWords(pdf);
  std::vector<std::string> expected, printed;
  for (size_t at = 0; at < value.size();) {
    const size_t end = std::min(value.find(' ', at), value.size());
    expected.push_back(value.substr(at, end - at));
    at = end + 1;
  }
  const testing::PdfWord* label = Find("Monitor");
  ASSERT_NE(label, nullptr);
  std::set<long> rows;
  for (const auto& w : words) {
    if (w.xMm < label->xMm + 60.0 || w.text == "Page") continue;
    printed.push_back(w.text);
    rows.insert(std::lround(w.yMm * 10));
    EXPECT_LT(w.xMaxMm, 105.5) << w.text;  // inside the left column
  }
  EXPECT_EQ(printed, expected);
  EXPECT_GE(rows.size(), 2u);
}

// A heading never ends a column alone: one that would take the left
// column's last row goes along with what follows it into the right column,
// a run of headings as one; a "Not Changed." row is a row of its heading
// and may take the last row itself.
TEST_F(PrintedReportTest, AHeadingStaysWithWhatFollowsIt) {
  enum class After { Item, SubHeadingAndItem, NotChanged };
  auto print = [&](int rowsBefore, std::optional<After> after) {
    Print([&](PrintedReport& out, ReportContext& context) {
      int y = out.PrintReportHeader(context, out.Dots(3), out.Dots(4));
      out.SelectReportFont();
      y += out.Dots(5);
      const int x = out.Dots(3) + out.TwoBlanksWidth();
      for (int i = 0; i < rowsBefore; ++i)
        y = out.Item("* Row" + std::to_string(i), "on", x, y, context);
      if (!after) return;
      y = out.Line("Heading", x, y, context);
      if (*after == After::SubHeadingAndItem) y = out.Line("Sub", x, y, context);
      if (*after == After::NotChanged)
        y = out.Row("  Unchanged", x, y, context);
      else
        y = out.Item("* First", "on", x, y, context);
      out.Item("* Next", "on", x, y, context);
      out.PrintPageFooter(context.pageNumber);
    });
    words = testing::PdfWords(pdf);
  };
  // How many rows the left column holds.
  print(80, std::nullopt);
  int leftRows = 0;
  for (const auto& w : words)
    if (w.text.rfind("Row", 0) == 0 && w.page == 1 && w.xMm < 105.0) ++leftRows;
  ASSERT_GT(leftRows, 3);
  struct Case {
    After after;
    int rowsBefore;       // rows before the heading
    const char* follows;  // what must share the heading's column
    bool moves;           // whether the heading starts the right column
  };
  const Case cases[] = {
      {After::Item, leftRows - 1, "First", true},
      {After::SubHeadingAndItem, leftRows - 1, "First", true},
      {After::SubHeadingAndItem, leftRows - 2, "First", true},
      {After::NotChanged, leftRows - 2, "Unchanged", false},
      {After::NotChanged, leftRows - 1, "Unchanged", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.after) * 1000 + c.rowsBefore);
    print(c.rowsBefore, c.after);
    const testing::PdfWord* heading = Find("Heading");
    const testing::PdfWord* first = Find(c.follows);
    ASSERT_TRUE(heading && first);
    EXPECT_EQ(heading->page, first->page);
    EXPECT_EQ(heading->xMm > 105.0, c.moves) << "the heading's column";
    EXPECT_EQ(first->xMm > 105.0, c.moves) << "the column of what follows it";
    EXPECT_GT(first->yMm, heading->yMm);
    if (const testing::PdfWord* sub = Find("Sub")) {
      EXPECT_EQ(sub->xMm > 105.0, c.moves);
      EXPECT_GT(sub->yMm, heading->yMm);
      EXPECT_GT(first->yMm, sub->yMm);
    }
  }
}

TEST_F(PrintedReportTest, ColumnsFillLeftThenRightThenANewPageWithItsHeader) {
  int count = 0;
  Print([&](PrintedReport& out, ReportContext& context) {
    int y = out.PrintReportHeader(context, out.Dots(3), out.Dots(4));
    out.SelectReportFont();
    y += out.Dots(5);
    const int x = out.Dots(3) + out.TwoBlanksWidth();
    y = out.Item("  Long", std::string(120, 'W'), x, y, context);
    while (context.pageNumber < 2 || count < 60) {
      y = out.Item("* Label" + std::to_string(count), "Value" + std::to_string(count), x, y,
                   context);
      ++count;
    }
    out.PrintPageFooter(context.pageNumber);
  });
  words = testing::PdfWords(pdf);
  ASSERT_FALSE(words.empty());

  // A value too wide for its column wraps into rows that start in the value column.
  const testing::PdfWord* label = Find("Long");
  ASSERT_NE(label, nullptr);
  std::vector<const testing::PdfWord*> rows;
  for (const auto& w : words)
    if (!w.text.empty() && w.text.find_first_not_of('W') == std::string::npos) rows.push_back(&w);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_NEAR(rows[0]->yMm, label->yMm, 0.3);
  size_t letters = 0;
  for (const auto* row : rows) {
    EXPECT_NEAR(row->xMm - label->xMm, 68.0 - 0.8, 1.5);  // the value column (label after "* ")
    EXPECT_LT(row->xMm, 105.0);
    letters += row->text.size();
  }
  EXPECT_EQ(letters, 120u);

  // Every label shares the page and row of its value.
  const testing::PdfWord* model = Find("MODEL");
  ASSERT_NE(model, nullptr);
  bool right = false, secondPage = false;
  for (int i = 0; i < count; ++i) {
    const testing::PdfWord* l = Find("Label" + std::to_string(i));
    const testing::PdfWord* v = Find("Value" + std::to_string(i));
    ASSERT_TRUE(l && v) << i;
    EXPECT_EQ(l->page, v->page) << i;
    EXPECT_NEAR(l->yMm, v->yMm, 0.3) << i;
    if (l->page == 1 && l->xMm > 105.0 && !right) {
      right = true;  // the first row of the right column is at the column top
      EXPECT_NEAR(l->yMm, model->yMm, 0.5);
    }
    if (l->page == 2 && !secondPage) {
      secondPage = true;  // page 2 starts below its own header
      const testing::PdfWord* title = nullptr;
      for (const auto& w : words)
        if (w.page == 2 && w.text == "Title") title = &w;
      ASSERT_NE(title, nullptr);
      EXPECT_GT(l->yMm, title->yMm + 10.0);
      EXPECT_LT(l->xMm, 105.0);
    }
  }
  EXPECT_TRUE(right);
  EXPECT_TRUE(secondPage);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Page 1"), std::string::npos);
  EXPECT_NE(text.find("Page 2"), std::string::npos);
}

}  // namespace
}  // namespace tarnel
