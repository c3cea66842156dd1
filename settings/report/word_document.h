#pragma once
// A word-processor document written directly as WordprocessingML (.docx):
// typed text in runs of the current font, TAB as a tab, each CR LF a new
// paragraph, page breaks and inline pictures, on one A4 section with the
// page setup of the setting-barcode documents. No word processor is needed.
#include <string>
#include <string_view>
#include <vector>

namespace tarnel {

class WordDocument {
 public:
  static constexpr long kEmuPerMm = 36000;

  void SetFont(std::string name, double points);
  const std::string& FontName() const { return fontName_; }
  double FontSize() const { return fontPoints_; }

  // UTF-8 text; TAB becomes a tab, CR LF (or a lone CR or LF) a new paragraph.
  void TypeText(std::string_view text);
  void TypeParagraph();
  void InsertPageBreak();
  // A PNG picture shown at the given size, in line with the text.
  void InsertPicture(std::string png, double widthMm, double heightMm);

  int PictureCount() const { return static_cast<int>(pictures_.size()); }
  std::string DocumentXml() const;
  // The .docx bytes; empty when the package could not be made.
  std::string Package() const;
  // Written in one step: false (and an existing file left as it was) on failure.
  bool Save(const std::string& path) const;

 private:
  std::string RunProperties() const;
  void AddRun(const std::string& inner);

  std::string fontName_ = "Arial";
  double fontPoints_ = 10.5;
  std::string body_;                   // finished paragraphs
  std::string current_;                // runs of the open paragraph
  std::vector<std::string> pictures_;  // PNG bytes, image1.png ...
};

}  // namespace tarnel
