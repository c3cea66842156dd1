/*
 * Turns a series, a link kind and a few version texts into the rewrite command to send and the
 * model field a firmware file must show. Both lookups first ask the family's product rules for a
 * group name, then search a constant table by that name and the link. No state is kept, and an
 * unknown series or link kind gives an empty command or nullopt, which the rewrite treats as a
 * refusal.
 */
#include "settings/link/commands/family_a/firmware_tables_a.h"

#include <array>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {

namespace {

// Links by kind: USB-COM, RS-232C, Bluetooth.
using Links = std::array<bool, 3>;
constexpr Links kUsb{true, false, false}, kSerial{false, true, false}, kBt{false, false, true},
    kWire{true, true, false}, kAny{true, true, true};

// The links a series' boot program can be reached on, by the name its
// command carries (the product rule's answer); the others get no command.
struct CommandLinks {
  std::string_view name;
  Links links;
};
// A name listed here is limited to the marked links; a name without a row passes on all three, so
// a new restricted series needs a row.
constexpr CommandLinks kCommandLinks[] = {{"LM43", kBt}, {"LM52X", kWire}, {"ZE41", kUsb}};

struct SpeedRow {
  const char* suffix;
  const char* baud;
};
constexpr SpeedRow kSpeeds[] = {{"_+B38400+PN+D8+S1", "38400"}, {"_+B115200+PN+D8+S1", "115200"}};

constexpr std::string_view kRewritePrefixA = "REWRITE_PROGRAM_";

// One row of the file check by the series' file group (the product rule's
// answer), tried in order. A row holds when the link is one of its links
// and its condition holds.
enum class When { Always, SecondTextIs, VersionFrom10 };
struct ModelRow {
  std::string_view group;
  Links links;
  When when;
  const char* secondText;  // for SecondTextIs
  const char* field;
};
// Order matters: the first row that holds wins, so conditional rows stand before the Always row of
// the same group and link. For "RV" on RS-232C the second text "RV46XS " wins whatever the
// version; otherwise a version ending in "10" gives "+RV41XS" and one ending in "09" falls through
// to "RV41XS ". Each field is seven characters long, and its trailing blanks count in a whole-text
// comparison.
constexpr ModelRow kModelRows[] = {
    {"RV52", kWire, When::Always, nullptr, "RV52XEN"},
    {"RV52", kBt, When::Always, nullptr, "RV52XEW"},
    {"RV", kSerial, When::SecondTextIs, "RV46XS ", "RV46XS "},
    {"RV", kSerial, When::VersionFrom10, nullptr, "+RV41XS"},
    {"RV", kSerial, When::Always, nullptr, "RV41XS "},
    {"RV", kUsb, When::SecondTextIs, "RV46XH ", "RV46XH "},
    {"RV", kUsb, When::VersionFrom10, nullptr, "+RV41XH"},
    {"RV", kUsb, When::Always, nullptr, "RV41XH "},
    {"RV", kBt, When::SecondTextIs, "RV46XW ", "RV46XW "},
    {"RV", kBt, When::VersionFrom10, nullptr, "+RV41XW"},
    {"RV", kBt, When::Always, nullptr, "RV41XW "},
    {"WP53", kSerial, When::Always, nullptr, "WP52S  "},
    {"WP53", kUsb, When::Always, nullptr, "WP52H  "},
    {"WP52", kSerial, When::Always, nullptr, "WP52+S "},
    {"WP52", kUsb, When::Always, nullptr, "WP52+H "},
    {"WP", kSerial, When::Always, nullptr, "WP43S  "},
    {"WP", kUsb, When::VersionFrom10, nullptr, "+WP43H "},
    {"WP", kUsb, When::Always, nullptr, "WP43H  "},
    {"LM52", kAny, When::VersionFrom10, nullptr, "+LM52XN"},
    {"LM52", kAny, When::Always, nullptr, "LM52XN "},
    {"LM57", kAny, When::Always, nullptr, "LM57XN "},
    {"LM43", kAny, When::Always, nullptr, "LM43XW "},
    {"LM", kWire, When::Always, nullptr, "LM41XN "},
    {"LM", kBt, When::Always, nullptr, "LM41XW "},
    {"ZE", kUsb, When::Always, nullptr, "LM41XN "},
    {"FJ", kWire, When::Always, nullptr, "FJ78N  "},
    {"FJ", kBt, When::Always, nullptr, "FJ78W  "},
    {"HN", kSerial, When::Always, nullptr, "HN57   "},
};

}  // namespace

RewriteCommand FamilyARewriteCommand(std::string_view series, int linkKind, int speed) {
  const std::string_view name = FamilyAModelRules().Answer(a_rule::kFirmwareCommandGroup, series);
  // The range check must come before the tables are searched, because `linkKind` indexes the
  // three-element link arrays directly.
  if (name.empty() || linkKind < 0 || linkKind > 2) return {};
  for (const CommandLinks& row : kCommandLinks)
    if (row.name == name && !row.links[linkKind]) return {};
  // Off RS-232C the speed is ignored and no line setting is returned, so the caller stays on the
  // line it opened.
  if (linkKind != 1) return {std::string(kRewritePrefixA) + std::string(name), std::nullopt};
  if (speed < 0 || speed > 1) return {};
  return {std::string(kRewritePrefixA) + std::string(name) + kSpeeds[speed].suffix,
          LineSetting{kSpeeds[speed].baud, "8", "1", "NONE"}};
}

std::optional<std::string> FamilyAExpectedModelField(std::string_view series, int linkKind,
                                                     std::string_view paramVersion,
                                                     std::string_view secondText) {
  const std::string_view group = FamilyAModelRules().Answer(a_rule::kFirmwareFileGroup, series);
  if (group.empty() || linkKind < 0 || linkKind > 2) return std::nullopt;
  const std::string_view tail =
      paramVersion.size() >= 2 ? paramVersion.substr(paramVersion.size() - 2) : paramVersion;
  // A text comparison, which orders two-digit endings as numbers: "09" is below "10", "12" is not.
  // An empty version compares as below.
  const bool from10 = tail >= "10";
  for (const ModelRow& row : kModelRows) {
    if (row.group != group || !row.links[linkKind]) continue;
    if (row.when == When::SecondTextIs && secondText != row.secondText) continue;
    if (row.when == When::VersionFrom10 && !from10) continue;
    return std::string(row.field);
  }
  // Reached when the group has no row for the link, such as "HN" on anything but RS-232C.
  return std::nullopt;
}

}  // namespace tarnel
