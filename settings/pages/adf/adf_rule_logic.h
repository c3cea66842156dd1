#pragma once
// The data-editing rule page's rules without any window: which groups of
// controls each edit mode shows, and how block numbers, block-sorting
// positions and the output order stay consistent. The page runs them over
// its controls.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel::adf_rule {

enum EditMode : int {
  kNonEdit = 0,
  kExtraction = 1,
  kDelimitedText = 2,
  kConversion = 3,
  kScript = 4,
  kBlockSorting = 5
};
enum ExtractMethod : int { kStringExtraction = 0, kBlockExtraction = 1, kAiExtraction = 2 };

enum class Group {
  ExtractionMethod,
  Condition,
  Positions,
  Blocks,
  AiMode,
  AiSplit,
  Conversion,
  OutputFormat,
  CutType,
  BlockSorting
};

struct ViewState {
  int editMode = kNonEdit;
  int extractMethod = kStringExtraction;
  bool aiSplitMode = true;    // "AI split mode" rather than parentheses
  bool modelVer = false;      // model flag "VER"
  bool modelCutType = false;  // model flag "CUT_TYPE"
};

// The groups shown; every other group is hidden.
std::set<Group> ShownGroups(const ViewState& view);

// The output order after slot `slot` (0..4) was set to `value` (0 empty,
// k block k): a block held by another slot swaps into slot's old value,
// then the filled slots are packed to the front.
std::array<int, 5> SetOutputOrder(std::array<int, 5> slots, int slot, int value);

// What a check asks of the page: an edit emptied or corrected, a message.
struct Finding {
  int edit = -1;          // index of the edit changed, -1 none
  std::string newText;    // its new text
  int textId = 0;         // message: 10024 range warning, 10527 duplicate, ...
  int low = 0, high = 0;  // the range of a range warning
};

// The extraction block number edit `index` (0..2) was left: a text that is
// not empty must be 1..99, and no two edits may name the same block (the
// later of two equal edits is emptied).
std::vector<Finding> CheckBlockNumber(std::array<std::string, 3> texts, int index);

// The page's check of the block extraction: every filled edit 1..99, no
// duplicates, and at least one block left. `ok` false keeps the user on
// the page.
struct BlocksCheck {
  std::vector<Finding> findings;
  bool ok = true;
};
BlocksCheck ValidateBlocks(std::array<std::string, 3> texts);

// The block boundaries of block sorting with `blocks` blocks (2..5): the
// first blocks - 1 edits must be strictly increasing within 1..8192 with
// room for the later ones; a bad or empty text becomes its lower bound.
struct PositionsCheck {
  std::vector<Finding> findings;
  int focus = -1;  // the last edit that failed
  bool ok = true;
};
PositionsCheck ValidateSeparatePositions(std::array<std::string, 4> texts, int blocks);

// The start (0), digits (1) and end (2) edits of data string extraction.
using PositionTexts = std::array<std::string, 3>;
enum PositionEdit : int { kStartEdit = 0, kDigitsEdit = 1, kEndEdit = 2 };
enum StartKind : int { kFirstChar = 0, kLastChar = 1, kStartAt = 2 };
enum EndKind : int { kEndToLast = 0, kEndDigits = 1, kEndAt = 2 };

// The position edits as a load fills them: no end (0) reaches the last
// character, 99 with zero padding.
PositionTexts LoadPositions(const AdfValues& adf);
// A store by the checked kinds (-1 none: the fields are left as they are).
void StorePositions(AdfValues& adf, int startKind, int endKind, const PositionTexts& texts);

// The check of position edit `index`: the range 1..max (an empty edit takes
// its default silently), then the start, digits and end kept consistent.
// Warnings other than the range warning only with `warn`.
struct PositionCheck {
  PositionTexts texts;
  std::vector<Finding> messages;  // edit unused; 10024 with its range or 10933
  bool ok = true;
};
PositionCheck CheckPositionEdit(PositionTexts texts, int startKind, int endKind, int index, int max,
                                bool warn);

// The leading decimal digits of a text as a number; 0 without any.
int LeadingNumber(const std::string& text);

// The explanation of an edit mode in the note box (0: empty), with the
// texts of OCR models where they differ.
int ModeNoteText(int editMode, bool ocrModel);

// The code-type names the condition list offers on the current model.
std::vector<std::string> CodeTypeNames(const FamilyProfile& family, const SETTINGS& current);

// Choosing an edit mode other than non-edit ends GTIN conversion on a model
// that reads GTIN, because the reader cannot do both; true when it was on
// (the page then warns with 11226 and turns the GTIN page's icon off).
bool EndGtinConversion(SETTINGS& current, int editMode);

}  // namespace tarnel::adf_rule
