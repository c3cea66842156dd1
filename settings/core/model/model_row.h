#pragma once
// One row of the model list as the settings core reads it. The libraries turn
// the launch record's fixed-field row into this where they start, so the core
// never depends on the launcher's records.
#include <string>
#include <string_view>

namespace tarnel {

struct ModelRow {
  std::string productName;
  std::string modelLabel;
  std::string modelName;
  std::string identCode1;
  std::string identCode2;
  std::string paramVersion;
  // The family whose library runs the row ('A', 'B', 'C' or 'D'), as the
  // launch data decides it from the row's family column.
  char family = 'D';
  // The link the model list names: "R" RS-232C, "U" USB, "B" Bluetooth.
  std::string interfaceKind;
};

// The links a model list's interface letter names, with the [SERIALTYPE]
// TYPE word of a definition on each; the first is the one any other letter
// names.
struct ListedLink {
  std::string_view letter;
  const char* typeWord;
};
inline constexpr ListedLink kListedLinks[] = {{"R", "RS-232C"}, {"U", "USB"}, {"B", "BLUETOOTH"}};

inline const ListedLink& ListedLinkOf(std::string_view letter) {
  for (const ListedLink& link : kListedLinks)
    if (link.letter == letter) return link;
  return kListedLinks[0];
}
// The link a model list's letter names: "U" USB, "B" Bluetooth, any other
// RS-232C ("R").
inline std::string_view ListedLinkKind(std::string_view letter) {
  return ListedLinkOf(letter).letter;
}
// The [SERIALTYPE] TYPE word of a definition on that link.
inline const char* LinkWordOf(std::string_view letter) { return ListedLinkOf(letter).typeWord; }

}  // namespace tarnel
