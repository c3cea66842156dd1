#pragma once
// A .docx read back by python-docx (read_docx.py beside this file), and its
// pictures tiled into one picture for the decoder.
#include <filesystem>
#include <string>
#include <vector>

namespace tarnel::testing {

struct DocxParagraph {
  int pictures = 0;
  std::string sizes;  // "8", "10.5", "8,16" or "-"
  std::string align, before, after, rule, line;
  int pageBreaks = 0;
  std::string text;  // TAB as a real TAB
};

struct DocxRead {
  bool ok = false;
  std::vector<std::string> page;  // width, height, top, bottom, left, right, header, footer
  std::string gridType, linePitch;
  std::vector<DocxParagraph> paragraphs;
  int inlineShapes = 0;
  std::vector<std::filesystem::path> media;  // in picture order
};

DocxRead ReadDocx(const std::filesystem::path& docx, const std::filesystem::path& mediaDir);
// The pictures laid side by side, in order, as one picture in `scratch`.
std::filesystem::path TilePictures(const std::vector<std::filesystem::path>& pictures,
                                   const std::filesystem::path& scratch);
// What zbarimg reads from the pictures laid side by side, in order.
std::string DecodeTiled(const std::vector<std::filesystem::path>& pictures,
                        const std::filesystem::path& scratch);

}  // namespace tarnel::testing
