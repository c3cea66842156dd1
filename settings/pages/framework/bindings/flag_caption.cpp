/*
 * Writes captions and notes that depend on the record, the model or a fixed suffix, and stores
 * nothing in the record. The captions are set in Texts, so they follow their source only when the
 * texts are set again; the note alone reacts to a changed control. Word and WithWord prepare the
 * texts that carry the model's sound word. TextIds names each string a binding may show, not just
 * the one on display.
 */
#include "settings/pages/framework/bindings/flag_caption.h"

#include "platform/string_table.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/page_declaration.h"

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

// Changes only the letters a to z and A to Z; other bytes stay as they are, and a form that is
// neither Upper nor Lower returns the model's word as it stands. Upper turns "Beep" into "BEEP".
std::string Word(const IPageHost& host, WordCase form) {
  std::string w(host.Model().soundWord);
  for (char& c : w) {
    if (form == WordCase::Upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (form == WordCase::Lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return w;
}

// Every "%s" of the text takes the word.
std::string WithWord(int textId, const std::string& word) {
  std::string text = LoadResString(textId);
  // The search resumes behind the inserted word, so a word that itself held "%s" could not make it
  // loop. With the word "Beep", "%s and %s" becomes "Beep and Beep".
  for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + word.size()))
    text.replace(at, 2, word);
  return text;
}

class SoundWordCaptionBinding : public Binding {
 public:
  SoundWordCaptionBinding(int id, int textId, WordCase form)
      : id_(id), textId_(textId), form_(form) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return {textId_}; }
  void Texts(int, PageContext& ctx) const override {
    ctx.controls.SetText(id_, WithWord(textId_, Word(ctx.host, form_)));
  }

 private:
  int id_, textId_;
  WordCase form_;
};

class SoundWordNoteBinding : public Binding {
 public:
  SoundWordNoteBinding(int id, int textId, WordCase form, int clear)
      : id_(id), textId_(textId), form_(form), clear_(clear) {}
  // The note box is listed beside the control because Changed writes into it.
  std::vector<int> Controls() const override { return {id_, ctl::kNoteBox}; }
  std::vector<int> TextIds() const override {
    // 0 stands for no clear text and must not be listed as a string id.
    return clear_ ? std::vector<int>{textId_, clear_} : std::vector<int>{textId_};
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != id_) return;
    // Clearing the control replaces the note as well, with the clear text or with nothing, so that
    // the note of a control no longer ticked does not stay behind.
    if (ctx.controls.Checked(id_))
      ctx.controls.SetText(ctl::kNoteBox, WithWord(textId_, Word(ctx.host, form_)));
    else
      ctx.controls.SetText(ctl::kNoteBox, clear_ ? LoadResString(clear_) : std::string());
  }

 private:
  int id_, textId_;
  WordCase form_;
  int clear_;
};

class SuffixCaptionBinding : public Binding {
 public:
  SuffixCaptionBinding(int id, int textId, std::string suffix)
      : id_(id), textId_(textId), suffix_(std::move(suffix)) {}
  std::vector<int> Controls() const override { return {id_}; }
  std::vector<int> TextIds() const override { return {textId_}; }
  void Texts(int, PageContext& ctx) const override {
    // The suffix is joined on as given, without a space and without a string id of its own.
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

// The text for off comes before the one for on, here and in the constructor. Both are plain ints,
// so swapped arguments would still compile and show the wrong caption.
BindingPtr FlagCaption(int id, AvailRef flag, int textWhenOff, int textWhenOn) {
  return std::make_shared<FlagCaptionBinding>(id, flag, textWhenOff, textWhenOn);
}

BindingPtr SoundWordCaption(int id, int textId, WordCase form) {
  return std::make_shared<SoundWordCaptionBinding>(id, textId, form);
}

BindingPtr SoundWordNote(int id, int textId, WordCase form, int textWhenClear) {
  return std::make_shared<SoundWordNoteBinding>(id, textId, form, textWhenClear);
}

}  // namespace tarnel
