#pragma once
// The communications adapter's interface pages and the host interface each
// stands for (the adapter sub-mode): choosing a page chooses its interface,
// and a record's interface names the page that fits it.
#include <optional>

#include "settings/core/record/settings_record.h"
#include "settings/pages/framework/page_id.h"

namespace tarnel {

struct AdapterHostPageRow {
  PageId page;
  int hostInterface;  // roles::AdapterHostInterface
};
inline constexpr AdapterHostPageRow kAdapterHostPages[] = {
    {PageId::UoSerial, 0}, {PageId::UoUsbserial, 2}, {PageId::UoUsbhid, 3}};

// The host interface a page stands for; none for other pages.
std::optional<int> AdapterHostOfPage(PageId id);
// The page of the record's host interface (the serial page for any other).
PageId AdapterHostPage(const SETTINGS& s);

}  // namespace tarnel
