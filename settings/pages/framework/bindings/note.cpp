/*
 * Puts explanatory texts into the page's shared note box in answer to a change, a focus move or a
 * load. Each binding watches its own event and overwrites the whole box, so the latest one to act
 * decides what the user reads. Throughout, text number 0 stands for no text: it is left out of the
 * reported text ids and empties the box when shown.
 */
#include "settings/pages/framework/bindings/note.h"

#include "platform/string_table.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

// Answers every change of its control, whatever state the control is left in, and is the one note
// here that fills in arguments.
class NoteBinding : public Binding {
 public:
  NoteBinding(int id, int textId, std::vector<std::string> args)
      : id_(id), textId_(textId), args_(std::move(args)) {}
  std::vector<int> Controls() const override { return {id_, ctl::kNoteBox}; }
  std::vector<int> TextIds() const override {
    return textId_ ? std::vector<int>{textId_} : std::vector<int>{};
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id != id_) return;
    std::string text = textId_ ? LoadResString(textId_) : std::string();
    for (const std::string& a : args_) {
      // Arguments go in one at a time, in order, at the first percent sign still in the text. What
      // stands before it is set aside unformatted, and arguments left over when no sign remains
      // are dropped.
      const size_t at = text.find('%');
      if (at == std::string::npos) break;
      text = text.substr(0, at) + plat::FormatMessageText(text.substr(at), {a});
    }
    ctx.controls.SetText(ctl::kNoteBox, text);
  }

 private:
  int id_, textId_;
  std::vector<std::string> args_;
};

// Shared by the notes without arguments; number 0 clears the box.
void ShowNote(int textId, PageContext& ctx) {
  ctx.controls.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
}

// Suited to a radio button: a change that leaves the control clear does nothing, so the note of
// the newly chosen button is not wiped.
class ChoiceNoteBinding : public Binding {
 public:
  ChoiceNoteBinding(int id, int textId) : id_(id), textId_(textId) {}
  std::vector<int> Controls() const override { return {id_, ctl::kNoteBox}; }
  std::vector<int> TextIds() const override {
    return textId_ ? std::vector<int>{textId_} : std::vector<int>{};
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id == id_ && ctx.controls.Checked(id_)) ShowNote(textId_, ctx);
  }

 private:
  int id_, textId_;
};

// Unlike ChoiceNote, it also acts when the control is left clear, and then shows the other text or
// empties the box.
class CheckNoteBinding : public Binding {
 public:
  CheckNoteBinding(int id, int ticked, int clear) : id_(id), ticked_(ticked), clear_(clear) {}
  std::vector<int> Controls() const override { return {id_, ctl::kNoteBox}; }
  std::vector<int> TextIds() const override {
    std::vector<int> ids;
    for (int t : {ticked_, clear_})
      if (t) ids.push_back(t);
    return ids;
  }
  void Changed(int id, PageContext& ctx) const override {
    if (id == id_) ShowNote(ctx.controls.Checked(id_) ? ticked_ : clear_, ctx);
  }

 private:
  int id_, ticked_, clear_;
};

// Acts when the focus enters the control, so the note appears before anything is changed.
class FocusNoteBinding : public Binding {
 public:
  FocusNoteBinding(int id, int textId) : id_(id), textId_(textId) {}
  std::vector<int> Controls() const override { return {id_, ctl::kNoteBox}; }
  std::vector<int> TextIds() const override {
    return textId_ ? std::vector<int>{textId_} : std::vector<int>{};
  }
  void FocusEntered(int id, PageContext& ctx) const override {
    if (id == id_) ShowNote(textId_, ctx);
  }

 private:
  int id_, textId_;
};

// Tied to a field rather than a control: the note describes the loaded value and is not renewed
// here when the user changes something.
class LoadNoteBinding : public Binding {
 public:
  LoadNoteBinding(FieldRef field, std::vector<int> textByValue, int otherText)
      : field_(field), textByValue_(std::move(textByValue)), otherText_(otherText) {}
  std::vector<int> Controls() const override { return {ctl::kNoteBox}; }
  std::vector<int> TextIds() const override {
    std::vector<int> ids;
    for (int id : textByValue_)
      if (id) ids.push_back(id);
    if (otherText_) ids.push_back(otherText_);
    return ids;
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int v = field_.get(s);
    // The value is the position in the list. With texts {A, 0} and other text B, value 0 shows A,
    // 1 empties the box, and 2 or -1 shows B; a 0 in the list does not fall back to B.
    const int textId =
        v >= 0 && v < static_cast<int>(textByValue_.size()) ? textByValue_[v] : otherText_;
    ctx.controls.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
  }

 private:
  FieldRef field_;
  std::vector<int> textByValue_;
  int otherText_;
};

}  // namespace

BindingPtr ChoiceNote(int id, int textId) {
  return std::make_shared<ChoiceNoteBinding>(id, textId);
}

BindingPtr CheckNote(int id, int textWhenTicked, int textWhenClear) {
  return std::make_shared<CheckNoteBinding>(id, textWhenTicked, textWhenClear);
}

BindingPtr FocusNote(int id, int textId) { return std::make_shared<FocusNoteBinding>(id, textId); }

BindingPtr LoadNote(FieldRef field, std::vector<int> textByValue, int otherText) {
  return std::make_shared<LoadNoteBinding>(field, std::move(textByValue), otherText);
}

BindingPtr Note(int id, int textId, std::vector<std::string> args) {
  return std::make_shared<NoteBinding>(id, textId, std::move(args));
}

}  // namespace tarnel
