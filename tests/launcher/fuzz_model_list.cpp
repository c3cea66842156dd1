// Any bytes as a model list: the reader must keep only well-formed rows and
// never read past a field.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "launch_data/model_list.h"
#include "modelselect/model_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<MTYPE_DATA> rows;
  launch::ParseModelList(std::string_view(reinterpret_cast<const char*>(data), size), rows);
  for (const MTYPE_DATA& r : rows) {
    if (!r.inUse || launch::Text(r.productName).size() >= sizeof r.productName) __builtin_trap();
  }
  msel::ModelCatalog catalog(std::move(rows));
  for (const auto& p : catalog.Products()) catalog.VersionsOf(p);
  return 0;
}
