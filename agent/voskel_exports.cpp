// Agent library for other programs. Its reader functions are not built yet;
// callers can ask whether they are.
#include <cstdint>

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

// 1 when the reader functions are available, 0 while they are not.
QUORELL_EXPORT int32_t VoskelAvailable() { return 0; }
