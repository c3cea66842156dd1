#pragma once
// Reading printed documents back as a user's tools would: the text of a PDF
// (pdftotext), the words with their places, and the setting barcodes of its
// pages rasterised and decoded by zbarimg.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnel::testing {

std::string PdfText(const std::filesystem::path& pdf);
int PdfPageCount(const std::filesystem::path& pdf);

struct PdfWord {
  int page = 0;                   // from 1
  double xMm = 0, yMm = 0;        // top-left on the paper
  double xMaxMm = 0, yMaxMm = 0;  // bottom-right
  std::string text;
  double pageWidthMm = 0;
};
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

// What zbarimg reads from each page rasterised at `dotsPerInch` (as
// poppler's print filters and viewers do, smoothing included), pages in
// order: the bytes of its symbols one after the other, structured-append
// symbols joined. `pages` limits the pages read (0: all).
std::vector<std::string> PdfCodes(const std::filesystem::path& pdf, int dotsPerInch = 300,
                                  int pages = 0);
// One page (from 1) rasterised at `dotsPerInch` without smoothing: grey
// dots row by row (0 black, 255 white); empty when it could not be made.
struct PageDots {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> grey;
  bool Dark(int x, int y) const { return grey[static_cast<size_t>(y) * width + x] < 128; }
};
PageDots PdfPageDots(const std::filesystem::path& pdf, int dotsPerInch, int page);
// The same for a picture file.
std::string PictureCodes(const std::filesystem::path& picture);
// The bytes of every symbol zbarimg reports in the pictures, one entry a
// symbol, pictures in order.
std::vector<std::string> PictureSymbols(const std::vector<std::filesystem::path>& pictures);
// The symbols of every page rasterised once at `dotsPerInch`, pages in
// order.
std::vector<std::string> PdfSymbols(const std::filesystem::path& pdf, int dotsPerInch);

}  // namespace tarnel::testing
