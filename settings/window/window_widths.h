#pragma once
// How the main window shares its width between the page tree and the page
// frame: the tree as wide as its names ask (never narrower than the
// family's tree), the frame as wide as the family's widest page, and the
// window's least width grown by what the tree takes more. In a window at
// least that wide the tree shows its names whole; only a screen narrower
// than that makes the tree yield, down to the least width a tree keeps,
// before the pages scroll.

namespace tarnel {

// The tree's least width: the width of the narrowest family's tree.
inline constexpr int kLeastTreeWidth = 155;

struct WidthNeeds {
  int familyTree = 0;    // the family's tree width
  int names = 0;         // what the tree's names take; 0 while not known
  int lead = 0;          // the window's left edge and the gap beside the tree
  int frame = 0;         // the page frame with the widest page, and the right margin
  int familyWindow = 0;  // the family's opening width beside its own tree
  int least = 0;         // the window's least width beside the family's tree
};

struct WindowWidths {
  int window = 0;  // as wide as asked for, or the room
  int tree = 0;
  int least = 0;  // the window's least width, or the room
};

WindowWidths FitWidths(const WidthNeeds& needs, int room);

}  // namespace tarnel
