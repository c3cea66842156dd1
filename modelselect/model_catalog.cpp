/*
 * Turns the flat list of model rows into what the dialog offers: distinct products, their series,
 * the interfaces of each series and the tile positions. Index() fills the lookup tables in one
 * pass when a catalog is built; the version and row queries scan the rows again. A series is known
 * by its position in series_, and seriesBits_ runs parallel to it.
 */
#include "modelselect/model_catalog.h"

namespace msel {
namespace {

// Series whose RS-232C tile reads "SERIAL".
constexpr std::string_view kSerialLabelSeries[] = {"PY6x"};

}  // namespace

std::string SeriesNameOf(std::string_view productName) {
  std::string_view first3 = productName.substr(0, 3);
  // Without a dash, find gives npos and the whole name is compared: "ABC" stays "ABC", while
  // "ABCD" becomes "ABCx".
  std::string_view beforeDash = productName.substr(0, productName.find('-'));
  std::string series(first3);
  if (beforeDash != first3) series += 'x';
  return series;
}

Interface InterfaceOfKind(std::string_view kind) {
  if (kind == "R") return kRs232c;
  if (kind == "U") return kUsb;
  if (kind == "B") return kBluetooth;
  return kNoInterface;
}

const char* SerialTileLabel(std::string_view series) {
  for (std::string_view s : kSerialLabelSeries)
    if (series.find(s) != std::string_view::npos) return "SERIAL";
  return "RS-232C";
}

Interface ChooseInterface(int bits, Interface previous) {
  // kNoInterface is -1, so it must be ruled out before previous serves as an index. With bits 6
  // (USB and Bluetooth), a previous RS-232C fails the test and the loop picks USB.
  if (previous != kNoInterface && (bits & kInterfaceBit[previous])) return previous;
  for (Interface i : {kRs232c, kUsb, kBluetooth})
    if (bits & kInterfaceBit[i]) return i;
  // With no bit set, the previous choice is kept although the series does not offer it.
  return previous;
}

TilePlace SeriesTilePlace(int index) {
  TilePlace p{1, 50, 40};
  // Walks tile by tile from the first place. Tile 5 is at x 650; tile 6 would be at 770, so it
  // wraps to (50, 170); tile 12 opens page 2 at (50, 40).
  for (int i = 1; i <= index; ++i) {
    if (i % kTilesPerPage == 0) {
      p = {p.page + 1, 50, 40};
      continue;
    }
    p.x += 120;
    if (p.x > 769) p = {p.page, 50, p.y + 130};
  }
  return p;
}

ModelCatalog::ModelCatalog(std::vector<MTYPE_DATA> rows) : owned_(std::move(rows)) {
  // The view must be taken from owned_, since the parameter is empty after the move.
  rows_ = owned_;
  Index();
}

ModelCatalog ModelCatalog::Over(std::span<const MTYPE_DATA> rows) {
  ModelCatalog catalog;
  catalog.rows_ = rows;
  catalog.Index();
  return catalog;
}

void ModelCatalog::Index() {
  for (const MTYPE_DATA& row : rows_) {
    std::string product = launch::Str(row.productName);
    if (productSeries_.count(product)) continue;  // later rows of a product change nothing
    products_.push_back(product);
    std::string series = SeriesNameOf(product);
    int index = 0;
    while (index < static_cast<int>(series_.size()) && series_[index] != series) ++index;
    if (index == static_cast<int>(series_.size())) {
      series_.push_back(series);
      seriesBits_.push_back(0);
    }
    productSeries_[product] = index;
    Interface iface = InterfaceOfKind(launch::Text(row.interfaceKind));
    productInterface_[product] = iface;
    // A series collects the bits of its products: one "R" and one "B" product give 1 | 4 = 5. A
    // product with an unknown letter is still listed but adds no bit.
    if (iface != kNoInterface) seriesBits_[index] |= kInterfaceBit[iface];
  }
}

int ModelCatalog::SeriesIndexOfProduct(const std::string& product) const {
  auto it = productSeries_.find(product);
  return it == productSeries_.end() ? -1 : it->second;
}

Interface ModelCatalog::InterfaceOfProduct(const std::string& product) const {
  auto it = productInterface_.find(product);
  return it == productInterface_.end() ? kNoInterface : it->second;
}

int ModelCatalog::InterfaceBits(int seriesIndex) const {
  return seriesIndex >= 0 && seriesIndex < static_cast<int>(seriesBits_.size())
             ? seriesBits_[seriesIndex]
             : 0;
}

int ModelCatalog::PageCount() const {
  return series_.empty() ? 1 : PageOfSeries(static_cast<int>(series_.size()) - 1);
}

std::vector<std::string> ModelCatalog::ProductsOf(int seriesIndex, Interface iface) const {
  std::vector<std::string> out;
  // Products without a known interface are left out even when iface is kNoInterface, which they
  // would otherwise match.
  for (const std::string& p : products_)
    if (SeriesIndexOfProduct(p) == seriesIndex && InterfaceOfProduct(p) == iface &&
        iface != kNoInterface)
      out.push_back(p);
  return out;
}

std::vector<std::string> ModelCatalog::VersionsOf(const std::string& product) const {
  std::vector<std::string> out;
  for (const MTYPE_DATA& row : rows_) {
    if (launch::Text(row.productName) != product) continue;
    std::string v(launch::VersionOf(row));
    bool seen = false;
    for (const auto& o : out) seen = seen || o == v;
    if (!seen) out.push_back(v);
  }
  return out;
}

const MTYPE_DATA* ModelCatalog::FindRow(const std::string& product,
                                        std::string_view version) const {
  // The pointer returned points into the rows themselves, so it is good only as long as they are.
  for (const MTYPE_DATA& row : rows_)
    if (launch::Text(row.productName) == product && launch::VersionOf(row) == version) return &row;
  return nullptr;
}

const MTYPE_DATA* ModelCatalog::LastRowOf(const std::string& product) const {
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it)
    if (launch::Text(it->productName) == product) return &*it;
  return nullptr;
}

}  // namespace msel
