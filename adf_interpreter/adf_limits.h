// Limits of the interpreter.
#pragma once

#include <cstdint>

namespace adf {

constexpr uint64_t kOutputLimit = 262145;        // units of any output or argument text
constexpr uint64_t kNestedArgumentLimit = 8192;  // an argument holding a nested block's output
constexpr int kNestLimit = 20;                   // open blocks before error 10
// Real recursion depth; deeper blocks are passed over unevaluated (error 10
// has already been raised), so no script can exhaust the stack.
constexpr int kMaxEvaluatedDepth = 64;

}  // namespace adf
