#pragma once
// Which adapter the adapter setup sheet prepares the settings for. The
// settings window answers beside its page-host calls; a host that does not
// answer has no box ticked.
#include "settings/pages/framework/page_host.h"

namespace tarnel {

enum class AdapterSetUp { None, Uo41, Uo52 };

class IAdapterSetUpSource {
 public:
  virtual ~IAdapterSetUpSource() = default;
  // The adapter box of the setup sheet that is ticked (the sheet never ticks both).
  virtual AdapterSetUp AdapterSetUpChoice() const = 0;
};

inline AdapterSetUp AdapterSetUpOf(const IPageHost& host) {
  const auto* source = dynamic_cast<const IAdapterSetUpSource*>(&host);
  return source ? source->AdapterSetUpChoice() : AdapterSetUp::None;
}

}  // namespace tarnel
