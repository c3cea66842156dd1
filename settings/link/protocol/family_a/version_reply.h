#pragma once
// The family-A unit's version information, as it answers "VERASSY": a text
// from "Ver. " to 25 characters after the part-number marker, whose last 37
// characters hold the unit's part number, a two-character code and its
// seven-character model text.
#include <optional>
#include <string>
#include <string_view>

namespace tarnel {

struct AssemblyTexts {
  std::string partNumber;  // 11 characters
  std::string code;        // 2 characters
  std::string modelText;   // 7 characters, trailing blanks kept ("LM52XN ")
};

// Characters the query waits for before it looks at the reply.
inline constexpr size_t kVersionReplyMinimum = 47;

// The accepted text of a reply, once it is complete; nullopt while it is not.
std::optional<std::string> AcceptedVersionReply(std::string_view received);
// The three texts of an accepted reply; nullopt when it is too short to
// slice or a text is blank.
std::optional<AssemblyTexts> SplitVersionReply(std::string_view accepted);
// "ASSY_TBL_WRITE_<part>_<code>_<model>", 37 characters; empty when a text
// has not its exact length.
std::string AssemblyTableWriteCommand(const AssemblyTexts& unit, std::string_view modelText);

}  // namespace tarnel
