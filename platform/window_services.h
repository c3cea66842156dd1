#pragma once
// What core code needs of the windows around it: message boxes, the wait
// window, one pump of pending events, a stop request and a millisecond clock.
// Windows implement these with Qt; tests use the recorders below.
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/string_table.h"

namespace plat {

// Caption kinds; each has its fixed caption text and icon. A plain box has
// neither a caption text nor an icon.
enum class MsgKind { Error, Warning, Information, Confirmation, Plain };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };
// Icon override for the few boxes whose icon is not their caption's.
enum class MsgIcon { ByKind, Stop, Exclamation, Information, Question };

struct MessageRequest {
  MsgKind kind = MsgKind::Information;
  std::string text;  // UTF-8
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::ByKind;
  int textId = 0;  // string id the text came from, 0 when composed
};

// "ERROR", "WARNING", "INFORMATION", "CONFIRMATION"; "" for a plain box.
// Japanese boxes carry the same captions in Japanese.
const char* CaptionText(MsgKind kind, Language language = Language::English);

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  virtual MsgAnswer Show(const MessageRequest& request) = 0;
  MsgAnswer Show(MsgKind kind, const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                 int textId = 0) {
    return Show(MessageRequest{kind, text, buttons, MsgIcon::ByKind, textId});
  }
};

class IWaitWindow {
 public:
  virtual ~IWaitWindow() = default;
  virtual void SetMessage(const std::string& text, bool largeFont) = 0;
  virtual void SetProgress(int done, int total) = 0;
  virtual void ShowProgress(bool show) = 0;
  virtual void ShowWindow(bool show) = 0;
};

// Processes at most one pending window event; called once per polling cycle.
class IPump {
 public:
  virtual ~IPump() = default;
  virtual void PumpOne() = 0;
};

// Milliseconds that wrap like a 32-bit tick counter; elapsed times are
// computed as unsigned differences, so they count across the wrap.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual uint32_t NowMs() = 0;
};
inline uint32_t ElapsedMs(uint32_t start, uint32_t now) { return now - start; }

class SteadyClock : public IClock {
 public:
  uint32_t NowMs() override;
};
IClock& DefaultClock();

// Test clock: every reading advances time by `stepMs`, so a wait of 30 s
// ends after 30,000 / step polls without real time passing.
class FakeClock : public IClock {
 public:
  explicit FakeClock(uint32_t startMs = 0, uint32_t stepMs = 1) : now_(startMs), step_(stepMs) {}
  uint32_t NowMs() override { return now_ += step_; }
  void Advance(uint32_t ms) { now_ += ms; }
  void SetStep(uint32_t stepMs) { step_ = stepMs; }

 private:
  uint32_t now_;
  uint32_t step_;
};

class NullPump : public IPump {
 public:
  void PumpOne() override { ++calls; }
  int calls = 0;
};

class NullWaitWindow : public IWaitWindow {
 public:
  void SetMessage(const std::string& text, bool) override { lastMessage = text; }
  void SetProgress(int done, int total) override {
    lastDone = done;
    lastTotal = total;
  }
  void ShowProgress(bool) override {}
  void ShowWindow(bool show) override { visible = show; }
  std::string lastMessage;
  int lastDone = 0, lastTotal = 0;
  bool visible = false;
};

// Records every box; answers from a queue, else OK/Yes.
class RecordingMessageBox : public IMessageBox {
 public:
  using IMessageBox::Show;
  MsgAnswer Show(const MessageRequest& request) override;
  void QueueAnswer(MsgAnswer answer) { answers.push_back(answer); }
  std::vector<MessageRequest> shown;
  std::deque<MsgAnswer> answers;
};

// The services one piece of core work runs with. Any pointer may be null:
// a null message box shows nothing, a null pump pumps nothing, a null clock
// is the steady clock.
struct UiServices {
  IMessageBox* messages = nullptr;
  IWaitWindow* wait = nullptr;
  IPump* pump = nullptr;
  IClock* clock = nullptr;
  std::atomic<bool>* stop = nullptr;

  MsgAnswer Message(MsgKind kind, const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                    int textId = 0) const;
  void Pump() const {
    if (pump) pump->PumpOne();
  }
  uint32_t Now() const { return clock ? clock->NowMs() : DefaultClock().NowMs(); }
  bool StopRequested() const { return stop && stop->load(); }
};

}  // namespace plat
