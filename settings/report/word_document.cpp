/*
 * Builds a .docx package in memory from typed text, page breaks and PNG pictures. Runs gather in
 * current_ with the font of the moment written into each, and TypeParagraph wraps them into a
 * finished paragraph in body_. DocumentXml joins the finished paragraphs, the still open one and
 * the page setup. Package adds the fixed parts and the pictures and zips them, and Save writes the
 * result. Picture numbers link the drawing, its relationship and its media file, so these three
 * must count alike.
 */
#include "settings/report/word_document.h"

#include <cmath>
#include <cstdio>

#include "platform/files.h"
#include "settings/report/zip_package.h"

namespace tarnel {
namespace {

// Page setup: A4; top 71.25 pt, bottom, left and right 57 pt; header and
// footer 28.5 pt; 45 lines a page as a line grid. Twips are 1/20 pt.
constexpr int kPageWidth = 11906;
constexpr int kPageHeight = 16838;
constexpr int kTopMargin = 1425;
constexpr int kSideMargin = 1140;
constexpr int kHeaderDistance = 570;
constexpr int kLinesPerPage = 45;
// The text height shared among the lines: (16838 - 1425 - 1140) / 45 = 14273 / 45, cut to 317
// twips. Rounding down matters, since 45 * 317 = 14265 still fits the page and 45 * 318 would not.
constexpr int kLinePitch = (kPageHeight - kTopMargin - kSideMargin) / kLinesPerPage;
// Paragraphs: nothing before or after, lines at least 10 pt, left-aligned;
// in the order the schema gives (spacing before jc), or Word refuses the file.
constexpr const char* kParagraphProperties =
    "<w:spacing w:before=\"0\" w:beforeLines=\"0\" w:after=\"0\" w:afterLines=\"0\" "
    "w:line=\"200\" w:lineRule=\"atLeast\"/><w:jc w:val=\"left\"/>";

// Types are given by extension, with an override for the main document, which would otherwise
// count as plain XML. The png default covers every picture, however many there are.
constexpr const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

// The entry point of the package: a reader follows this relationship to find the main document.
constexpr const char* kPackageRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

// Text as XML character data: valid UTF-8 only (a stray byte becomes U+FFFD),
// no control characters, the markup characters escaped.
std::string XmlText(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the sequence length: 0xC3 >> 5 is 6, so 2 bytes, and 0xE2 >> 4 is 14, so
    // 3 bytes. A continuation byte or another unfit lead gives 0.
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Tested before the following bytes are read, so a sequence cut off by the end of the text is
    // never read past it.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      out += "\xEF\xBF\xBD";
      // Only one byte is given up, so a good character right after a broken lead survives: 0xC3
      // followed by 'A' becomes U+FFFD and then A.
      ++i;
      continue;
    }
    if (length == 1) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        default:
          // Drops TAB and line ends too. TypeText has turned those into markup before its text
          // gets here.
          if (c >= 0x20) out += static_cast<char>(c);
      }
    } else {
      out.append(text.substr(i, static_cast<size_t>(length)));
    }
    i += static_cast<size_t>(length);
  }
  return out;
}

// WordprocessingML gives font sizes in half points, so 10.5 pt becomes 21.
std::string HalfPoints(double points) {
  return std::to_string(static_cast<int>(std::lround(points * 2)));
}

}  // namespace

// Affects only what is added from now on, because earlier runs already carry their font in their
// markup.
void WordDocument::SetFont(std::string name, double points) {
  fontName_ = std::move(name);
  fontPoints_ = points;
}

// The same face and size are repeated for every script class, so mixed text does not fall back to
// another font. Used for runs and for paragraph marks.
std::string WordDocument::RunProperties() const {
  const std::string face = XmlText(fontName_);
  const std::string size = HalfPoints(fontPoints_);
  return "<w:rPr><w:rFonts w:ascii=\"" + face + "\" w:hAnsi=\"" + face + "\" w:eastAsia=\"" + face +
         "\" w:cs=\"" + face + "\"/><w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size +
         "\"/></w:rPr>";
}

void WordDocument::AddRun(const std::string& inner) {
  current_ += "<w:r>" + RunProperties() + inner + "</w:r>";
}

