#include "tests/settings/window/pdf_support.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace tarnel::testing {
namespace {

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
  return Run("zbarimg -q --raw -Sdisable -Sqrcode.enable -Sbinary " + file + " 2>/dev/null");
}

}  // namespace

std::string PdfText(const std::filesystem::path& pdf) {
  return Run("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null");
}

int PdfPageCount(const std::filesystem::path& pdf) {
  const std::string info = Run("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  std::smatch m;
  if (std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) return std::stoi(m[1]);
  return 0;
}

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
  const std::string html = Run("pdftotext -bbox " + Quoted(pdf) + " - 2>/dev/null");
  std::vector<PdfWord> words;
  int page = 0;
  const std::regex token(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), token);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[0].str().rfind("<page", 0) == 0) {
      ++page;
      continue;
    }
    constexpr double kMmPerPoint = 25.4 / 72.0;
    words.push_back({page, std::stod((*it)[1]) * kMmPerPoint, std::stod((*it)[2]) * kMmPerPoint,
                     std::stod((*it)[3]) * kMmPerPoint, std::stod((*it)[4]) * kMmPerPoint,
                     Unescape((*it)[5])});
  }
  return words;
}

std::vector<std::string> PdfCodes(const std::filesystem::path& pdf, int dotsPerInch, int pages) {
  const std::filesystem::path stem = pdf.parent_path() / (pdf.stem().string() + "_page");
  const std::string range = pages > 0 ? " -f 1 -l " + std::to_string(pages) : std::string();
  Run("pdftoppm -r " + std::to_string(dotsPerInch) + range + " -gray " + Quoted(pdf) + " " +
      Quoted(stem) + " 2>/dev/null");
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path()))
    if (entry.path().filename().string().rfind(stem.filename().string(), 0) == 0)
      pictures.push_back(entry.path());
  std::sort(pictures.begin(), pictures.end());
  std::vector<std::string> codes;
  for (const auto& page : pictures) {
    codes.push_back(Codes(Quoted(page)));
    std::filesystem::remove(page);
  }
  return codes;
}

PageDots PdfPageDots(const std::filesystem::path& pdf, int dotsPerInch, int page) {
  const std::string n = std::to_string(page);
  const std::string pgm =
      Run("pdftoppm -r " + std::to_string(dotsPerInch) + " -f " + n + " -l " + n +
          " -singlefile -gray -aa no -aaVector no " + Quoted(pdf) + " 2>/dev/null");
  // "P5 <width> <height> <maxval>" and one whitespace, then a byte a dot.
  PageDots dots;
  std::istringstream header(pgm);
  std::string magic;
  int maxValue = 0;
  if (!(header >> magic >> dots.width >> dots.height >> maxValue) || magic != "P5" ||
      maxValue != 255)
    return {};
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  const size_t size = static_cast<size_t>(dots.width) * dots.height;
  if (pgm.size() < start + size) return {};
  dots.grey.assign(pgm.begin() + static_cast<std::ptrdiff_t>(start),
                   pgm.begin() + static_cast<std::ptrdiff_t>(start + size));
  return dots;
}

std::string PictureCodes(const std::filesystem::path& picture) { return Codes(Quoted(picture)); }

}  // namespace tarnel::testing
