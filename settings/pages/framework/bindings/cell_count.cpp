/*
 * Keeps a count field in step with a character-cell string. Storing and sampling both recount from
 * the record being written, so the string's cells must already be in it.
 */
#include "settings/pages/framework/bindings/cell_count.h"

#include "settings/core/record/char_cells.h"

namespace tarnel {
namespace {

class CellCountBinding : public Binding {
 public:
  CellCountBinding(FieldRef count, CellsRef cells) : count_(count), cells_(cells) {}
  void Store(SETTINGS& s, PageContext&) const override { Count(s); }
  void Sample(SETTINGS& s, int) const override { Count(s); }

 private:
  void Count(SETTINGS& s) const { count_.set(s, CountCharCells(cells_.cells(s), cells_.count)); }
  FieldRef count_;
  CellsRef cells_;
};

}  // namespace

BindingPtr CellCount(FieldRef count, CellsRef cells) {
  return std::make_shared<CellCountBinding>(count, cells);
}

}  // namespace tarnel
