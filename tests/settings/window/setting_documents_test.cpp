// The printed and the Word setting-barcode documents of one window hold the
// same sections: their headings read back from the PDF and the .docx, and
// their codes decoded symbol by symbol.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "settings/report/setting_code_frames.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "tests/settings/window/docx_support.h"
#include "tests/settings/window/pdf_support.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::WindowRig;
namespace fs = std::filesystem;

constexpr int kPrintCommand = 32774, kWordCommand = 32799;
constexpr const char* kChargerHeading = "## CHARGER REFLECT MENU QRCODE ##";

// What a document holds beside its header: the headings of its sections
// and report categories in order, and its codes (each symbol's bytes).
struct Document {
  std::vector<std::string> headings;
  std::vector<std::string> codes;  // sorted: a page's decoder lists its symbols in its own order
  bool operator==(const Document&) const = default;
};

void PrintTo(const Document& d, std::ostream* out) {
  *out << "headings {";
  for (const std::string& h : d.headings) *out << "\n  \"" << h << '"';
  *out << "}\ncodes {";
  for (const std::string& c : d.codes)
    *out << "\n  " << c.size() << " bytes \"" << c.substr(0, 24) << "\" hash "
         << std::hash<std::string>{}(c);
  *out << "}";
}

bool Holds(const std::vector<std::string>& list, std::string_view piece) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& s) { return s.find(piece) != std::string::npos; });
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The Word document's text below its header (which ends where the codes
// begin): a paragraph at the margin without a TAB is a heading, one with a
// TAB a report row (label TAB value).
struct WordText {
  std::string headerEnd;  // the header's last line
  std::vector<std::string> headings;
  std::vector<std::string> rowLabels;
};

WordText ReadWordText(const testing::DocxRead& read) {
  WordText word;
  const auto codes = std::find_if(read.paragraphs.begin(), read.paragraphs.end(),
                                  [](const auto& p) { return p.pictures > 0; });
  for (auto p = read.paragraphs.begin(); p != codes; ++p)
    if (!Trimmed(p->text).empty()) word.headerEnd = Trimmed(p->text);
  for (auto p = codes; p != read.paragraphs.end(); ++p) {
    const std::string& text = p->text;
    const size_t tab = text.find('\t');
    if (tab != std::string::npos)
      word.rowLabels.push_back(Trimmed(text.substr(0, tab)));
    else if (!text.empty() && text[0] != ' ')
      word.headings.push_back(text);
  }
  return word;
}

// A printed line: the words of one column of a page at one height. A row
// has a gap between its label and its value.
struct PrintedLine {
  int page = 0, column = 0;
  double xMm = 0, yMm = 0;
  std::string text;  // the words before any gap
  bool row = false;
};

std::vector<PrintedLine> PrintedLines(std::vector<testing::PdfWord> words) {
  constexpr double kSameLineMm = 1.0, kGapMm = 4.0;
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.page, a.yMm, a.xMm) < std::tuple(b.page, b.yMm, b.xMm);
  });
  std::vector<std::vector<testing::PdfWord>> heights;
  for (const testing::PdfWord& w : words) {
    if (heights.empty() || heights.back()[0].page != w.page ||
        w.yMm - heights.back()[0].yMm >= kSameLineMm)
      heights.emplace_back();
    heights.back().push_back(w);
  }
  // Words apart by a gap are separate pieces; a piece belongs to the column
  // it starts in (the centred footer to the first).
  std::vector<PrintedLine> lines;
  for (auto& h : heights) {
    std::sort(h.begin(), h.end(), [](const auto& a, const auto& b) { return a.xMm < b.xMm; });
    std::optional<PrintedLine> line[2];
    int current = 0;  // the column of the piece the last word went to
    for (size_t i = 0; i < h.size(); ++i) {
      const bool joins = i > 0 && h[i].xMm - h[i - 1].xMaxMm <= kGapMm;
      if (!joins) current = h[i].xMm < h[i].pageWidthMm / 2 ? 0 : 1;
      std::optional<PrintedLine>& mine = line[current];
      if (joins) {
        if (!mine->row) mine->text += " " + h[i].text;
      } else if (mine) {
        mine->row = true;
      } else {
        mine = PrintedLine{h[i].page, current, h[i].xMm, h[i].yMm, h[i].text};
      }
    }
    for (const auto& l : line)
      if (l) lines.push_back(*l);
  }
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.page, a.column, a.yMm) < std::tuple(b.page, b.column, b.yMm);
  });
  return lines;
}

