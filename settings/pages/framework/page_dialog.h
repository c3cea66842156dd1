#pragma once
// A dialog (or window step) a page asks its window for by name. The key
// names the dialog and the kind of payload it edits in place; the window
// registers one handler per key, so a new page dialog is a key beside its
// page and a handler in the window, and the host interface stays as it is.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarnel {

template <class Payload>
struct PageDialogKey {
  std::string_view id;
};

// The handlers of one window, by key.
class PageDialogs {
 public:
  template <class Payload>
  void Add(const PageDialogKey<Payload>& key,
           std::type_identity_t<std::function<bool(Payload&)>> run) {
    runs_[std::string(key.id)] = [run = std::move(run)](const std::any& payload) {
      Payload* const* edited = std::any_cast<Payload*>(&payload);
      return edited && *edited && run(**edited);
    };
  }
  // The handler's answer (true: OK); false for Cancel, an unknown name or a
  // payload of another kind.
  bool Run(std::string_view id, const std::any& payload) const {
    const auto at = runs_.find(id);
    return at != runs_.end() && at->second(payload);
  }

 private:
  std::map<std::string, std::function<bool(const std::any&)>, std::less<>> runs_;
};

}  // namespace tarnel
