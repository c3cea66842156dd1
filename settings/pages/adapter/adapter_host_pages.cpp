/*
 * Searches kAdapterHostPages both ways, from page to interface and from a record's interface to
 * page.
 */
#include "settings/pages/adapter/adapter_host_pages.h"

#include "settings/core/record/record_roles.h"

namespace tarnel {

std::optional<int> AdapterHostOfPage(PageId id) {
  for (const AdapterHostPageRow& row : kAdapterHostPages)
    if (row.page == id) return row.hostInterface;
  return std::nullopt;
}

PageId AdapterHostPage(const SETTINGS& s) {
  const int host = roles::AdapterHostInterface(s);
  for (const AdapterHostPageRow& row : kAdapterHostPages)
    if (row.hostInterface == host) return row.page;
  // An interface without a row, such as 1, ends here.
  return PageId::UoSerial;
}

}  // namespace tarnel
