/*
 * Keeps the page's note box in step with a group of radios. Load and Changed both reduce to a
 * position, which Show looks up in one of two text lists chosen by the flag.
 */
#include "settings/pages/framework/bindings/radio_notes.h"

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

class RadioNotesBinding : public Binding {
 public:
  explicit RadioNotesBinding(RadioNotesDecl d) : d_(std::move(d)) {}
  std::vector<int> Controls() const override {
    std::vector<int> ids = d_.ids;
    ids.push_back(ctl::kNoteBox);
    return ids;
  }
  std::vector<int> TextIds() const override {
    std::vector<int> out;
    // Gathers both lists, since the flag can switch between them at run time; zeros name no text
    // and are left out.
    for (const auto* list : {&d_.textsWhenOff, &d_.textsWhenOn})
      for (int t : *list)
        if (t) out.push_back(t);
    return out;
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // The field value itself serves as the position, so it has to match the order of ids.
    if (d_.onLoad) Show(d_.field.get(s), ctx);
  }
  void Changed(int id, PageContext& ctx) const override {
    for (size_t i = 0; i < d_.ids.size(); ++i)
      if (d_.ids[i] == id && ctx.controls.Checked(id)) Show(static_cast<int>(i), ctx);
  }

 private:
  void Show(int position, PageContext& ctx) const {
    // Read at each call, so a changed record takes effect with the next note. A position outside
    // the list empties the box.
    const bool on = d_.flag && d_.flag(ctx.host.CurrentSettings());
    const std::vector<int>& texts = on ? d_.textsWhenOn : d_.textsWhenOff;
    const int textId =
        position >= 0 && position < static_cast<int>(texts.size()) ? texts[position] : 0;
    ctx.controls.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
  }

  RadioNotesDecl d_;
};

}  // namespace

BindingPtr RadioNotes(RadioNotesDecl decl) {
  return std::make_shared<RadioNotesBinding>(std::move(decl));
}

}  // namespace tarnel
