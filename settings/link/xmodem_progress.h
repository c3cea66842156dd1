#pragma once
// What a transfer tells its progress window; the Qt dialog implements it.
#include <atomic>
#include <string>

namespace tarnel {

class IXmodemProgress {
 public:
  virtual ~IXmodemProgress() = default;
  virtual void Start(bool sending, const std::string& fileName) = 0;
  virtual void SetTotal(int blocks, int bytes) = 0;
  virtual void SetBlockCount(int done) = 0;
  virtual void SetResendCount(int count) = 0;
  virtual bool IsShown() const = 0;
  virtual void ShowWindow(bool show) = 0;
};

// One-shot: the next receiver start asks with "I" instead of "C".
extern std::atomic<bool> softTriggerArmed;
// Raised by the progress window's Stop; the sound download reads it.
extern std::atomic<bool> g_SoundDownloadCancelled;

}  // namespace tarnel
