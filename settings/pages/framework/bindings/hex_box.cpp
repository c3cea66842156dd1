/*
 * Edits a whole number as fixed-width hexadecimal text. Load formats the field into the box, and
 * Store parses the box back into the field. The range is checked in Validate alone, so Store
 * relies on it for keeping the field within low..high.
 */
#include "settings/pages/framework/bindings/hex_box.h"

#include <cstdio>
#include <string>

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

constexpr int kTextHexRange = 10024;  // "Specify a value from %d to %d"

// Pads with zeros but does not cut: with 4 digits, 255 gives 00FF and 0x12345 gives 12345.
std::string Hex(int value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, static_cast<unsigned>(value));
  return buf;
}

// -1 for anything but 1..8 hexadecimal digits.
long ParseHex(const std::string& text) {
  // An empty box counts as a failed parse, not as zero.
  if (text.empty() || text.size() > 8) return -1;
  long v = 0;
  for (char c : text) {
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                   : -1;
    if (d < 0) return -1;
    // Each digit moves the earlier ones up one place: "1F" gives 1, then 1 * 16 + 15 = 31.
    v = v * 16 + d;
  }
  return v;
}

class HexBinding : public Binding {
 public:
  HexBinding(int id, FieldRef field, int digits, int low, int high)
      : id_(id), field_(field), digits_(digits), low_(low), high_(high) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<FieldRef> Fields() const override { return {field_}; }
  void Build(PageControls& c) const override { c.AcceptHexDigits(id_); }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.SetText(id_, Hex(field_.get(s), digits_));
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const long v = ParseHex(ctx.controls.Text(id_));
    // Text that does not parse leaves the field as it was.
    if (v >= 0) field_.set(s, static_cast<int>(v));
  }
  bool Validate(PageContext& ctx) const override {
    const long v = ParseHex(ctx.controls.Text(id_));
    // A failed parse gives -1, which this test also refuses as long as low is not negative.
    if (v >= low_ && v <= high_) return true;
    ctx.host.Messages().Show(
        plat::MsgKind::Warning,
        FormatResString(kTextHexRange, {Hex(low_, digits_), Hex(high_, digits_)}),
        plat::MsgButtons::Ok, kTextHexRange);
    // The default replaces the refused text after the warning, so the box holds a usable entry
    // when the focus returns to it.
    ctx.controls.SetText(id_, Hex(field_.get(ctx.host.ModelDefaults()), digits_));
    ctx.controls.Focus(id_);
    return false;
  }
  void Sample(SETTINGS& s, int shift) const override {
    // Wraps within the range: for 16..31, shift 20 gives 16 + 20 % 16 = 20.
    field_.set(s, low_ + shift % (high_ - low_ + 1));
  }

 private:
  int id_;
  FieldRef field_;
  int digits_, low_, high_;
};

}  // namespace

BindingPtr HexBox(int id, FieldRef field, int digits, int low, int high) {
  return std::make_shared<HexBinding>(id, field, digits, low, high);
}

}  // namespace tarnel
