// Every document holds every category and row. For every sample model in
// both languages: a seeded round of changes on every page, the settings
// saved and opened again; then the Word document and the print (read back
// as a user's tools read them) and the text listing of the settings name
// the same categories and rows, and so does the listing the converter
// writes of the saved file (where it takes the model's files); all but the
// Word document (family A's places rMQR after oLV) in the same order. The
// Word document lists every item as the listing does; the
// print lists the changed ones, as the listing does when asked for those
// only. A model whose print and Word commands are greyed has its listings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/libraries/headless_converters.h"
#include "settings/report/report_files.h"
#include "settings/window/print/printed_report.h"
#include "tests/settings/window/docx_support.h"
#include "tests/settings/window/guard_answers.h"
#include "tests/settings/window/pdf_support.h"
#include "tests/settings/window/print_to_pdf.h"
#include "tests/settings/window/random_round.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"
#include "tests/support/listing_categories.h"
#include "tests/support/temp_folder.h"

namespace tarnel {
namespace {

namespace fs = std::filesystem;
using testing::SampleCase;

constexpr int kOpen = 32773, kSaveAs = 32772, kPrint = 32774, kWord = 32799;
constexpr const char* kComment = "every document";

// A listing as lines: a heading (or "Not Changed.") as its text, an item as
// its change mark and label, a TAB and its value; each side trimmed.
using Lines = std::vector<std::string>;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

// The text listing: "mark TAB label TAB value" for an item, the text alone
// for any other line.
Lines TextListing(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = testing::ListingFields(line);
    if (f.size() == 3)
      lines.push_back(Trimmed(f[0] + " " + f[1]) + "\t" + Trimmed(f[2]));
    else if (!Trimmed(line).empty())
      lines.push_back(Trimmed(line));
  }
  return lines;
}

// The Word document's paragraphs from the listing's first line to the end
// of the parameter document (the script document starts a page of its
// own): "label TAB value" for an item.
Lines WordListing(const testing::DocxRead& read, const std::string& firstLine) {
  Lines lines;
  bool started = false;
  for (const testing::DocxParagraph& p : read.paragraphs) {
    if (started && p.pageBreaks > 0) break;
    const std::vector<std::string> f = testing::ListingFields(p.text);
    const std::string line = f.size() == 2 ? Trimmed(f[0]) + "\t" + Trimmed(f[1]) : Trimmed(p.text);
    started = started || line == firstLine;
    if (started && !line.empty()) lines.push_back(line);
  }
  return lines;
}

// The two sides of a listing, every white space left out: what stands in
// the label column (headings, "Not Changed.", marks and labels) and what
// stands in the value column.
struct Sides {
  std::string labels, values;
};

std::string Solid(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

Sides SidesOf(const Lines& lines) {
  Sides sides;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = testing::ListingFields(line);
    sides.labels += Solid(f[0]);
    if (f.size() > 1) sides.values += Solid(f[1]);
  }
  return sides;
}

// The printed report read back: words of one column of a page at one
// height make a line; the page header (down to its comment line) and the
// footer are no part of it, and it starts at the listing's first line. In
// a line, the value column starts 68 mm right of the column's margin (the
// leftmost start of its lines over all pages), after a gap wider than a
// blank.
Sides PrintedSides(std::vector<testing::PdfWord> words, const std::string& firstLine) {
  constexpr double kSameLineMm = 1.0, kValueColumnMm = 68.0, kSlackMm = 0.8, kGapMm = 1.2;
  // The footer ("Page n", centred) is the lowest line of its page.
  std::map<int, double> bottom;
  for (const testing::PdfWord& w : words) bottom[w.page] = std::max(bottom[w.page], w.yMm);
  std::map<int, std::string> lowest;
  for (const testing::PdfWord& w : words)
    if (bottom[w.page] - w.yMm < kSameLineMm) lowest[w.page] += w.text + " ";
  std::erase_if(words, [&](const testing::PdfWord& w) {
    const std::string& line = lowest[w.page];
    return bottom[w.page] - w.yMm < kSameLineMm && line.rfind("Page ", 0) == 0 &&
           line.find_first_not_of("0123456789 ", 5) == std::string::npos;
  });
  const auto column = [](const testing::PdfWord& w) { return w.xMm < w.pageWidthMm / 2 ? 0 : 1; };
  std::sort(words.begin(), words.end(), [&](const auto& a, const auto& b) {
    return std::tuple(a.page, column(a), a.yMm, a.xMm) <
           std::tuple(b.page, column(b), b.yMm, b.xMm);
  });
  std::vector<std::vector<testing::PdfWord>> lines;
  for (const testing::PdfWord& w : words) {
    const testing::PdfWord* last = lines.empty() ? nullptr : &lines.back().front();
    if (!last || last->page != w.page || column(*last) != column(w) ||
        w.yMm - last->yMm >= kSameLineMm)
      lines.emplace_back();
    lines.back().push_back(w);
  }
  const auto text = [](const std::vector<testing::PdfWord>& line) {
    std::string t;
    for (const auto& w : line) t += (t.empty() ? "" : " ") + w.text;
    return t;
  };
  std::map<int, double> headerEnd;  // by page: the comment line
  for (const auto& line : lines)
    if (column(line.front()) == 0 && text(line).find(kComment) != std::string::npos &&
        !headerEnd.count(line.front().page))
      headerEnd[line.front().page] = line.front().yMm;
  std::vector<std::vector<testing::PdfWord>> report;
  bool started = false;
  for (auto& line : lines) {
    const testing::PdfWord& w = line.front();
    if (column(w) == 0 && headerEnd.count(w.page) && w.yMm <= headerEnd[w.page]) continue;
    started = started || Solid(text(line)) == Solid(firstLine);
    if (started) report.push_back(line);
  }
  // A column's rows start at one x on every page; an unchanged item's label
  // starts two blanks right of it, so a page whose column holds no heading
  // and no change mark does not show that x.
  std::map<int, double> margin;
  for (const auto& line : report) {
    const int key = column(line.front());
    margin[key] = margin.count(key) ? std::min(margin[key], line.front().xMm) : line.front().xMm;
  }
  Sides sides;
  for (const auto& line : report) {
    const double valueAt = margin[column(line.front())] + kValueColumnMm - kSlackMm;
    bool inValue = false;
    for (size_t i = 0; i < line.size(); ++i) {
      inValue = inValue ||
                (line[i].xMm >= valueAt && (i == 0 || line[i].xMm - line[i - 1].xMaxMm >= kGapMm));
      (inValue ? sides.values : sides.labels) += Solid(line[i].text);
    }
  }
  return sides;
}

// The printed side is the listing's, where a label the print cut short
// ("...") stands for any rest of it.
bool PrintedAs(const std::string& printed, const std::string& listed) {
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < printed.size(); ++i)
    if (printed.compare(i, 3, "...") == 0) {
      pieces.emplace_back();
      i += 2;
    } else {
      pieces.back() += printed[i];
    }
  if (pieces.size() == 1) return printed == listed;
  if (listed.compare(0, pieces.front().size(), pieces.front()) != 0) return false;
  size_t at = pieces.front().size();
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = listed.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  const std::string& last = pieces.back();
  return listed.size() >= at + last.size() &&
         listed.compare(listed.size() - last.size(), last.size(), last) == 0;
}

