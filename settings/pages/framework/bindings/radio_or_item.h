#pragma once
// What the value-or-item and zero-or-item bindings share: a fixed radio, a
// list radio and the list they choose from, whose items are there from the
// start so that a load finds the item to show. How the field maps onto
// them is the binding's own.
#include <string>
#include <utility>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/binding.h"

namespace tarnel {

class RadioOrItem : public Binding {
 public:
  RadioOrItem(int fixedRadio, int listRadio, int listId, std::vector<int> itemTextIds)
      : fixedRadio_(fixedRadio),
        listRadio_(listRadio),
        listId_(listId),
        itemTextIds_(std::move(itemTextIds)) {}
  std::vector<int> Controls() const override { return {fixedRadio_, listRadio_, listId_}; }
  std::vector<int> TextIds() const override { return itemTextIds_; }
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{fixedRadio_, listRadio_}};
  }
  void Build(PageControls& controls) const override { Fill(controls); }
  void Texts(int, PageContext& ctx) const override { Fill(ctx.controls); }

 protected:
  int Items() const { return static_cast<int>(itemTextIds_.size()); }

  int fixedRadio_, listRadio_, listId_;

 private:
  void Fill(PageControls& controls) const {
    const int current = controls.Index(listId_);
    std::vector<std::string> items;
    for (int id : itemTextIds_) items.push_back(LoadResString(id));
    controls.SetItems(listId_, items);
    controls.SetIndex(listId_, current);
  }
  std::vector<int> itemTextIds_;
};

}  // namespace tarnel
