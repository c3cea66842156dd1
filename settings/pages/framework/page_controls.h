#pragma once
// The controls of a built page as bindings see them: by control id, without
// any window type, so that bindings are plain data-driven code.
#include <any>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "settings/core/checks/edit_field.h"

namespace tarnel {

// What a grid control shows: counts, fixed leading rows and columns, the
// cell texts row by row, and its look (grid units, alignment code, points).
struct GridContents {
  int fixedRows = 0, fixedCols = 0;
  std::vector<std::vector<std::string>> cells;
  int colWidth = -1, rowHeight = -1;  // every column and row; -1 not set
  std::vector<int> colWidths;         // column by column, over colWidth
  int alignment = 0;
  float fontSize = 9.0f;
  int scrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
};

class PageControls {
 public:
  virtual ~PageControls() = default;
  virtual bool Has(int id) const = 0;
  // Buttons (radios and check boxes).
  virtual bool Checked(int id) const = 0;
  virtual void SetChecked(int id, bool on) = 0;
  // Combo boxes and sliders: the item or position, -1 when none.
  virtual int Index(int id) const = 0;
  virtual void SetIndex(int id, int index) = 0;
  virtual void SetItems(int id, const std::vector<std::string>& items) = 0;
  virtual void SetRange(int id, int low, int high) = 0;
  virtual void SetStep(int id, int step) = 0;
  // The contents of an edit box, or the caption of any other control.
  virtual std::string Text(int id) const = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  // Edit boxes: the most characters the user may type.
  virtual void SetTextLimit(int /*id*/, int /*chars*/) {}
  // Number boxes take decimal digits only; this one hexadecimal digits too.
  virtual void AcceptHexDigits(int /*id*/) {}
  virtual void SetEnabled(int id, bool on) = 0;
  // The text shown when the pointer rests on the control.
  virtual void SetToolTip(int /*id*/, const std::string& /*text*/) {}
  virtual void SetVisible(int id, bool on) = 0;
  // Not hidden by the page (whether or not the page itself is on screen).
  virtual bool Shown(int id) const { return Has(id); }
  // Whether the user can change the control now (not greyed).
  virtual bool Enabled(int id) const { return Has(id); }
  // Moves a control (dialog units; a negative value keeps that one).
  virtual void Place(int /*id*/, int /*x*/, int /*y*/, int /*w*/ = -1, int /*h*/ = -1) {}
  // The least width (dialog units) a wrapping label shows its caption in
  // without breaking a word; 0 where that is not known.
  virtual int UnbrokenWidth(int /*id*/) const { return 0; }
  virtual bool HasFocus(int id) const = 0;
  virtual void Focus(int id) = 0;
  // An edit box as the core field checks see it.
  virtual std::unique_ptr<IEditField> Edit(int id) = 0;
  // Grid controls: fills and refreshes the grid; the text of one cell.
  virtual void SetGrid(int /*id*/, const GridContents&) {}
  virtual std::string GridText(int /*id*/, int /*row*/, int /*col*/) const { return {}; }
  // What a binding keeps between its load and its store (for a value the
  // page cannot show); empty until the first load.
  virtual std::any& Kept(int id) = 0;
};

// Shows or hides, enables or disables every control of a group.
inline void ShowControls(PageControls& c, std::span<const int> ids, bool on) {
  for (int id : ids) c.SetVisible(id, on);
}
inline void EnableControls(PageControls& c, std::span<const int> ids, bool on) {
  for (int id : ids) c.SetEnabled(id, on);
}
inline void ShowControls(PageControls& c, std::initializer_list<int> ids, bool on) {
  ShowControls(c, std::span<const int>(ids.begin(), ids.size()), on);
}
inline void EnableControls(PageControls& c, std::initializer_list<int> ids, bool on) {
  EnableControls(c, std::span<const int>(ids.begin(), ids.size()), on);
}

}  // namespace tarnel
