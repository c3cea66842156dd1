#pragma once
// The step before a family-A firmware rewrite: a unit of a series that can
// be converted reports its model text, and one that still carries the older
// model text is converted first (its assembly table rewritten, its settings
// read before and written back after).
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "settings/link/comm_settings.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/link/protocol/family_a/version_reply.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

class AssemblyCheck {
 public:
  // Keeps the unit's settings image as a setting file before the conversion
  // returns the unit to its factory settings: the file's path, or "" when
  // it could not be written.
  using SaveSettings = std::function<std::string(std::span<const uint8_t> image)>;

  AssemblyCheck(ReaderSession& session, SettingsTransfer& transfer, ICommandUi& ui,
                SaveSettings save);

  // True when the rewrite may go on; `converted` tells that the unit's model
  // text was changed (the link is closed then).
  bool CheckModelBeforeRewrite(const PORT_CONFIG& line, bool* converted);
  // "VERASSY" on `line`: the reply's three texts; false after 10027.
  bool ReadVersionInfo(const PORT_CONFIG& line, AssemblyTexts* out);
  // Rewrites the unit's model text to `target` and writes its settings back.
  bool ConvertAssemblyModel(const PORT_CONFIG& line, const AssemblyTexts& unit,
                            std::string_view target);
  // The command alone, in the line's framing; no reply is awaited.
  bool SendAssemblyTableWrite(const PORT_CONFIG& line, const AssemblyTexts& unit,
                              std::string_view modelText);

 private:
  bool QueryVersionAssembly(const PORT_CONFIG& line, std::string* accepted);
  bool OpenOnLine(const PORT_CONFIG& line);
  void SendInFraming(const PORT_CONFIG& line, std::string_view text);
  bool Error(int textId, std::initializer_list<std::string> args = {});

  ReaderSession& session_;
  SettingsTransfer& transfer_;
  ICommandUi& ui_;
  SaveSettings save_;
};

}  // namespace tarnel
