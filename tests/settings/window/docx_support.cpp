/*
 * Checks documents through outside programs and takes their printed output as the result. ReadDocx
 * runs a Python script that prints one TAB-separated record per line and fills a DocxRead from the
 * records; DecodeTiled has TilePictures paint the pictures into one image and passes it to
 * zbarimg. Both start their program through Run, which returns no exit status, so ReadDocx judges
 * success by whether a PAGE record arrived.
 */
#include "tests/settings/window/docx_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <sstream>

#ifndef QUORELL_SOURCE_DIR_FALLBACK
// With this fallback the script path is relative, so the tests have to run from the source root.
#define QUORELL_SOURCE_DIR_FALLBACK "."
#endif

namespace tarnel::testing {
namespace {

// Returns what the command wrote to standard output, or empty text if it could not be started.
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

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // getline yields nothing after a closing TAB, so the empty last field is added here: "P", TAB
  // gives two fields, not one.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

std::string Untab(std::string text) {
  // A real TAB would split the field, so paragraph text carries a backslash and a "t" instead. The
  // search resumes just after each TAB put in.
  for (size_t at = text.find("\\t"); at != std::string::npos; at = text.find("\\t", at + 1))
    text.replace(at, 2, "\t");
  return text;
}

// Skips five characters, so "image12.png" gives 12. A name without digits there makes stoi throw.
int Number(const std::filesystem::path& p) {
  const std::string stem = p.stem().string();  // imageN
  return std::stoi(stem.substr(5));
}

}  // namespace

DocxRead ReadDocx(const std::filesystem::path& docx, const std::filesystem::path& mediaDir) {
  std::filesystem::create_directories(mediaDir);
  const char* python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string script =
      std::string(QUORELL_SOURCE_DIR_FALLBACK) + "/tests/settings/window/read_docx.py";
  // Error output joins the records; a line with no known first field is skipped below.
  const std::string out = Run(std::string(python) + " '" + script + "' '" + docx.string() + "' '" +
                              mediaDir.string() + "' 2>&1");
  DocxRead read;
  std::stringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const auto f = Fields(line);
    if (f.empty()) continue;
    if (f[0] == "PAGE") {
      read.page.assign(f.begin() + 1, f.end());
      read.ok = true;
    } else if (f[0] == "GRID" && f.size() >= 3) {
      read.gridType = f[1];
      read.linePitch = f[2];
    } else if (f[0] == "P" && f.size() >= 9) {
      DocxParagraph p;
      p.pictures = std::stoi(f[1]);
      p.sizes = f[2];
      p.align = f[3];
      p.before = f[4];
      p.after = f[5];
      p.rule = f[6];
      p.line = f[7];
      p.pageBreaks = std::stoi(f[8]);
      // The text is the tenth field and may be missing, while the nine before it are required.
      p.text = f.size() > 9 ? Untab(f[9]) : "";
      read.paragraphs.push_back(p);
    } else if (f[0] == "INLINE" && f.size() >= 2) {
      read.inlineShapes = std::stoi(f[1]);
    } else if (f[0] == "MEDIA" && f.size() >= 2) {
      read.media.push_back(mediaDir / f[1]);
    }
  }
  // Sorted by number, since by name image10 would come before image2.
  std::sort(read.media.begin(), read.media.end(),
            [](const auto& a, const auto& b) { return Number(a) < Number(b); });
  if (!read.ok) ADD_FAILURE_AT(__FILE__, __LINE__);
  return read;
}

std::filesystem::path TilePictures(const std::vector<std::filesystem::path>& pictures,
                                   const std::filesystem::path& scratch) {
  std::vector<QImage> images;
  int width = 0, height = 0;
  for (const auto& p : pictures) {
    images.emplace_back(QString::fromStdString(p.string()));
    width += images.back().width() + 40;
    height = std::max(height, images.back().height());
  }
  // Each picture adds its width and a gap of 40, plus 40 at the left edge: two pictures 100 wide
  // need 320 and start at 40 and 180. The white margin keeps neighbouring codes apart.
  QImage tiled(width + 40, height + 80, QImage::Format_Grayscale8);
  tiled.fill(Qt::white);
  QPainter painter(&tiled);
  int x = 40;
  for (const QImage& image : images) {
    painter.drawImage(x, 40, image);
    x += image.width() + 40;
  }
  painter.end();
  const std::filesystem::path file = scratch / "tiled.png";
  tiled.save(QString::fromStdString(file.string()));
  return file;
}

std::string DecodeTiled(const std::vector<std::filesystem::path>& pictures,
                        const std::filesystem::path& scratch) {
  const std::filesystem::path file = TilePictures(pictures, scratch);
  // Every symbology is turned off before QR is turned on, so the order of the options matters.
  // Raw, binary output gives the codes' bytes without a type prefix.
  return Run("zbarimg -q --raw -Sdisable -Sqrcode.enable -Sbinary '" + file.string() +
             "' 2>/dev/null");
}

}  // namespace tarnel::testing
