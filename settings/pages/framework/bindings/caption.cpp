/*
 * Sets captions that depend on the link type or on the current record. Both bindings do their work
 * in Texts(), so a caption changes only when the page runs that operation again.
 */
#include "settings/pages/framework/bindings/caption.h"

#include "platform/string_table.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class LinkCaptionBinding : public Binding {
 public:
  LinkCaptionBinding(int id, std::array<int, 3> ids) : id_(id), ids_(ids) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override {
    std::vector<int> out;
    // Id 0 stands for an empty caption, not a string, so it is left out.
    for (int t : ids_)
      if (t) out.push_back(t);
    return out;
  }
  void Texts(int linkType, PageContext& ctx) const override {
    // A link type outside 0 to 2 is treated like text id 0: with -1 or 3 the array is not read and
    // the caption becomes empty.
    const int textId = linkType >= 0 && linkType <= 2 ? ids_[linkType] : 0;
    ctx.controls.SetText(id_, textId ? LoadResString(textId) : std::string());
  }

 private:
  int id_;
  std::array<int, 3> ids_;
};

class ArgsCaptionBinding : public Binding {
 public:
  ArgsCaptionBinding(int id, int textId, CaptionArgs args)
      : id_(id), textId_(textId), args_(std::move(args)) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return {textId_}; }
  void Texts(int, PageContext& ctx) const override {
    std::string out = LoadResString(textId_);
    std::vector<std::string> args = args_(ctx.host.CurrentSettings());
    // One argument at a time keeps the argument list open-ended.
    for (const std::string& a : args) {
      const size_t at = out.find_first_of('%');
      // Arguments left over once no '%' remains are dropped.
      if (at == std::string::npos) break;
      // Text before the first '%' is kept as it is; only the rest is formatted.
      out = out.substr(0, at) + plat::FormatMessageText(out.substr(at), {a});
    }
    ctx.controls.SetText(id_, out);
  }

 private:
  int id_, textId_;
  CaptionArgs args_;
};

}  // namespace

BindingPtr LinkCaption(int id, std::array<int, 3> textIdByLink) {
  return std::make_shared<LinkCaptionBinding>(id, textIdByLink);
}

BindingPtr Caption(int id, int textId, CaptionArgs args) {
  return std::make_shared<ArgsCaptionBinding>(id, textId, std::move(args));
}

}  // namespace tarnel
