/*
 * Supplies message captions, a millisecond clock, and the message box calls for core code, with or
 * without a real box behind them.
 */
#include "platform/window_services.h"

#include <chrono>

namespace plat {

namespace {

struct CaptionRow {
  MsgKind kind;
  const char* english;
  const char* japanese;
};

// Plain needs its empty row: a kind not listed here gets the Information caption, and that row
// must stay or the fallback would recurse forever.
constexpr CaptionRow kCaptions[] = {
    {MsgKind::Error, "ERROR", "エラー"},
    {MsgKind::Warning, "WARNING", "警告"},
    {MsgKind::Information, "INFORMATION", "情報"},
    {MsgKind::Confirmation, "CONFIRMATION", "確認"},
    {MsgKind::Plain, "", ""},
};

}  // namespace

const char* CaptionText(MsgKind kind, Language language) {
  for (const CaptionRow& row : kCaptions)
    if (row.kind == kind) return language == Language::Japanese ? row.japanese : row.english;
  return CaptionText(MsgKind::Information, language);
}

uint32_t SteadyClock::NowMs() {
  using namespace std::chrono;
  // The cast keeps the low 32 bits, so the value wraps after about 49.7 days; ElapsedMs from
  // 4294967290 to 4 still gives 10.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Never destroyed: waits that run from exit handlers still read it.
IClock& DefaultClock() {
  static SteadyClock& clock = *new SteadyClock;
  return clock;
}

MsgAnswer RecordingMessageBox::Show(const MessageRequest& request) {
  shown.push_back(request);
  // Queued answers are used oldest first, whether or not they fit the request's buttons.
  if (!answers.empty()) {
    MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  return request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel
             ? MsgAnswer::Yes
             : MsgAnswer::Ok;
}

MsgAnswer UiServices::Message(MsgKind kind, const std::string& text, MsgButtons buttons,
                              int textId) const {
  // With no box to ask, the answer is a refusal, so even an Ok-only message returns Cancel.
  if (!messages)
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::No
                                                                              : MsgAnswer::Cancel;
  return messages->Show(MessageRequest{kind, text, buttons, MsgIcon::ByKind, textId});
}

}  // namespace plat
