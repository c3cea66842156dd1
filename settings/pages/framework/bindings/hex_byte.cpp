/*
 * Edits one byte as short hexadecimal text and checks it at every change. The control's kept slot
 * holds the last accepted text: Load fills it, Changed updates it or restores the box from it, and
 * Store uses it to tell whether the box has ever been filled.
 */
#include "settings/pages/framework/bindings/hex_byte.h"

#include <cstdio>
#include <string>

namespace tarnel {
namespace {

// True for empty text as well, so the user can clear the box before typing a new value.
bool IsHex(const std::string& text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

class HexByteBinding : public Binding {
 public:
  HexByteBinding(int id, FieldRef field) : id_(id), field_(field) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Build(PageControls& c) const override { c.AcceptHexDigits(id_); }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(field_.get(s)) & 0xFFu);
    ctx.controls.SetText(id_, buf);
    // Stored as a std::string because Changed asks the slot for exactly that type.
    ctx.controls.Kept(id_) = std::string(buf);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // An empty slot means that nothing was loaded or accepted yet, so the record keeps its byte.
    if (!ctx.controls.Kept(id_).has_value()) return;
    const std::string text = ctx.controls.Text(id_);
    // The test comes first because stoul throws on text without digits. Only the first two
    // characters count: "1ff" stores 0x1f, that is 31.
    field_.set(s, text.empty() || !IsHex(text)
                      ? 0
                      : static_cast<int>(std::stoul(text.substr(0, 2), nullptr, 16)));
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != id_) return;
    const std::string text = ctx.controls.Text(id_);
    std::any& kept = ctx.controls.Kept(id_);
    if (IsHex(text)) {
      kept = text;
      return;
    }
    const std::string* last = std::any_cast<std::string>(&kept);
    ctx.controls.SetText(id_, last ? *last : std::string());  // the caret goes to the end
  }
  // 77 is odd, so 256 successive shifts give 256 different bytes: 0 gives 10, 1 gives 87, 4 gives
  // 318 & 0xFF = 62.
  void Sample(SETTINGS& s, int shift) const override { field_.set(s, (shift * 77 + 10) & 0xFF); }

 private:
  int id_;
  FieldRef field_;
};

}  // namespace

BindingPtr HexByteBox(int id, FieldRef field) {
  return std::make_shared<HexByteBinding>(id, field);
}

}  // namespace tarnel