// Where two solid texts part, with a few characters around.
std::string Parting(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const size_t from = at > 40 ? at - 40 : 0;
  return "at " + std::to_string(at) + ":\n  \"" + a.substr(from, 100) + "\"\n  \"" +
         b.substr(from, 100) + "\"";
}

// The reader of the print on a page whose column holds no heading and no
// change mark: items of the first page changed, those after it not, as a
// category whose rows run over a page break.
TEST(PrintedReadBack, ValuesOfAPageOfUnchangedItemsStayInTheValueColumn) {
  const quorell_test::TempFolder folder;
  const fs::path pdf = folder.File("unchanged.pdf");
  constexpr int kSecondPageItems = 3;
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    // The first print finds the first item of the second page.
    std::optional<int> firstOnSecondPage;
    Lines listing;
    for (int print = 0; print < 2; ++print) {
      testing::PrintToPdf(pdf, english, [&](PrintedReport& out, ReportContext& context) {
        context.title = "Title";
        context.file.modelText = "PY620-R07";
        context.file.datComment = kComment;
        const int y0 = out.PrintReportHeader(context, out.Dots(5.0), out.Dots(6.0));
        out.SelectReportFont();
        const int x = out.Dots(5.0) + out.TwoBlanksWidth();
        int y = out.Line("CATEGORY", x, y0 + out.Dots(5.0), context);
        listing = {"CATEGORY"};
        const int items = firstOnSecondPage ? *firstOnSecondPage + kSecondPageItems : 1000;
        for (int i = 0; i < items; ++i) {
          const bool changed = !firstOnSecondPage || i < *firstOnSecondPage;
          const std::string label = "Item " + std::to_string(i), value = std::to_string(i);
          y = out.Item((changed ? "* " : "  ") + label, value, x, y, context);
          listing.push_back(Trimmed((changed ? "* " : "") + label) + "\t" + value);
          if (print == 0 && context.pageNumber == 2) {
            firstOnSecondPage = i;
            break;
          }
        }
        out.PrintPageFooter(context.pageNumber);
      });
      ASSERT_TRUE(firstOnSecondPage) << "a second page";
    }
    const Sides printed = PrintedSides(testing::PdfWords(pdf), listing.front());
    const Sides listed = SidesOf(listing);
    EXPECT_TRUE(printed.labels == listed.labels)
        << "the printed labels part from the listing's " << Parting(printed.labels, listed.labels);
    EXPECT_TRUE(printed.values == listed.values)
        << "the printed values part from the listing's " << Parting(printed.values, listed.values);
  }
}

