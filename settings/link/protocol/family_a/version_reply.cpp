/*
 * Finds the version text in the received characters, slices the unit's three texts from its end
 * and builds the table write command from such texts. Positions are counted back from the end, so
 * SplitVersionReply relies on the exact cut made by AcceptedVersionReply.
 */
#include "settings/link/protocol/family_a/version_reply.h"

#include "settings/core/vocab/family_a/vocab_a.h"

namespace tarnel {

namespace {

constexpr std::string_view kVersionMarker = "Ver. ", kPartMarker = "582017";
constexpr size_t kAfterPartMarker = 25, kTailChars = 37;

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::optional<std::string> AcceptedVersionReply(std::string_view received) {
  const size_t start = received.find(kVersionMarker);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t part = received.find(kPartMarker, start + kVersionMarker.size());
  // The 25 characters include the marker itself; until they have all arrived, the reply counts as
  // incomplete.
  if (part == std::string_view::npos || received.size() - part < kAfterPartMarker)
    return std::nullopt;
  return std::string(received.substr(start, part + kAfterPartMarker - start));
}

std::optional<AssemblyTexts> SplitVersionReply(std::string_view accepted) {
  // A shorter text would be sliced out of its own start.
  if (accepted.size() < kTailChars) return std::nullopt;
  const std::string_view tail = accepted.substr(accepted.size() - kTailChars);
  // In the 37 characters the part number takes 0 to 10, the marker starts at 37 - 25 = 12, the
  // code takes 27 and 28, and the model text 30 to 36.
  AssemblyTexts texts{std::string(tail.substr(0, 11)), std::string(tail.substr(27, 2)),
                      std::string(tail.substr(30, 7))};
  if (Blank(texts.partNumber) || Blank(texts.code) || Blank(texts.modelText)) return std::nullopt;
  return texts;
}

std::string AssemblyTableWriteCommand(const AssemblyTexts& unit, std::string_view modelText) {
  // unit.modelText is not used: the model text to write comes as its own argument.
  if (unit.partNumber.size() != 11 || unit.code.size() != 2 || modelText.size() != 7) return {};
  return std::string(kAssemblyTableWriteA) + unit.partNumber + "_" + unit.code + "_" +
         std::string(modelText);
}

}  // namespace tarnel
