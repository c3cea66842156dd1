/*
 * Checks the rules behind the model picker, from free functions that derive a series name, an
 * interface or a tile position to a ModelCatalog built from a few in-memory rows. The catalog
 * groups rows into products and products into series, and the series index then selects
 * interfaces, products and pages.
 */
#include "modelselect/model_catalog.h"

#include <gtest/gtest.h>

namespace {

using namespace msel;

// Zero-fills the row first, so fields not set here stay empty; the default version suits cases
// where its value does not matter.
MTYPE_DATA RowOf(const char* product, const char* iface, const char* version = "ABCDE07") {
  MTYPE_DATA r{};
  launch::SetText(r.productName, product);
  launch::SetText(r.interfaceKind, iface);
  launch::SetText(r.paramVersion, version);
  r.inUse = true;
  return r;
}

// A series is the first three characters, plus "x" when a fourth exists and is not a dash:
// "PY620-R" gives "PY6x", while "ABC-Z" gives "ABC". Shorter names stay as they are.
TEST(ModelCatalog, SeriesNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"ABC12-X", "ABCx"}, {"ABC15-Y", "ABCx"}, {"ABC-Z", "ABC"}, {"ABC", "ABC"},      {"AB", "AB"},
      {"ABCD", "ABCx"},    {"AB-C", "AB-x"},    {"ABC-", "ABC"},  {"PY620-R", "PY6x"}, {"", ""},
  };
  for (auto [product, series] : cases) EXPECT_EQ(SeriesNameOf(product), series) << product;
}

// When the previous choice is not offered, the lowest set bit wins: U | B with RS-232C before
// gives USB. With no bits set, the previous choice stays.
TEST(ModelCatalog, InterfaceChoiceKeepsThePreviousWhenOffered) {
  const int R = 1, U = 2, B = 4;
  struct Case {
    int bits;
    Interface previous, expected;
  } cases[] = {
      {R | U | B, kNoInterface, kRs232c},
      {U | B, kRs232c, kUsb},
      {R | U | B, kUsb, kUsb},
      {R | B, kBluetooth, kBluetooth},
      {B, kUsb, kBluetooth},
      {U, kBluetooth, kUsb},
      {0, kUsb, kUsb},
      {R | U, kBluetooth, kRs232c},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseInterface(c.bits, c.previous), c.expected) << c.bits << " " << c.previous;
}

// A page holds two rows of six tiles, 120 apart across and 130 down. Index 18 is the seventh tile
// of page 2, so it starts the second row at 50, 170.
TEST(ModelCatalog, TilePlacesAndPages) {
  struct Case {
    int index, page, x, y;
  } cases[] = {{0, 1, 50, 40},  {5, 1, 650, 40},  {6, 1, 50, 170}, {11, 1, 650, 170},
               {12, 2, 50, 40}, {18, 2, 50, 170}, {24, 3, 50, 40}};
  for (const Case& c : cases) {
    TilePlace p = SeriesTilePlace(c.index);
    EXPECT_EQ(p.page, c.page) << c.index;
    EXPECT_EQ(p.x, c.x) << c.index;
    EXPECT_EQ(p.y, c.y) << c.index;
    EXPECT_EQ(ModelCatalog::PageOfSeries(c.index), c.page);
  }
}

TEST(ModelCatalog, ProductsSeriesInterfacesAndVersions) {
  ModelCatalog catalog({RowOf("ABC12-X", "R", "ABCDE07"), RowOf("ABC12-X", "U", "ABCDE08"),
                        RowOf("ABC15-Y", "B"), RowOf("ABC-Z", "U"), RowOf("QQQ1-A", "X"),
                        RowOf("ABC12-X", "R", "LBL :ABCDE07")});
  EXPECT_EQ(catalog.Products(),
            (std::vector<std::string>{"ABC12-X", "ABC15-Y", "ABC-Z", "QQQ1-A"}));
  EXPECT_EQ(catalog.Series(), (std::vector<std::string>{"ABCx", "ABC", "QQQx"}));
  // Only a product's first row counts for its interface.
  EXPECT_EQ(catalog.InterfaceOfProduct("ABC12-X"), kRs232c);
  // ABC12-X adds 1 from its first row and ABC15-Y adds 4; the USB row of ABC12-X comes second, so
  // 2 is absent.
  EXPECT_EQ(catalog.InterfaceBits(0), 1 | 4);
  EXPECT_EQ(catalog.InterfaceBits(2), 0) << "an unknown interface letter offers nothing";
  EXPECT_EQ(catalog.InterfaceOfProduct("QQQ1-A"), kNoInterface);
  EXPECT_EQ(catalog.ProductsOf(0, kBluetooth), std::vector<std::string>{"ABC15-Y"});
  EXPECT_TRUE(catalog.ProductsOf(2, kNoInterface).empty());
  // Versions are the last two characters, without repeats: the "LBL :ABCDE07" row adds no second
  // "07".
  EXPECT_EQ(catalog.VersionsOf("ABC12-X"), (std::vector<std::string>{"07", "08"}));
  ASSERT_TRUE(catalog.FindRow("ABC12-X", "07"));
  // Two rows end in "07"; FindRow gives the earlier one, LastRowOf the later.
  EXPECT_EQ(launch::Text(catalog.FindRow("ABC12-X", "07")->paramVersion), "ABCDE07");
  EXPECT_EQ(launch::Text(catalog.LastRowOf("ABC12-X")->paramVersion), "LBL :ABCDE07");
  EXPECT_EQ(catalog.FindRow("ABC12-X", "09"), nullptr);
  EXPECT_EQ(catalog.PageCount(), 1);
  EXPECT_STREQ(SerialTileLabel("PY6x"), "SERIAL");
  EXPECT_STREQ(SerialTileLabel("ABCx"), "RS-232C");
}

}  // namespace