class EveryDocument : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam());
    fs::create_directories(dir);
    rig.choice = SendChoice{true, true};
    rig.comment = kComment;
    rig.env.runPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      printer.setResolution(300);
      return true;
    };
    rig.env.openDocument = [](const std::string&) {};
  }
  void TearDown() override { sample_.reset(); }

  std::string Said() const { return ::testing::PrintToString(rig.Texts()); }

  // The text listing of the window's settings, with the window's switches.
  Lines WindowListing(CPrjTarnelDlg& w, bool changesOnly) {
    const ScopedLibraryTexts texts(rig.kit->stringRows);
    const ReportFileJob job{rig.kit->profile, rig.kit->report, w.OutputReportFlags(),
                            w.OutputContext().file, changesOnly ? 0 : 1};
    return TextListing(SettingsReportText(job, w.CurrentSettings(), w.ModelDefaults()));
  }

  // Whether the converters take the model's files: a parameter version
  // without ':' names no model to them.
  bool Convertible() const {
    std::vector<MTYPE_DATA> rows;
    launch::ReadModelList(launch::ModelListPath(rig.folder.Path()), rows);
    for (const MTYPE_DATA& row : rows)
      if (launch::Str(row.modelName) == GetParam().model)
        return launch::Str(row.paramVersion).find(':') != std::string::npos;
    return false;
  }

  // Every document of the window: the Word document, the print, the text
  // listings of its settings and, where the converter takes it, of its file.
  struct Documents {
    bool documents = false;  // the model prints and writes Word documents
    testing::DocxRead read;
    Lines word, listing, changes, fileListing;
    Sides printed;
  };
  std::optional<Documents> Write(CPrjTarnelDlg& w) {
    const std::string dat = (dir / "settings.dat").string(), adf = (dir / "settings.adf").string();
    rig.messages.shown.clear();
    rig.chosenFiles = {dat, adf};
    w.RunCommand(kSaveAs);
    rig.chosenFiles = {dat, adf};
    w.RunCommand(kOpen);
    rig.chosenFiles.clear();
    const std::vector<std::string> said = rig.Texts();
    if (std::count(said.begin(), said.end(), LoadResString(ids::kCompleted)) < 2) {
      ADD_FAILURE() << "Save As and Open: " << Said();
      return std::nullopt;
    }
    // The documents before the file's listing: the converter sets the
    // language as a program of its own would. A model whose print and Word
    // commands are greyed has its listings only.
    Documents d;
    d.documents = w.RunCommand(kPrint);
    if (!d.documents) {
      EXPECT_FALSE(w.RunCommand(kWord)) << "Word without print";
    } else {
      if (!fs::exists(pdf)) {
        ADD_FAILURE() << "print: " << Said();
        return std::nullopt;
      }
      rig.chosenFiles = {docx.string()};
      w.RunCommand(kWord);
      if (!(d.read = testing::ReadDocx(docx, dir / "media")).ok) {
        ADD_FAILURE() << "Word: " << Said();
        return std::nullopt;
      }
    }
    d.listing = WindowListing(w, false);
    d.changes = WindowListing(w, true);
    if (d.listing.empty()) return std::nullopt;
    const fs::path file = dir / "listing.txt";
    std::string text;
    if (Convertible() && (!ConvertSettingFileToText(*rig.kit, ConverterPlace{rig.folder.Path()},
                                                    dat, file.string()) ||
                          !plat::ReadWholeFile(file.string(), text))) {
      ADD_FAILURE() << "the listing of " << dat;
      return std::nullopt;
    }
    d.fileListing = TextListing(text);
    if (d.documents) {
      d.word = WordListing(d.read, d.listing.front());
      d.printed = PrintedSides(testing::PdfWords(pdf), d.listing.front());
    }
    return d;
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  testing::RandomRound round_{rig, GetParam().model + " (" + GetParam().language + ")"};
  fs::path dir = fs::path(rig.folder.DataFolder()) / "documents";
  fs::path pdf = dir / "settings.pdf";
  fs::path docx = dir / "settings.docx";
};

