#include "settings/window/told_once_messages.h"

#include "settings/core/strings/string_ids.h"

namespace tarnel {

plat::MsgAnswer ToldOnceMessages::Show(const plat::MessageRequest& request) {
  // The report names the file: another model's damaged file is told too.
  if (request.textId == ids::kModelDefinitionUnreadable && !told_.insert(request.text).second)
    return plat::MsgAnswer::Ok;
  return inner_.Show(request);
}

}  // namespace tarnel
