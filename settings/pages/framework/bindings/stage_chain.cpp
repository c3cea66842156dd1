/*
 * Shows or hides each stage's controls from the live state of the on button and the kind lists, in
 * one pass from first to last.
 */
#include "settings/pages/framework/bindings/stage_chain.h"

namespace tarnel {
namespace {

class StageChainBinding : public Binding {
 public:
  StageChainBinding(int onId, std::vector<ChainStage> stages, int noneIndex)
      : on_(onId), stages_(std::move(stages)), none_(noneIndex) {}
  std::vector<int> Controls() const override {
    std::vector<int> ids{on_};
    for (const ChainStage& s : stages_) ids.insert(ids.end(), s.controls.begin(), s.controls.end());
    return ids;
  }
  void Enable(const SETTINGS&, const SETTINGS&, PageContext& ctx) const override {
    bool open = ctx.controls.Checked(on_);
    for (const ChainStage& s : stages_) {
      // A stage's own list counts from the next stage on, so choosing none does not hide that list
      // itself. Once open is false it stays false.
      for (int id : s.controls) ctx.controls.SetVisible(id, open);
      open = open && ctx.controls.Index(s.kindListId) != none_;
    }
  }

 private:
  int on_;
  std::vector<ChainStage> stages_;
  int none_;
};

}  // namespace

BindingPtr StageChain(int onId, std::vector<ChainStage> stages, int noneIndex) {
  return std::make_shared<StageChainBinding>(onId, std::move(stages), noneIndex);
}

}  // namespace tarnel
