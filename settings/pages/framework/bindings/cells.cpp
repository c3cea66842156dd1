/*
 * Shows a character-cell string as text while keeping the cells themselves beside the control.
 * Load() fills that copy and Store() writes it back, so nothing is parsed from the box.
 */
#include "settings/pages/framework/bindings/cells.h"

#include <algorithm>
#include <cstring>

namespace tarnel {
namespace {

std::string CellsText(const std::vector<CHAR_CELL>& cells) {
  std::string out;
  for (const CHAR_CELL& c : cells) {
    if (c.code == kCellEnd) break;
    if (c.code == kCellEmpty) continue;
    // The length is bounded because a text may fill its array without a terminating null.
    out.append(c.text, strnlen(c.text, sizeof c.text));
  }
  return out;
}

class CellsBinding : public Binding {
 public:
  CellsBinding(int id, CellsRef cells) : id_(id), cells_(cells) {}
  std::vector<int> Controls() const override { return {id_}; }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The accessor wants a non-const record; the cells are only read here.
    const CHAR_CELL* src = cells_.cells(const_cast<SETTINGS&>(s));
    std::vector<CHAR_CELL> kept(src, src + cells_.count);
    ctx.controls.SetText(id_, CellsText(kept));
    ctx.controls.Kept(id_) = std::move(kept);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // Without kept cells the cast gives null and the record stays unchanged.
    if (auto* kept = std::any_cast<std::vector<CHAR_CELL>>(&ctx.controls.Kept(id_)))
      std::copy(kept->begin(), kept->end(), cells_.cells(s));
  }

 private:
  int id_;
  CellsRef cells_;
};

}  // namespace

BindingPtr CellsBox(int id, CellsRef cells) { return std::make_shared<CellsBinding>(id, cells); }

}  // namespace tarnel
