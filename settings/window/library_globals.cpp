/*
 * Builds the shared globals on the first call; later calls return that same object.
 */
#include "settings/window/library_globals.h"

namespace tarnel {

LibraryGlobals& Library() {
  static LibraryGlobals globals;
  return globals;
}

}  // namespace tarnel
