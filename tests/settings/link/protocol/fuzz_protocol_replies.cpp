// Reply parsers against arbitrary bytes: the PARA image, block texts, reply
// fields, identification texts, firmware headers and the model lookup.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "launch_data/launch_records.h"
#include "settings/link/commands/identity_record.h"
#include "settings/link/protocol/block_text.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/model_match.h"
#include "settings/link/protocol/para_reply.h"
#include "settings/link/protocol/reply_fields.h"
#include "settings/link/protocol/scanner_info_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarnel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Both calls parse the same text, once into 3088 bytes with the default checks and once into
  // 1040 bytes with the second check off, so each buffer size meets the input.
  std::vector<uint8_t> image(3088, 0x55);
  ParseParaReply(text, image);
  std::vector<uint8_t> small(1040, 0x55);
  ParseParaReply(text, small, ParaCheckRules{.secondCheck = false});

  ParsedBlock block;
  ParseBlockText(kParamBlockFormat, text, block);
  ParseBlockText(kAdfBlockFormat, text, block);

  for (char sep : {' ', ','}) {
    // Ten indices are asked for however many fields the split gave, so lookups past the last field
    // run too.
    const auto fields = SplitReplyFields(text, sep);
    for (size_t i = 0; i < 10; ++i) ReplyField(fields, i);
  }
  FirmwareFileModel(std::span<const uint8_t>(data, size));

  // Rows from the text: the reader's texts and three list rows.
  const auto parts = SplitReplyFields(text, '\n');
  // Yields an empty text past the last part, so short input still fills all four rows. Row r takes
  // parts 4r to 4r+3: row 2 reads parts 8 to 11, and its last one goes to both reserved and
  // productName.
  auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  std::vector<MTYPE_DATA> rows(4);
  for (size_t r = 0; r < rows.size(); ++r) {
    launch::SetText(rows[r].identCode1, part(4 * r));
    launch::SetText(rows[r].identCode2, part(4 * r + 1));
    launch::SetText(rows[r].paramVersion, part(4 * r + 2));
    launch::SetText(rows[r].reserved, part(4 * r + 3));
    launch::SetText(rows[r].productName, part(4 * r + 3));
    BuildScannerInfoText(ScannerInfoOf(rows[r]));
  }
  const int index = LookupModel<MTYPE_DATA, MTYPE_DATA>(
      rows[0], std::span<const MTYPE_DATA>(rows.data() + 1, rows.size() - 1));
  // The list passed in is rows 1 to 3, so a match can only be 0, 1 or 2. An index of 3 or more
  // would read past the list and traps here; a negative one passes.
  if (index >= static_cast<int>(rows.size() - 1)) __builtin_trap();
  return 0;
}
