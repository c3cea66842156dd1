#pragma once
// What the model-selection dialog derives from the model list: products,
// series (by the three-character rule), interfaces and the tile pages.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launch_data/launch_records.h"

namespace msel {

enum Interface : int { kNoInterface = -1, kRs232c = 0, kUsb = 1, kBluetooth = 2 };
inline constexpr int kInterfaceBit[3] = {1, 2, 4};

inline constexpr int kFirstSeriesTile = 100;
inline constexpr int kTilesPerPage = 12;

// First three characters, plus "x" unless the name before its first "-" is
// exactly those three characters ("ABC12-X" -> "ABCx", "ABC-Z" -> "ABC").
std::string SeriesNameOf(std::string_view productName);

// Interface of a model-list interface letter ("R", "U", "B"; else none).
Interface InterfaceOfKind(std::string_view kind);

// Label of the RS-232C tile for a series ("SERIAL" for the series that name
// their port so).
const char* SerialTileLabel(std::string_view series);

// Interface chosen for a series offering `bits`: the previous one when it is
// still offered, else the first offered of RS-232C, USB, Bluetooth.
Interface ChooseInterface(int bits, Interface previous);

struct TilePlace {
  int page;  // 1-based
  int x, y;
};
// Place of series tile i (0-based): rows of six from (50, 40), 130 apart,
// twelve tiles to a page.
TilePlace SeriesTilePlace(int index);

class ModelCatalog {
 public:
  explicit ModelCatalog(std::vector<MTYPE_DATA> rows = {});
  // Over rows the caller keeps alive as long as the catalog (a long list is
  // not copied).
  static ModelCatalog Over(std::span<const MTYPE_DATA> rows);

  // Moving keeps the rows where they are; a copy would point at another's.
  ModelCatalog(ModelCatalog&&) = default;
  ModelCatalog& operator=(ModelCatalog&&) = default;
  ModelCatalog(const ModelCatalog&) = delete;
  ModelCatalog& operator=(const ModelCatalog&) = delete;

  std::span<const MTYPE_DATA> Rows() const { return rows_; }
  const std::vector<std::string>& Products() const { return products_; }
  const std::vector<std::string>& Series() const { return series_; }

  // -1 when unknown.
  int SeriesIndexOfProduct(const std::string& product) const;
  Interface InterfaceOfProduct(const std::string& product) const;
  int InterfaceBits(int seriesIndex) const;
  int PageCount() const;
  static int PageOfSeries(int seriesIndex) { return seriesIndex / kTilesPerPage + 1; }

  // Products of a series and interface, in file order.
  std::vector<std::string> ProductsOf(int seriesIndex, Interface iface) const;
  // Distinct parameter versions (last two characters) of a product, file order.
  std::vector<std::string> VersionsOf(const std::string& product) const;
  // First row of the product with that version; nullptr when none.
  const MTYPE_DATA* FindRow(const std::string& product, std::string_view version) const;
  // Last row of the product in file order; nullptr when none.
  const MTYPE_DATA* LastRowOf(const std::string& product) const;

 private:
  void Index();

  std::vector<MTYPE_DATA> owned_;
  std::span<const MTYPE_DATA> rows_;  // owned_ or the caller's
  std::vector<std::string> products_;
  std::vector<std::string> series_;
  std::vector<int> seriesBits_;
  std::map<std::string, int> productSeries_;
  std::map<std::string, Interface> productInterface_;
};

}  // namespace msel
