// The shipped pictures: every series of the sample model list and every
// interface has its tile picture, every picture family A's model rules name is
// there, and every rendered file has the size its place draws it at, in both
// palettes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/pictures/library_pictures.h"
#include "launch_data/model_list.h"
#include "modelselect/model_catalog.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A drawing on white: enough drawn pixels to be seen, enough white around it
// to show the tile through, and white at the corners.
void ExpectDrawingOnWhite(const QImage& image, const std::string& what) {
  ASSERT_FALSE(image.isNull()) << what;
  int white = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
  const int all = image.width() * image.height();
  EXPECT_GT(all - white, all / 10) << what << ": too little drawn";
  EXPECT_GT(white, all / 5) << what << ": no room for the tile to show through";
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << what;
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255)) << what;
}

struct ListedPicture {
  std::string kind, source, output;
  int width = 0, height = 0;
};

std::vector<ListedPicture> PictureList() {
  std::ifstream in(Env("QUORELL_SOURCE_DIR") + "/data/pictures/pictures.txt");
  std::vector<ListedPicture> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ListedPicture p;
    if (fields >> p.kind >> p.source >> p.output >> p.width >> p.height) out.push_back(p);
  }
  return out;
}

QString Resource(const std::string& output, pictures::Palette palette) {
  return QString(palette == pictures::Palette::Light ? ":/pictures/light/"
                                                     : ":/pictures/contrast/") +
         QString::fromStdString(output);
}

TEST(ShippedPictures, EverySeriesOfTheSampleListHasItsTilePicture) {
  std::vector<MTYPE_DATA> rows;
  const std::string bin = Env("QUORELL_BIN_DIR");
  ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(bin), rows));
  const msel::ModelCatalog catalog(std::move(rows));
  ASSERT_GE(catalog.Series().size(), 13u) << "the sample list spans two pages";
  for (std::string series : catalog.Series()) {
    std::erase(series, '/');
    const QImage picture(QString::fromStdString(bin + "/img/" + series + ".bmp"));
    ASSERT_FALSE(picture.isNull()) << series << " has no picture";
    // Drawn 5 pixels short of its 100 x 100 tile.
    EXPECT_EQ(picture.size(), QSize(95, 95)) << series;
    ExpectDrawingOnWhite(picture, series);
  }
  for (const char* iface : {"RS232C", "USB", "BLUETOOTH"}) {
    const QImage picture(QString::fromStdString(bin + "/img/" + iface + ".bmp"));
    EXPECT_EQ(picture.size(), QSize(50, 50)) << iface;
    ExpectDrawingOnWhite(picture, iface);
  }
}

TEST(ShippedPictures, EveryListedPictureIsRenderedAtItsSizeInEachPalette) {
  const std::vector<ListedPicture> list = PictureList();
  ASSERT_GT(list.size(), 40u);
  for (const ListedPicture& p : list) {
    const QSize size(p.width, p.height);
    if (p.kind == "tile") {
      const QImage image(QString::fromStdString(Env("QUORELL_BIN_DIR") + "/" + p.output));
      EXPECT_EQ(image.size(), size) << p.output;
      continue;
    }
    ASSERT_EQ(p.kind, "library") << p.output;
    const QImage light(Resource(p.output, pictures::Palette::Light));
    const QImage contrast(Resource(p.output, pictures::Palette::HighContrast));
    EXPECT_EQ(light.size(), size) << p.output;
    EXPECT_EQ(contrast.size(), size) << p.output;
    EXPECT_TRUE(light.hasAlphaChannel()) << p.output;
    EXPECT_NE(light, contrast) << p.output << ": the high-contrast form is the light one";
  }
}

// Each case of the rule, in its order: the number it answers is a 16 x 16
// bitmap (category picture) or an icon of 16 and 32 pixels (window icon) of
// family A's library, in both palettes.
TEST(ShippedPictures, EveryFamilyAPictureRuleFindsItsPicture) {
  const tarnel::ModelRules& rules = tarnel::FamilyAModelRules();
  int categoryCases = 0, iconCases = 0;
  for (const tarnel::NamedRule& rule : rules.named) {
    const bool category = rule.name == tarnel::a_rule::kCategoryPicture;
    const bool icon = rule.name == tarnel::a_rule::kWindowIcon;
    if (!category && !icon) continue;
    for (const tarnel::PrefixCase& c : rule.cases) {
      const int id = std::atoi(std::string(c.answer).c_str());
      ASSERT_GT(id, 0) << rule.name << " " << c.prefix;
      // The rule as the window asks it, on the prefix itself.
      EXPECT_EQ(rules.Answer(rule.name, c.prefix), c.answer) << c.prefix << " is shadowed";
      for (auto palette : {pictures::Palette::Light, pictures::Palette::HighContrast}) {
        if (category) {
          const QImage picture(pictures::BitmapPath("TarnelA", id, palette));
          EXPECT_EQ(picture.size(), QSize(16, 16)) << c.prefix << " bitmap " << id;
        } else {
          for (int size : {16, 32})
            EXPECT_EQ(QImage(pictures::IconPath("TarnelA", id, size, palette)).size(),
                      QSize(size, size))
                << c.prefix << " icon " << id;
          EXPECT_FALSE(pictures::LibraryIcon("TarnelA", id, palette).isNull()) << id;
        }
      }
    }
    (category ? categoryCases : iconCases) += static_cast<int>(rule.cases.size());
  }
  EXPECT_EQ(categoryCases, 8);
  EXPECT_EQ(iconCases, 7);
}

TEST(ShippedPictures, UnknownNumbersFindNothing) {
  EXPECT_TRUE(pictures::LibraryBitmap("TarnelA", 999, pictures::Palette::Light).isNull());
  EXPECT_TRUE(pictures::LibraryBitmap("TarnelX", 168, pictures::Palette::Light).isNull());
  EXPECT_TRUE(pictures::LibraryIcon("TarnelD", 130, pictures::Palette::Light).isNull());
  EXPECT_TRUE(pictures::SheetPicture(1, QSize(10, 10), pictures::Palette::Light).isNull());
}

TEST(ShippedPictures, SheetPicturesScaleToTheirControlInProportion) {
  struct Case {
    int id;
    QSize control, shown;
  } const cases[] = {
      {206, {84, 66}, {84, 66}},   // the control's own proportion
      {195, {112, 66}, {84, 66}},  // wider: kept in proportion
      {207, {21, 24}, {21, 24}},   // the arrow
  };
  for (const Case& c : cases)
    EXPECT_EQ(pictures::SheetPicture(c.id, c.control, pictures::Palette::Light).size(), c.shown)
        << c.id;
}

}  // namespace
