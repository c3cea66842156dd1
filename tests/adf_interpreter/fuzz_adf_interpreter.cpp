// Scripts, input and settings from the fuzz data; a step budget ends endless
// loops. Checks: no crash, a known error code, the reported position inside
// the script, the output within its limit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "adf_interpreter/adf_limits.h"
#include "adf_interpreter/adf_units.h"
#include "adf_interpreter/adformat.h"

namespace {

bool isKnownCode(int code) {
  switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
      return true;
    default:
      return false;
  }
}

void check(const CAdformat& adf, const std::string& output) {
  if (!isKnownCode(adf.errCode)) std::abort();
  if ((adf.errCode != 0) != (adf.errFlag != 0) && !adf.stepLimitReached()) std::abort();
  if (adf.errReported &&
      (adf.errPos < 0 || static_cast<size_t>(adf.errPos) >= adf.scriptText.size())) {
    std::abort();
  }
  if (static_cast<uint64_t>(adf::unitLength(output, adf.byteMode != 0)) > adf::kOutputLimit)
    std::abort();
  if (adf.running) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const uint8_t mode = provider.ConsumeIntegral<uint8_t>();
  CAdformat adf;
  adf.sepMode = mode & 1;
  adf.byteMode = (mode >> 1) & 1;
  adf.msgLanguage = (mode & 8) != 0 ? AdfMsgLanguage::Japanese : AdfMsgLanguage::English;
  adf.sepChars = provider.ConsumeRandomLengthString(6);
  adf.widthList = provider.ConsumeRandomLengthString(24);
  adf.fld90Text = provider.ConsumeRandomLengthString(24);
  adf.stepLimit = 20000;
  const std::string input = provider.ConsumeRandomLengthString(512);
  const std::string script = provider.ConsumeRemainingBytesAsString();
  // Two runs on one object: fields 87 and 91-99 carry over.
  for (int run = 0; run < 2; ++run) {
    adf.scriptText = script;
    adf.showErr = (mode & 4) != 0;
    const std::string output = adf.adfExec(input);
    check(adf, output);
  }
  const std::string escaped = adf.toEscapeStrings(script);
  if (adf.fromEscapeStrings(escaped) != script && script.find('\0') == std::string::npos)
    std::abort();
  return 0;
}
