/*
 * Runs the script in the edit box against test data and shows the outcome on the page. OnTest
 * packs the controls into a request and hands it to runner_, whose callback queues OnTestDone back
 * to the window thread. Between the two, running_ blocks a second start and testedScript_ keeps
 * the bytes that were run, so that an error position can be mapped back to the script box.
 * Destroying the page ends the runner first.
 */
#include "settings/pages/adf/frame_pellux.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "adf_interpreter/adformat.h"
#include "platform/text_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/adf/script_fields.h"
#include "settings/pages/adf/script_page_ids.h"
#include "settings/pages/adf/script_text.h"

namespace tarnel {
namespace {

constexpr int kTextThreadFailed = 11177;
constexpr char kDefaultTestData[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

CFramePellux::CFramePellux(const PageDeclaration& declaration, IPageHost& host, QWidget* parent)
    : FramePage(declaration, host, parent) {
  SetFonts();
  Edit(script_ctl::kTestData)->SetText(kDefaultTestData);
  SetEnabled(script_ctl::kTest, true);
  SetEnabled(script_ctl::kAbort, false);
  RefreshScriptControls(*this, host_);
  // The result is captured by value because the queued call runs after the callback has returned
  // and its reference may be gone.
  runner_ = std::make_unique<ScriptTestRunner>([this](const ScriptTestResult& result) {
    // The page outlives its runner, so the call finds it.
    QMetaObject::invokeMethod(
        this, [this, result] { OnTestDone(result); }, Qt::QueuedConnection);
  });
}

// The worker ends before the page it reports to.
CFramePellux::~CFramePellux() { runner_.reset(); }

// English uses named families, other languages the page's own family and the system's fixed font.
// The fixed font keeps columns aligned in the boxes for scripts, data and results.
void CFramePellux::SetFonts() {
  const bool english = host_.English();
  QFont notice(english ? QStringLiteral("Arial") : font().family());
  notice.setPointSize(20);
  for (int id : {script_ctl::kNoticeTop, script_ctl::kNoticeBottom})
    if (QWidget* w = Control(id)) w->setFont(notice);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (english) fixed.setFamily(QStringLiteral("Courier New"));
  // The hint steers Qt to another typewriter face when the named family is not installed.
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPointSize(9);
  for (int id : {script_ctl::kScript, script_ctl::kTestData, script_ctl::kResult,
                 script_ctl::kSyntax, script_ctl::kKeys, script_ctl::kWidths, script_ctl::kOthers})
    if (QWidget* w = Control(id)) w->setFont(fixed);
}

void CFramePellux::ResetTransient() {
  SetText(script_ctl::kResult, "");
  SetAbortedMark(*this, host_, false);
}

// Leaving the page stops a running test.
void CFramePellux::OnStore(SETTINGS&) {
  // running_ is left set here; OnTestDone clears it when the result arrives.
  if (running_) runner_->Stop();
}

void CFramePellux::OnChanged(int id) {
  if (id == script_ctl::kTest) OnTest();
  if (id == script_ctl::kAbort) runner_->Stop();
}

void CFramePellux::OnTest() {
  if (running_) return;
  CAdformat escapes;
  ScriptTestRequest request;
  // The script is limited to one byte less than the record's script field, while the test data
  // below has no such limit.
  request.script =
      script_text::ToRecord(Edit(script_ctl::kScript)->GetText(), sizeof(PelluxValues::script) - 1);
  request.sepMode = Checked(script_ctl::kBySeparators) ? 1 : 0;
  request.byteMode = Checked(script_ctl::kBytes) ? 1 : 0;
  request.widths = plat::Utf8ToCp932(Edit(script_ctl::kWidths)->GetText());
  // The text is converted to CP932 before its escapes are resolved, and the checked separators are
  // then combined with the result.
  request.sepChars = script_text::SeparatorChars(
      escapes.fromEscapeStrings(plat::Utf8ToCp932(Edit(script_ctl::kOthers)->GetText())),
      Checked(script_ctl::kComma), Checked(script_ctl::kSpace), Checked(script_ctl::kTab),
      Checked(script_ctl::kGs));
  request.input = script_text::ToRecord(Edit(script_ctl::kTestData)->GetText(), std::string::npos);
  request.japanese = !host_.English();
  // Must be copied before the request is moved into Start, which may leave request.script empty.
  testedScript_ = request.script;
  SetEnabled(script_ctl::kTest, false);
  SetEnabled(script_ctl::kAbort, true);
  SetAbortedMark(*this, host_, false);
  if (!runner_->Start(std::move(request))) {
    host_.Messages().Show(plat::MsgKind::Error, LoadResString(kTextThreadFailed),
                          plat::MsgButtons::Ok, kTextThreadFailed);
    return;
  }
  // Setting this after Start is sound because OnTestDone comes through this thread's event queue,
  // so even a run that ends at once cannot clear the flag first.
  running_ = true;
}

void CFramePellux::OnTestDone(const ScriptTestResult& result) {
  running_ = false;
  SetText(script_ctl::kResult, script_text::FromRecord(result.output));
  SetEnabled(script_ctl::kTest, true);
  SetEnabled(script_ctl::kAbort, false);
  SetAbortedMark(*this, host_, result.aborted);
  if (!result.errorMessage.empty())
    host_.Messages().Show(plat::MsgKind::Error, result.errorMessage, plat::MsgButtons::Ok);
  if (result.errCode != 0) {
    auto* script = qobject_cast<QPlainTextEdit*>(Control(script_ctl::kScript));
    // errPos refers to the bytes that were run, and the user may have edited the box since, so the
    // character position is worked out from testedScript_.
    const int at = script_text::CharacterAt(testedScript_, result.errPos);
    QTextCursor cursor = script->textCursor();
    // characterCount includes the final paragraph mark: a text of 5 characters counts 6, and 5 is
    // its last valid position. The limit matters when the script was shortened during the run.
    cursor.setPosition(std::min(at, script->document()->characterCount() - 1));
    // Keeping the anchor selects the character at the error; at the end of the text nothing is
    // selected.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    script->setTextCursor(cursor);
    script->setFocus();
    script->ensureCursorVisible();
  }
  // Emitted last, so a slot finds TestRunning() false and the result already shown.
  emit TestFinished();
}

}  // namespace tarnel
