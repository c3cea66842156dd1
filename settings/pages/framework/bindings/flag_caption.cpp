#include "settings/pages/framework/bindings/flag_caption.h"

#include "platform/string_table.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

class FlagCaptionBinding : public Binding {
 public:
  FlagCaptionBinding(int id, AvailRef flag, int off, int on)
      : id_(id), flag_(flag), off_(off), on_(on) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return {off_, on_}; }
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(id_, LoadResString(flag_(ctx.host.CurrentSettings()) ? on_ : off_));
  }

 private:
  int id_;
  AvailRef flag_;
  int off_, on_;
};

class SoundWordCaptionBinding : public Binding {
 public:
  SoundWordCaptionBinding(int id, int textId) : id_(id), textId_(textId) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return {textId_}; }
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(id_,
                         plat::FormatMessageText(LoadResString(textId_), {ctx.host.SoundWord()}));
  }

 private:
  int id_, textId_;
};

class SuffixCaptionBinding : public Binding {
 public:
  SuffixCaptionBinding(int id, int textId, std::string suffix)
      : id_(id), textId_(textId), suffix_(std::move(suffix)) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return {textId_}; }
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(id_, LoadResString(textId_) + suffix_);
  }

 private:
  int id_, textId_;
  std::string suffix_;
};

}  // namespace

BindingPtr SuffixCaption(int id, int textId, std::string suffix) {
  return std::make_shared<SuffixCaptionBinding>(id, textId, std::move(suffix));
}

BindingPtr FlagCaption(int id, AvailRef flag, int textWhenOff, int textWhenOn) {
  return std::make_shared<FlagCaptionBinding>(id, flag, textWhenOff, textWhenOn);
}

BindingPtr SoundWordCaption(int id, int textId) {
  return std::make_shared<SoundWordCaptionBinding>(id, textId);
}

}  // namespace tarnel
