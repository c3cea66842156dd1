#pragma once
// Showing or hiding, and enabling or disabling, every control of a dialog at
// once, leaving the controls of dialogs nested inside it alone.

namespace tarnel {

inline constexpr int kFirstControlId = 1000;
inline constexpr int kLastControlId = 60001;

// What the switch needs of a dialog; the window layer implements it.
class IDialogControls {
 public:
  virtual ~IDialogControls() = default;
  // True when the dialog itself (not a nested dialog) owns a control with this id.
  virtual bool HasOwnControl(int id) const = 0;
  virtual void ShowAndEnable(int id, bool on) = 0;
};

void EnableDialogControls(IDialogControls& dialog, bool on);

}  // namespace tarnel
