#pragma once
// The boxes of one model's application, with what the user was told before
// left out: a start applies its model more than once (for the link, then
// for the reader found), and a damaged or missing definition is told once.
#include <set>
#include <string>

#include "platform/window_services.h"

namespace tarnel {

class ToldOnceMessages : public plat::IMessageBox {
 public:
  // `told` outlives the filter: the texts already shown, kept by the window.
  ToldOnceMessages(plat::IMessageBox& inner, std::set<std::string>& told)
      : inner_(inner), told_(told) {}
  plat::MsgAnswer Show(const plat::MessageRequest& request) override;

 private:
  plat::IMessageBox& inner_;
  std::set<std::string>& told_;
};

}  // namespace tarnel
