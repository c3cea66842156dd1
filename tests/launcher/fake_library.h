#pragma once
// Scripted stand-ins for the model-selection and family libraries: each call
// takes the next step of its script and reports what it was given.
#include <cstdint>

#include "launch_data/launch_records.h"

extern "C" {

struct FakeStep {
  int32_t result;
  const char* family;  // written into the record's model row when set
  const char* port;    // written into the record's port when set
  bool throws;
};

// library: this library's name; argument: the offline flag of a family
// Start, the mode of the model selection.
typedef void (*FakeObserver)(const char* library, const START_DATA* given, int32_t argument);

typedef void (*FakeScriptFn)(const FakeStep* steps, int32_t count, FakeObserver observer);
// The model selection's last call: the model list it was handed (none when
// it was called without one).
typedef void (*FakeHandedModelsFn)(const MTYPE_DATA** rows, int32_t* count);
}
