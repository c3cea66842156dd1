#include "settings/window/told_once_messages.h"

#include "settings/core/strings/string_ids.h"

namespace tarnel {

plat::MsgAnswer ToldOnceMessages::Show(const plat::MessageRequest& request) {
  // The report names the file: another model's damaged or missing file is
  // told too.
  const bool definition = request.textId == ids::kModelDefinitionUnreadable ||
                          request.textId == ids::kModelDefinitionMissing;
  if (definition && !told_.insert(request.text).second) return plat::MsgAnswer::Ok;
  return inner_.Show(request);
}

}  // namespace tarnel
