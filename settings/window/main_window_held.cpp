// The main window's answers to which settings the model's block holds:
// asked of the record as the shown page would store it, and kept while that
// record and the model stay.
#include "settings/core/image/held_fields_probe.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/page_set.h"
#include "settings/window/main_window.h"

namespace tarnel {

HeldFieldsProbe& CPrjTarnelDlg::HeldProbe(const SETTINGS& record) {
  if (!held_) {
    std::vector<const ImageFamily*> images;
    for (const FamilyKit* kit : AllKits()) images.push_back(&kit->image);
    held_ = std::make_unique<HeldFieldsProbe>(std::move(images));
  }
  ParamImageEnv env = ImageEnv();
  env.libraryRecord = &record;
  if (modelRow_.modelLabel.empty()) env.family = nullptr;
  held_->Use(record, env);
  return *held_;
}

const SETTINGS& CPrjTarnelDlg::ShownRecord(FramePage& asking) {
  if (!shown_) shown_ = std::make_unique<SETTINGS>();
  *shown_ = current_;
  const PageDeclaration* declaration = Pages().Find(Pages().IdAt(currentIndex_));
  if (GetPage(currentIndex_) != &asking || !asking.Loaded() || !declaration ||
      declaration->storeSkipped)
    return *shown_;
  asking.StoreShown(shown_.get());
  BringFollowersIntoStep(Pages().pages, *shown_);
  return *shown_;
}

BlockHeldFields CPrjTarnelDlg::HeldFields(FramePage& page, std::span<const FieldRef> asked,
                                          std::span<const FieldChoice> choices) {
  return HeldProbe(ShownRecord(page)).Answers(asked, choices);
}

}  // namespace tarnel
