// Built once per library name (FAKE_LIBRARY) and kind (FAKE_SELECTOR for the
// model selection, else a family library; FAKE_NO_ENTRY leaves the entry out).
#include "tests/launcher/fake_library.h"

#include <stdexcept>
#include <vector>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
// Two steps are needed: FAKE_STR(FAKE_LIBRARY) expands its argument before # quotes it, while
// FAKE_STR2 alone would give the text FAKE_LIBRARY.
#define FAKE_STR2(x) #x
#define FAKE_STR(x) FAKE_STR2(x)

namespace {
std::vector<FakeStep> g_steps;
size_t g_next = 0;
FakeObserver g_observer = nullptr;

// Past the end of the script a call gets the default result, so an empty script is usable.
[[maybe_unused]] FakeStep NextStep() {
  if (g_next < g_steps.size()) return g_steps[g_next++];
  return FakeStep{FAKE_DEFAULT_RESULT, nullptr, nullptr, false};
}

// The record is written before the throw, so a family library's caller sees the changed fields
// even when the step fails.
[[maybe_unused]] void Apply(const FakeStep& step, START_DATA& record) {
  if (step.family) launch::SetText(record.model.family, step.family);
  if (step.port) launch::SetText(record.port, step.port);
  if (step.throws) throw std::runtime_error("scripted failure");
}
}  // namespace

// Copies the steps but not the strings they point to, which must outlive the calls; the script
// restarts at its first step.
FAKE_EXPORT void FakeScript(const FakeStep* steps, int32_t count, FakeObserver observer) {
  g_steps.assign(steps, steps + count);
  g_next = 0;
  g_observer = observer;
}

#if defined(FAKE_SELECTOR)
namespace {
std::vector<MTYPE_DATA> g_handed;  // the model list of the last call, copied
}

FAKE_EXPORT int32_t StartDlgMirvane(int32_t mode, int32_t english, START_DATA record,
                                    START_DATA* out, int32_t startUp) {
  // Cleared on each call, so a call without a list reports none; the variant below therefore
  // stores its list only after this returns.
  g_handed.clear();
  if (g_observer) g_observer(FAKE_STR(FAKE_LIBRARY), &record, mode);
  FakeStep step = NextStep();
  Apply(step, record);
  // Result 2 leaves the caller's record untouched.
  if (step.result != 2) *out = record;
  return step.result;
}

FAKE_EXPORT int32_t StartDlgMirvaneWithModels(int32_t mode, int32_t english, START_DATA record,
                                              START_DATA* out, int32_t startUp,
                                              const MTYPE_DATA* rows, int32_t count) {
  const int32_t result = StartDlgMirvane(mode, english, record, out, startUp);
  if (rows && count > 0) g_handed.assign(rows, rows + count);
  return result;
}

// The pointer looks into this library's vector and holds until the next selection call.
FAKE_EXPORT void FakeHandedModels(const MTYPE_DATA** rows, int32_t* count) {
  *rows = g_handed.data();
  *count = static_cast<int32_t>(g_handed.size());
}
#elif !defined(FAKE_NO_ENTRY)
FAKE_EXPORT int32_t FAKE_ENTRY(START_DATA* record, int32_t offline) {
  if (g_observer) g_observer(FAKE_STR(FAKE_LIBRARY), record, offline);
  FakeStep step = NextStep();
  Apply(step, *record);
  return step.result;
}
#endif