TEST_P(EveryDocument, HoldsEveryCategoryAndRow) {
  const std::optional<int> end = rig.Start(GetParam().model);
  ASSERT_FALSE(end.has_value()) << Said();
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  QApplication::setActiveWindow(&w);
  // Every page but those choosing the interface, which the documents follow.
  round_.Begin(GetParam().model + GetParam().language + "documents");
  ASSERT_TRUE(round_.ChangeEveryPage(w, [&](int page) { return testing::Chooses(w, page); }))
      << round_.Where();

  const std::optional<Documents> d = Write(w);
  ASSERT_TRUE(d.has_value());
  ASSERT_FALSE(d->listing.empty());
  if (Convertible()) {
    EXPECT_EQ(d->fileListing, d->listing) << "the listing of the saved file";
  }
  const Sides changed = SidesOf(d->changes);
  EXPECT_NE(changed.values, "") << "the round changed nothing the print lists";
  RecordProperty("documents", d->documents ? "print, Word, listing" : "listing");
  if (!d->documents) return;
  EXPECT_EQ(testing::SortedCategories(d->word), testing::SortedCategories(d->listing))
      << "the Word document";
  EXPECT_TRUE(PrintedAs(d->printed.labels, changed.labels))
      << "the printed headings and labels part from the listing's "
      << Parting(d->printed.labels, changed.labels);
  EXPECT_TRUE(d->printed.values == changed.values) << "the printed values part from the listing's "
                                                   << Parting(d->printed.values, changed.values);
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryDocument, ::testing::ValuesIn(testing::EverySampleCase()),
                         testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
