#pragma once
// How the kept-settings guard answers what the pages ask, as a user would:
// the texts it types, what a page that refuses to be left is given, and the
// dialogs a change opens (a character picker gets a character and OK).
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/window_services.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/window/window_view.h"

namespace tarnel::testing {

// A valid text for a text box, by round. The boxes that are no setting (the
// script page's test input) have none and are left as they are.
struct TypedText {
  std::vector<PageId> pages;  // empty: every page that has the control
  int control;
  std::string (*text)(FramePage& page, int round);
};

const TypedText* TypedTextFor(PageId page, int control);

// Types `text` into `box` key by key, as a user does (a character without a
// key of its own as an input method gives it), then gives the focus to
// `leaveTo`, so that the box is left and its check runs.
void TypeAsAUser(QLineEdit& box, const std::string& text, QWidget& leaveTo);

// What the guard does on a page, as a user would.
struct Hands {
  FramePage& page;
  std::function<void(int id, const std::string& text)> type;
  std::function<void(int id)> click;
  std::function<void(int id, int index)> choose;
};

// A page that refuses to be left names what it needs; the guard gives it
// that, and nothing else. Each row is the page's word and the answer.
struct PageAnswer {
  int textId;
  void (*give)(Hands&);
};

// The answer to the first of the shown texts that has one; nullptr if none.
const PageAnswer* AnswerFor(const std::vector<plat::MessageRequest>& shown);

// What the screen tells the user to do after "Load set data" before a page
// shows what the reader holds. The guard does it, as the user is told.
struct ReadStep {
  PageId page;
  int whileChecked;  // the step applies while this radio is on
  int click;         // and where the user had chosen this one
  // and where this note shows after the read (0: the page's own note always
  // says it): a choice the read can tell needs no step.
  int note;
  const char* told;
};

std::span<const ReadStep> ReadSteps();

// Answers what a change opens modally: a character picker gets characters
// and OK; a dialog of settings behind a page's button gets every control
// set (guard_dialogs.h) and OK, or is looked at and closed while `viewing`
// is set; the window's send and connection dialogs are the rig's; any
// other dialog of a page is closed.
class ModalAnswers {
 public:
  ModalAnswers();
  int round = 0;
  // Set: the next character picker is cleared and given nothing.
  bool emptying = false;
  std::vector<std::string> closed;   // dialogs closed without an answer
  std::vector<std::string> refused;  // pickers and dialogs whose OK was refused
  // Set: the next settings dialog is looked at into it and closed.
  std::map<std::string, Shown>* viewing = nullptr;
  // What the last settings dialog showed just before its OK.
  std::map<std::string, Shown> set;

 private:
  void Answer();
  QTimer timer_;
  bool answering_ = false;
};

}  // namespace tarnel::testing
