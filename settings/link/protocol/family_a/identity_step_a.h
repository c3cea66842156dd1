#pragma once
// Which family-A readers take the step after the identification queries:
// those whose third reply begins with one of a few series codes, some of
// them only from a firmware version on.
#include "settings/link/protocol/reader_identity.h"

namespace tarnel {

bool FamilyATakesIdentityStep(const ReaderIdentity& identity);
// The sound download asks the serial number of a smaller set of readers.
bool FamilyATakesSoundIdentityStep(const ReaderIdentity& identity);

}  // namespace tarnel
