/*
 * Picks a control's caption from a list of product rules when the page sets its texts. List order
 * is the priority: if two rules answer for the series, the earlier one's text is shown.
 */
#include "settings/pages/framework/bindings/rule_caption.h"

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/page_model.h"

namespace tarnel {
namespace {

class RuleCaptionBinding : public Binding {
 public:
  RuleCaptionBinding(int id, std::vector<std::pair<std::string_view, int>> texts)
      : id_(id), texts_(std::move(texts)) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override {
    std::vector<int> ids;
    // Every candidate text is reported, as the model decides later which one is shown.
    for (const auto& [rule, textId] : texts_) ids.push_back(textId);
    return ids;
  }
  void Texts(int, PageContext& ctx) const override {
    const PageModel m = ctx.host.Model();
    // Without rules no lookup is possible, so the caption stays.
    if (!m.rules) return;
    for (const auto& [rule, textId] : texts_)
      if (m.rules->In(rule, m.Series())) return ctx.controls.SetText(id_, LoadResString(textId));
  }

 private:
  int id_;
  std::vector<std::pair<std::string_view, int>> texts_;
};

}  // namespace

BindingPtr RuleCaption(int id, std::vector<std::pair<std::string_view, int>> textByRule) {
  return std::make_shared<RuleCaptionBinding>(id, std::move(textByRule));
}

}  // namespace tarnel