// Splits the text at its control characters: "A\tB\r\n" becomes a run A, a tab run, a run B and
// the end of the paragraph. Text after the last line end stays in the open paragraph, where the
// next call continues it.
void WordDocument::TypeText(std::string_view text) {
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    // Without xml:space, spaces at the start or end of a run would be lost.
    AddRun("<w:t xml:space=\"preserve\">" + XmlText(pending) + "</w:t>");
    pending.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t') {
      flush();
      AddRun("<w:tab/>");
    } else if (c == '\r' || c == '\n') {
      flush();
      TypeParagraph();
      // Skips the LF of a pair so that CR LF ends one paragraph and not two. The pair must lie
      // within one call, as nothing is remembered between calls.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      pending += c;
    }
  }
  flush();
}

// With no runs waiting this writes an empty paragraph, which callers use as a blank line. The
// paragraph mark takes the font set at this moment.
void WordDocument::TypeParagraph() {
  body_ += "<w:p><w:pPr>" + std::string(kParagraphProperties) + RunProperties() + "</w:pPr>" +
           current_ + "</w:p>";
  current_.clear();
}

// The break is a run like any other, so the paragraph stays open after it.
void WordDocument::InsertPageBreak() { AddRun("<w:br w:type=\"page\"/>"); }

void WordDocument::InsertPicture(std::string png, double widthMm, double heightMm) {
  pictures_.push_back(std::move(png));
  // Counted after the push, so the first picture is 1. Package numbers its relationships and media
  // files in the same way.
  const std::string n = std::to_string(pictures_.size());
  // Sizes are in EMU: 20 mm becomes 720000. The extent appears twice in the markup, for the frame
  // and for the picture, and both use these values.
  const std::string cx = std::to_string(std::lround(widthMm * kEmuPerMm));
  const std::string cy = std::to_string(std::lround(heightMm * kEmuPerMm));
  AddRun("<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
         cx + "\" cy=\"" + cy + "\"/><wp:docPr id=\"" + n + "\" name=\"Picture " + n +
         "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
         "</wp:cNvGraphicFramePr><a:graphic><a:graphicData "
         "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
         "<pic:cNvPr id=\"" +
         n + "\" name=\"image" + n +
         ".png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdImage" + n +
         "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
         "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
         cx + "\" cy=\"" + cy +
         "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
         "</a:graphicData></a:graphic></wp:inline></w:drawing>");
}

// Closes the open paragraph only in the output, leaving current_ alone, so typing can go on after
// a call.
std::string WordDocument::DocumentXml() const {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
      "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";
  xml += body_;
  // The open paragraph is the last one.
  xml += "<w:p><w:pPr>" + std::string(kParagraphProperties) + RunProperties() + "</w:pPr>" +
         current_ + "</w:p>";
  // The section properties must be the last element of the body.
  xml += "<w:sectPr><w:pgSz w:w=\"" + std::to_string(kPageWidth) + "\" w:h=\"" +
         std::to_string(kPageHeight) + "\"/><w:pgMar w:top=\"" + std::to_string(kTopMargin) +
         "\" w:right=\"" + std::to_string(kSideMargin) + "\" w:bottom=\"" +
         std::to_string(kSideMargin) + "\" w:left=\"" + std::to_string(kSideMargin) +
         "\" w:header=\"" + std::to_string(kHeaderDistance) + "\" w:footer=\"" +
         std::to_string(kHeaderDistance) + "\" w:gutter=\"0\"/><w:docGrid w:type=\"lines\" " +
         "w:linePitch=\"" + std::to_string(kLinePitch) + "\"/></w:sectPr></w:body></w:document>";
  return xml;
}

std::string WordDocument::Package() const {
  std::vector<std::pair<std::string, std::string>> parts;
  parts.emplace_back("[Content_Types].xml", kContentTypes);
  parts.emplace_back("_rels/.rels", kPackageRelationships);
  parts.emplace_back("word/document.xml", DocumentXml());
  std::string rels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  // Runs from 1 to give the ids that InsertPicture wrote into the drawings. The media loop below
  // runs from 0 and adds 1, arriving at the same names.
  for (size_t i = 1; i <= pictures_.size(); ++i)
    rels += "<Relationship Id=\"rIdImage" + std::to_string(i) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "image\" Target=\"media/image" +
            std::to_string(i) + ".png\"/>";
  rels += "</Relationships>";
  parts.emplace_back("word/_rels/document.xml.rels", std::move(rels));
  for (size_t i = 0; i < pictures_.size(); ++i)
    parts.emplace_back("word/media/image" + std::to_string(i + 1) + ".png", pictures_[i]);

  return ZipPackage(parts);
}

bool WordDocument::Save(const std::string& path) const {
  const std::string bytes = Package();
  // An empty package is not written, so a failed build leaves an existing file untouched.
  return !bytes.empty() && plat::WriteFileAtomically(path, bytes);
}

}  // namespace tarnel