// The printed headings, told from rows as the Word document tells them:
// a line at its column's margin without a gap. Each page repeats the
// header (down to the Word header's last line in the first column). A row
// whose label wraps starts at the margin and goes on at the margin below;
// those lines are a Word row label's, not headings. A heading the column
// wraps is joined again.
std::vector<std::string> PrintedHeadings(const std::vector<PrintedLine>& all,
                                         const WordText& word) {
  std::map<int, double> headerEnd;  // by page
  for (const PrintedLine& l : all)
    if (l.column == 0 && l.text == word.headerEnd && !headerEnd.count(l.page))
      headerEnd[l.page] = l.yMm;
  std::vector<PrintedLine> lines;
  std::map<std::pair<int, int>, double> margin;
  for (const PrintedLine& l : all) {
    if (!headerEnd.count(l.page)) {
      ADD_FAILURE() << "page " << l.page << " has no header";
      return {};
    }
    if (l.column == 0 && l.yMm <= headerEnd[l.page]) continue;
    lines.push_back(l);
    const auto key = std::pair(l.page, l.column);
    margin[key] = margin.count(key) ? std::min(margin[key], l.xMm) : l.xMm;
  }
  constexpr double kAtMarginMm = 0.5, kIndentMm = 10.0;
  const auto isHeading = [&](const std::string& text) {
    return std::find(word.headings.begin(), word.headings.end(), text) != word.headings.end();
  };
  const auto beginsHeading = [&](const std::string& text) {
    return std::any_of(word.headings.begin(), word.headings.end(),
                       [&](const std::string& h) { return h.rfind(text + " ", 0) == 0; });
  };
  std::vector<std::string> headings;
  std::string pending;
  bool inWrappedRow = false;
  for (const PrintedLine& l : lines) {
    const double edge = margin[std::pair(l.page, l.column)];
    const bool atMargin = l.xMm <= edge + kAtMarginMm;
    if (l.row) {
      inWrappedRow = atMargin;
      continue;
    }
    if (!atMargin) {
      if (l.xMm < edge + kIndentMm) inWrappedRow = false;  // a row without a value
      continue;                                            // a value's further line
    }
    if (inWrappedRow && pending.empty() && Holds(word.rowLabels, l.text)) continue;
    inWrappedRow = false;
    const std::string text = pending.empty() ? l.text : pending + " " + l.text;
    pending.clear();
    if (!isHeading(text) && beginsHeading(text))
      pending = text;
    else
      headings.push_back(text);
  }
  if (!pending.empty()) headings.push_back(pending);
  return headings;
}

struct DocumentCase {
  const char* name;
  const char* model;
  PageId item;  // the interface item chosen; None keeps the model's own
  bool charger;
};

const DocumentCase kCases[] = {
    {"ThroughTheChargersUsbKeyboard", "NVB41BC07", PageId::Keyboard, true},
    {"ThroughTheChargersSerialLink", "NVB41BC07", PageId::Serial, true},
    {"BluetoothKeyboardWithTheCharger", "NVB41BC07", PageId::BluetoothKeyboard, false},
    {"BluetoothWithoutACharger", "NVB45B07", PageId::None, false},
    {"SerialReader", "NVR41R08", PageId::None, false},
};

void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }

class SettingDocuments : public ::testing::TestWithParam<DocumentCase> {
 protected:
  // Large cells, so that pages rasterised at 150 dpi (six dots a cell)
  // decode; the codes' bytes are what is compared.
  static constexpr int kLargeCells = 2, kDotsPerInch = 150;

  SettingDocuments() {
    fs::create_directories(dir);
    rig.env.runPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      printer.setResolution(300);
      return true;
    };
    rig.env.runSettingInfo = [](CSettingInfo& dialog) {
      dialog.VersionEdit()->setText("1.00");
      dialog.CommentEdit()->setPlainText("sections");
      dialog.CellSizeList()->setCurrentIndex(kLargeCells);
      dialog.OnOK();
      return dialog.result() == QDialog::Accepted;
    };
    rig.env.openDocument = [](const std::string&) {};
  }

  std::vector<std::string> Sorted(std::vector<std::string> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  // Prints and keeps the PDF's lines and codes; their headings are told
  // once the Word document's rows are known.
  struct Printout {
    std::vector<PrintedLine> lines;
    std::vector<std::string> codes;
  };
  Printout Print() {
    fs::remove(pdf);
    EXPECT_TRUE(rig.window->RunCommand(kPrintCommand));
    return {PrintedLines(testing::PdfWords(pdf)), Sorted(testing::PdfSymbols(pdf, kDotsPerInch))};
  }
  Document Printed(const Printout& p, const WordText& word) {
    return {PrintedHeadings(p.lines, word), p.codes};
  }

  WindowRig rig;
  fs::path dir = fs::path(rig.folder.DataFolder()) / "documents";
  fs::path pdf = dir / "document.pdf";
  fs::path docx = dir / "document.docx";
};

// Print before and after the Word document: the three hold the same
// headings and codes, and the charger's section exactly where the host
// reaches the reader through it.
TEST_P(SettingDocuments, PrintAndWordHoldTheSameSections) {
  const DocumentCase& c = GetParam();
  ASSERT_FALSE(rig.Start(c.model).has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  // Chosen through its tree item (through the charger the item shows the
  // charger's own page).
  if (c.item != PageId::None) {
    w.SelectTreeItem(w.FindPageTreeItem(c.item));
    ASSERT_EQ(w.CurrentPageIndex(), w.Pages().Number(c.item));
  }
  ASSERT_EQ(w.CurrentSettings().Head.viaCradle != 0, c.charger);

  const Printout before = Print();
  rig.chosenFiles = {docx.string()};
  ASSERT_TRUE(w.RunCommand(kWordCommand));
  const testing::DocxRead read = testing::ReadDocx(docx, dir / "media");
  ASSERT_TRUE(read.ok);
  const WordText word = ReadWordText(read);
  const Document written{word.headings,
                         Sorted(testing::PictureSymbols({testing::TilePictures(read.media, dir)}))};
  const Printout after = Print();

  // The report's categories and the parameter codes were found at all.
  EXPECT_GE(written.headings.size(), 10u) << ::testing::PrintToString(written);
  EXPECT_TRUE(Holds(written.codes, "%%SETPARA")) << ::testing::PrintToString(written);
  EXPECT_EQ(Holds(written.headings, kChargerHeading), c.charger);
  EXPECT_EQ(Holds(written.codes, kChargerMenuCode), c.charger);
  EXPECT_EQ(Printed(before, word), written) << "printed";
  EXPECT_EQ(Printed(after, word), written) << "printed after the Word document";
}

INSTANTIATE_TEST_SUITE_P(SampleModels, SettingDocuments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnel
