#pragma once
// Reading printed documents back as a user's tools would: the text of a PDF
// (pdftotext), the words with their places, and the setting barcodes of its
// pages rasterised at 300 dpi and decoded by zbarimg.
#include <filesystem>
#include <string>
#include <vector>

namespace tarnel::testing {

std::string PdfText(const std::filesystem::path& pdf);
int PdfPageCount(const std::filesystem::path& pdf);

struct PdfWord {
  int page = 0;             // from 1
  double xMm = 0, yMm = 0;  // top-left on the paper
  std::string text;
};
std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);

// What zbarimg reads from each page rasterised at 300 dpi, pages in order:
// the bytes of its symbols one after the other, structured-append symbols
// joined.
std::vector<std::string> PdfCodes(const std::filesystem::path& pdf);
// The same for a picture file.
std::string PictureCodes(const std::filesystem::path& picture);

}  // namespace tarnel::testing
