/*
 * Turns a setting file into text by calling the settings library of the model's family. The family
 * letter is looked up from the record's parameter version, names the library to load, and the
 * converter chooses which of its two functions is called. Each step that fails has its own result
 * code.
 */
#include "agent/conversion.h"

#include <cstdint>

#include "agent/agent_state.h"
#include "agent/model_lookup.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"

namespace voskel {
namespace {

using ConverterFn = int32_t (*)(const char*, const char*);

}  // namespace

int ConvertThroughLibrary(const ConversionPlaces& places, const READER_INFO& record,
                          Converter converter, const std::string& input,
                          const std::string& output) {
  const char letter = LookupFamilyLetter(places.programFolder, FieldView(record.paramVersion));
  if (letter == '\0') return kLibraryNoFamily;
  // Letter A, for example, gives the base name TarnelA, to which the platform's own file naming is
  // applied.
  const std::string name = plat::SharedLibraryFileName(std::string("Tarnel") + letter);
  // Stays mapped after the call: the library's code may outlive it.
  const auto library = plat::DynamicLibrary::Open(plat::JoinPath(places.libraryFolder, name));
  if (!library) return kLibraryNotLoaded;
  const auto convert = library->Function<ConverterFn>(
      converter == Converter::Configuration ? "OutputScannerConfiguration" : "OutputPellux");
  if (!convert) return kLibraryLacksConverter;
  // The library's function answers nonzero for success.
  return convert(input.c_str(), output.c_str()) ? kLibraryConverted : kLibraryConversionFailed;
}

}  // namespace voskel
