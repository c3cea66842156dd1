#include "settings/pages/interface/pin_code_box.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "settings/core/checks/field_checks.h"

namespace tarnel {
namespace {

constexpr std::size_t kPinBytes = sizeof(BluetoothValues::pinCode);
constexpr std::size_t kPinChars = kPinBytes - 1;

// What a load put into the box: the record's bytes and the text the box
// then showed, so that an untouched box stores the bytes as they were.
struct LoadedPin {
  char bytes[kPinBytes];
  std::string shown;
};

class PinCodeBinding : public Binding {
 public:
  explicit PinCodeBinding(int id) : id_(id) {}
  std::vector<int> Controls() const override { return {id_}; }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const char* pin = s.Bluetooth.pinCode;
    LoadedPin loaded{};
    std::memcpy(loaded.bytes, pin, kPinBytes);
    auto edit = ctx.controls.Edit(id_);
    edit->SetText(std::string(pin, strnlen(pin, kPinChars)));
    loaded.shown = edit->GetText();
    ctx.controls.Kept(id_) = loaded;
  }

  void Store(SETTINGS& s, PageContext& ctx) const override {
    const auto* loaded = std::any_cast<LoadedPin>(&ctx.controls.Kept(id_));
    if (!loaded) return;
    const std::string text = ctx.controls.Edit(id_)->GetText();
    char* pin = s.Bluetooth.pinCode;
    if (text == loaded->shown) {
      std::memcpy(pin, loaded->bytes, kPinBytes);
      return;
    }
    // A new PIN leaves nothing of the old one behind it.
    std::memset(pin, 0, kPinBytes);
    std::memcpy(pin, text.data(), std::min(text.size(), kPinChars));
  }

  void FocusLeft(int id, PageContext& ctx) const override {
    if (id == id_) Validate(ctx);
  }

  bool Validate(PageContext& ctx) const override {
    auto edit = ctx.controls.Edit(id_);
    if (CheckPinCodeText(ctx.Ui(), ctx.host.Profile(), *edit, ctx.host.CurrentSettings()))
      return true;
    ctx.controls.Focus(id_);
    return false;
  }

  void Sample(SETTINGS& s, int shift) const override {
    std::memset(s.Bluetooth.pinCode, 0, kPinBytes);
    const std::string pin = "Pin" + std::to_string(1000 + shift);
    std::memcpy(s.Bluetooth.pinCode, pin.data(), std::min(pin.size(), kPinChars));
  }

 private:
  int id_;
};

}  // namespace

BindingPtr PinCodeBox(int id) { return std::make_shared<PinCodeBinding>(id); }

}  // namespace tarnel
