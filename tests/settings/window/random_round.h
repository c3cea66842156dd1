#pragma once
// A seeded round of random changes on every page of a window, made as a
// user makes them, and the saved files such rounds are judged by. A round
// first gives every shown, enabled control of a page a random value (a
// string's picker always characters; a list is also left as it is), then
// turns some of them off again
// after what they govern was set: a box cleared, a list at its first entry,
// a radio group at its first button, a string emptied where the page lets
// it be empty.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "settings/pages/framework/frame_page.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/guard_answers.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel::testing {

// A file's text without the day it was saved (no setting: two saves across
// midnight differ in it); empty when the file cannot be read.
std::string FileText(const std::string& path);

// The first line where two texts differ, with both versions of it.
std::string FirstDifference(const std::string& a, const std::string& b);
// How many lines differ, and the first `most` of them as above.
std::string Differences(const std::string& a, const std::string& b, int most = 8);

class RandomRound {
 public:
  // `where` names the case in every failure.
  RandomRound(WindowRig& rig, std::string where);

  // A new round seeded by `seed`, with its own answers to the dialogs a
  // change opens.
  void Begin(const std::string& seed);

  // The page's tree item clicked, as a user does. A page that names what it
  // needs is given it; after what a page said the next try gets past. With
  // `orDefaults`, a page that still holds a random choice it refuses (and
  // said so) after that is put back to its defaults first.
  bool Show(CPrjTarnelDlg& w, int page, bool orDefaults = false);

  // Random changes on every page of the tree, in tree order (a change may
  // add pages to the tree or take some away), but those `leaveOut` names;
  // the last page is left for one that chooses nothing, as any other. A
  // dialog that refused what the round set in it fails the case. False
  // where the round did not get through.
  bool ChangeEveryPage(CPrjTarnelDlg& w, const std::function<bool(int page)>& leaveOut = {});

  // Save As into `dat` and `adf`; false (with a failure) where it did not
  // complete.
  bool SaveAs(CPrjTarnelDlg& w, const std::string& dat, const std::string& adf);

  std::string Name(CPrjTarnelDlg& w, int page) const;
  std::string Said() const;  // the boxes shown since the last step
  const std::string& Where() const { return where_; }

 private:
  int Pick(int n);
  void Type(CPrjTarnelDlg& w, QLineEdit* box, const std::string& text);
  void Change(CPrjTarnelDlg& w, FramePage& page, const ControlDecl& c);
  void ChangeSome(CPrjTarnelDlg& w, FramePage& page);
  void TurnOff(CPrjTarnelDlg& w, FramePage& page, const ControlDecl& c);
  void TurnSomeOff(CPrjTarnelDlg& w, FramePage& page);
  void ClickPicker(FramePage& page, const ControlDecl& c, bool empty);

  WindowRig& rig_;
  std::string where_;
  std::optional<ModalAnswers> answers_;
  std::mt19937 random_;
};

}  // namespace tarnel::testing
