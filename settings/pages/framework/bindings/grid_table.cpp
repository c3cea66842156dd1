/*
 * Fills a grid by calling a function supplied by the page, once when the page is built and again
 * whenever it takes its texts.
 */
#include "settings/pages/framework/bindings/grid_table.h"

namespace tarnel {
namespace {

class GridTableBinding : public Binding {
 public:
  GridTableBinding(int id, std::function<GridContents()> fill, std::vector<int> textIds)
      : id_(id), fill_(std::move(fill)), textIds_(std::move(textIds)) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return textIds_; }
  void Build(PageControls& controls) const override { controls.SetGrid(id_, fill_()); }
  void Texts(int, PageContext& ctx) const override { ctx.controls.SetGrid(id_, fill_()); }

 private:
  int id_;
  // Called repeatedly, so it must give the full contents every time and not use up what it
  // captured; an empty function would throw.
  std::function<GridContents()> fill_;
  std::vector<int> textIds_;
};

}  // namespace

BindingPtr GridTable(int id, std::function<GridContents()> fill, std::vector<int> textIds) {
  return std::make_shared<GridTableBinding>(id, std::move(fill), std::move(textIds));
}

}  // namespace tarnel
