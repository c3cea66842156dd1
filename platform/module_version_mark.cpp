// Compiled into each deliverable (see quorell_mark_deliverable): its version
// and the maker's notice, in a section of their own.
#ifndef QUORELL_VERSION_TEXT
#error "QUORELL_VERSION_TEXT is set by quorell_mark_deliverable"
#endif

extern "C" __attribute__((used, visibility("hidden"), section(".quorell_version")))
const char quorell_module_version[] = "QUORELL-MODULE-VERSION\x1f" QUORELL_VERSION_TEXT
                                      "\x1f"
                                      "Copyright (C) KARVO PELM\x1f";
