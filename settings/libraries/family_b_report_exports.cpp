// The family-B converter's entry point: nothing is converted yet.
#include <cstdint>

#define QUORELL_EXPORT extern "C" __attribute__((visibility("default")))

// Setting file -> settings listing.
QUORELL_EXPORT int32_t OutputScannerConfiguration(const char*, const char*) { return 0; }
