#pragma once
// One setting page: builds its controls from its declaration and runs the
// page operations over the declaration's bindings. Page classes add hooks
// for what no binding kind covers.
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/pages/framework/page_controls.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/framework/page_host.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarnel {

// The height a page with a note box needs: its controls down to
// `controlsBottom`, below them the note box with room for a few lines.
int HeightWithNote(int controlsBottom, int noteLineHeight, int noteFrame);

// The room the reason for greyed settings takes above the controls of a
// page `widthDu` wide in `font`, where the page shows it.
int HeldNoteRoom(const QFont& font, int widthDu);

class FramePage : public QWidget, public PageControls {
  Q_OBJECT

 public:
  FramePage(const PageDeclaration& declaration, IPageHost& host, QWidget* parent = nullptr);
  ~FramePage() override;

  const PageDeclaration& Declaration() const { return declaration_; }
  PageId Id() const { return declaration_.id; }

  void StoreSettings(SETTINGS* settings);
  // What the page shows, stored by its bindings alone: what leaving the
  // page does besides (a running script test stopped) is left undone.
  void StoreShown(SETTINGS* settings);
  void LoadSettings(SETTINGS settings);
  // A record has been loaded: the controls show settings, not blanks.
  bool Loaded() const { return loaded_; }
  void SetTexts(int linkType);
  void EnableByModel(const SETTINGS* settings);
  // The same over a record the window shares with its other pages (a
  // record is about 50 KB; a copy per page adds up).
  void EnableByModel(std::shared_ptr<const SETTINGS> settings);
  const SETTINGS* EnabledBy() const { return passed_.get(); }
  bool ValidateSettings();
  bool CheckDefault();
  // The window's minimum-digit re-check of the declared pair.
  bool RecheckDigits(int lower, int defaultMin, int defaultMax);
  // A found serial line preselects the line combos (-1: leave one as it is).
  void PreselectLine(const std::vector<int>& indexes);
  // What the page shows beyond the record (a test result) is dropped.
  virtual void ResetTransient() {}

  QWidget* Control(int id) const;
  QLineEdit* Box(int id) const;
  QAbstractButton* Button(int id) const;
  QPlainTextEdit* NoteBox() const;
  // The size the page needs: its shown controls, and below them room for a
  // few lines of the note box.
  QSize NeededSize() const;
  // The range number box `id` takes now, where a binding checks it.
  std::optional<NumberRange> RangeOf(int id);

  // PageControls
  bool Has(int id) const override;
  bool Checked(int id) const override;
  void SetChecked(int id, bool on) override;
  int Index(int id) const override;
  void SetIndex(int id, int index) override;
  void SetItems(int id, const std::vector<std::string>& items) override;
  void SetRange(int id, int low, int high) override;
  void SetStep(int id, int step) override;
  std::string Text(int id) const override;
  void SetText(int id, const std::string& text) override;
  void SetTextLimit(int id, int chars) override;
  void AcceptHexDigits(int id) override;
  void SetEnabled(int id, bool on) override;
  void SetToolTip(int id, const std::string& text) override;
  void SetVisible(int id, bool on) override;
  bool Shown(int id) const override;
  bool Enabled(int id) const override;
  void Place(int id, int x, int y, int w, int h) override;
  int UnbrokenWidth(int id) const override;
  bool HasFocus(int id) const override;
  void Focus(int id) override;
  // Gives the focus to a widget outside the page without checking the box
  // it leaves (its check has just been run).
  void HandFocusTo(QWidget* widget);
  std::unique_ptr<IEditField> Edit(int id) override;
  std::any& Kept(int id) override;
  void SetGrid(int id, const GridContents& grid) override;
  std::string GridText(int id, int row, int col) const override;

 protected:
  // Hooks for page-specific logic, run after the declared part.
  virtual void OnStore(SETTINGS&) {}
  virtual void OnLoad(const SETTINGS&) {}
  virtual void OnTexts(int /*linkType*/) {}
  virtual void OnEnable(const SETTINGS&) {}
  virtual bool OnValidate() { return true; }
  // The user changed control `id`; runs after the bindings.
  virtual void OnChanged(int /*id*/) {}

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  IPageHost& host_;

 private:
  int NoteTop() const;
  void Build();
  void ControlChanged(int id);
  void RunGates();
  // Greys the controls whose fields the model's block cannot hold, and
  // says so above them; `settle`: the page is being loaded or enabled, not
  // changed by the user.
  void GreyUnheld(bool settle);
  // The fields of each binding, in the declaration's order, and all of them
  // (with the choices likewise).
  const std::vector<std::vector<FieldRef>>& BindingFields();
  // The reason for the greying, above the controls while a greyed control
  // shows.
  void ShowHeldNote(bool settle);
  // Every control `top` pixels below its declared place.
  void MoveControlsDown(int top);

  const PageDeclaration& declaration_;
  std::map<int, QWidget*> controls_;
  std::map<int, std::any> kept_;
  std::set<int> unheld_;  // controls greyed because the block holds none of their fields
  std::optional<std::vector<std::vector<FieldRef>>> bindingFields_;
  std::vector<FieldRef> askedFields_;                     // every binding's fields
  std::vector<std::vector<FieldChoice>> bindingChoices_;  // made with bindingFields_
  std::vector<FieldChoice> askedChoices_;                 // every binding's choices
  std::string pageNote_;                                  // what the bindings put in the note box
  bool heldNoteShown_ = false;                            // a shown control is greyed as not held
  QLabel* heldNote_ = nullptr;                            // the reason, above the controls
  int contentTop_ = 0;  // how far the controls stand below their places
  bool loaded_ = false;
  std::shared_ptr<const SETTINGS> passed_;  // the last record the window enabled by
  int controlsBottom_ = 0;                  // the lowest pixel of the controls above the note box
  bool validating_ = false;
  bool loading_ = false;
};

}  // namespace tarnel
