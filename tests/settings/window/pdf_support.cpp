/*
 * Reads PDFs and pictures back for tests by running the pdftotext, pdfinfo, pdftoppm and zbarimg
 * command-line tools and parsing what they print. Every command goes through Run, and error output
 * is discarded, so a tool that is missing or fails shows up as an empty or zero result instead of
 * an exception. Functions that decode codes from a PDF first render its pages to pictures beside
 * it, which makes that folder need write access, and delete them after reading.
 */
#include "tests/settings/window/pdf_support.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace tarnel::testing {
namespace {

// Output is appended by byte count, not as a C string, so zero bytes in pictures and binary codes
// survive. If the pipe cannot be opened the result is empty.
std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  pclose(pipe);
  return out;
}

// The quotes keep a path with spaces as one argument in the shell that popen starts.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::string Unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
  for (const auto& [from, to] : entities)
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
      text.replace(at, std::string(from).size(), to);
  return text;
}

// What zbarimg reads from one picture: the symbols' bytes one after the
// other (binary mode adds no line feed), structured-append symbols joined.
std::string Codes(const std::string& file) {
  // The order of the options counts: all symbologies are switched off first, then QR codes alone
  // are switched on. The file argument goes in as it is, so callers quote it.
  return Run("zbarimg -q --raw -Sdisable -Sqrcode.enable -Sbinary " + file + " 2>/dev/null");
}

}  // namespace

std::string PdfText(const std::filesystem::path& pdf) {
  return Run("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null");
}

int PdfPageCount(const std::filesystem::path& pdf) {
  const std::string info = Run("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  std::smatch m;
  // A line such as "Pages:   12" gives 12; without a match, as when pdfinfo printed nothing, the
  // count is 0.
  if (std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) return std::stoi(m[1]);
  return 0;
}

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
  const std::string html = Run("pdftotext -bbox " + Quoted(pdf) + " - 2>/dev/null");
  std::vector<PdfWord> words;
  int page = 0;
  double pageWidth = 0;
  // A PDF point is 1/72 inch, so a page 595 points wide comes out at about 209.9 mm.
  constexpr double kMmPerPoint = 25.4 / 72.0;
  // One pattern matches both tags, which keeps them in document order: group 1 is set for a page
  // tag, groups 2 to 6 for a word.
  const std::regex token(
      R"re(<page width="([0-9.]+)"|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), token);
       it != std::sregex_iterator(); ++it) {
    // A page tag precedes its words, so its number and width apply to the words that follow until
    // the next page tag. Counting from 0 makes the first page 1.
    if ((*it)[1].matched) {
      ++page;
      pageWidth = std::stod((*it)[1]) * kMmPerPoint;
      continue;
    }
    words.push_back({page, std::stod((*it)[2]) * kMmPerPoint, std::stod((*it)[3]) * kMmPerPoint,
                     std::stod((*it)[4]) * kMmPerPoint, std::stod((*it)[5]) * kMmPerPoint,
                     Unescape((*it)[6]), pageWidth});
  }
  return words;
}

std::vector<std::string> PdfCodes(const std::filesystem::path& pdf, int dotsPerInch, int pages) {
  const std::filesystem::path stem = pdf.parent_path() / (pdf.stem().string() + "_page");
  // Zero or a negative count sets no range, so all pages are rendered.
  const std::string range = pages > 0 ? " -f 1 -l " + std::to_string(pages) : std::string();
  Run("pdftoppm -r " + std::to_string(dotsPerInch) + range + " -gray " + Quoted(pdf) + " " +
      Quoted(stem) + " 2>/dev/null");
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path()))
    if (entry.path().filename().string().rfind(stem.filename().string(), 0) == 0)
      pictures.push_back(entry.path());
  // Directory order is unspecified. pdftoppm pads page numbers to equal width, so sorting by name
  // gives page order.
  std::sort(pictures.begin(), pictures.end());
  std::vector<std::string> codes;
  for (const auto& page : pictures) {
    // A page without a readable code still adds an empty string, so entry 0 belongs to page 1,
    // entry 1 to page 2 and so on.
    codes.push_back(Codes(Quoted(page)));
    std::filesystem::remove(page);
  }
  return codes;
}

PageDots PdfPageDots(const std::filesystem::path& pdf, int dotsPerInch, int page) {
  const std::string n = std::to_string(page);
  // Without an output name the picture goes to standard output, and with anti-aliasing off edges
  // are not blended into in-between greys.
  const std::string pgm =
      Run("pdftoppm -r " + std::to_string(dotsPerInch) + " -f " + n + " -l " + n +
          " -singlefile -gray -aa no -aaVector no " + Quoted(pdf) + " 2>/dev/null");
  // "P5 <width> <height> <maxval>" and one whitespace, then a byte a dot.
  PageDots dots;
  std::istringstream header(pgm);
  std::string magic;
  int maxValue = 0;
  // A maximum of 255 means one byte a dot, which the size calculation relies on; any other header
  // gives an empty result.
  if (!(header >> magic >> dots.width >> dots.height >> maxValue) || magic != "P5" ||
      maxValue != 255)
    return {};
  // After the last number the stream stands on the whitespace that ends the header. For "P5 100 50
  // 255" that is position 13, so the dots start at 14 and 5014 bytes are needed in all.
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  const size_t size = static_cast<size_t>(dots.width) * dots.height;
  if (pgm.size() < start + size) return {};
  dots.grey.assign(pgm.begin() + static_cast<std::ptrdiff_t>(start),
                   pgm.begin() + static_cast<std::ptrdiff_t>(start + size));
  return dots;
}

std::string PictureCodes(const std::filesystem::path& picture) { return Codes(Quoted(picture)); }

std::vector<std::string> PictureSymbols(const std::vector<std::filesystem::path>& pictures) {
  std::vector<std::string> symbols;
  if (pictures.empty()) return symbols;
  std::string files;
  for (const auto& p : pictures) files += " " + Quoted(p);
  // XML keeps the symbols apart: text in CDATA, binary bytes in base64.
  const std::string xml =
      Run("zbarimg -q --xml -Sdisable -Sqrcode.enable" + files + " 2>/dev/null");
  const std::string open = "<data", cdata = "<![CDATA[", close = "]]></data>";
  for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at)) {
    const size_t tagEnd = xml.find('>', at);
    const size_t start = xml.find(cdata, tagEnd);
    const size_t end = xml.find(close, start);
    // One check after the three searches is enough, because a search starting at npos finds
    // nothing and returns npos again.
    if (tagEnd == std::string::npos || start == std::string::npos || end == std::string::npos)
      break;
    const std::string base64Tag = "<data format='base64'";
    const bool base64 = xml.compare(at, base64Tag.size(), base64Tag) == 0;
    std::string data = xml.substr(start + cdata.size(), end - start - cdata.size());
    if (base64) {
      const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(data));
      data.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    symbols.push_back(std::move(data));
    // Resuming behind the closing tag keeps a "<data" inside a symbol's own text from being taken
    // for the next symbol.
    at = end + close.size();
  }
  return symbols;
}

// Unlike PdfCodes this returns one flat list of symbols, with no sign of the page each came from.
// Its own file suffix keeps its pictures apart from those of PdfCodes.
std::vector<std::string> PdfSymbols(const std::filesystem::path& pdf, int dotsPerInch) {
  const std::filesystem::path stem = pdf.parent_path() / (pdf.stem().string() + "_symbols");
  Run("pdftoppm -r " + std::to_string(dotsPerInch) + " -gray " + Quoted(pdf) + " " + Quoted(stem) +
      " 2>/dev/null");
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path()))
    if (entry.path().filename().string().rfind(stem.filename().string(), 0) == 0)
      pictures.push_back(entry.path());
  std::sort(pictures.begin(), pictures.end());
  std::vector<std::string> symbols = PictureSymbols(pictures);
  for (const auto& page : pictures) std::filesystem::remove(page);
  return symbols;
}

}  // namespace tarnel::testing
