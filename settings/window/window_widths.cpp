/*
 * Turns the widths a family and its page names ask for into window, tree and least widths that
 * suit the room on the screen.
 */
#include "settings/window/window_widths.h"

#include <algorithm>

namespace tarnel {

WindowWidths FitWidths(const WidthNeeds& needs, int room) {
  const int tree = std::max(needs.familyTree, needs.names);
  const int wider = tree - needs.familyTree;
  const int wanted = std::max(needs.familyWindow + wider, needs.lead + tree + needs.frame);
  const int least = needs.least + wider;
  if (room >= least) return {std::min(wanted, room), tree, least};
  // With lead 10, frame 600 and tree 200, a room of 780 leaves the tree 170; a room of 700 would
  // leave 90, so it keeps 155. The inner min stops the lower bound from passing the upper one when
  // the tree itself is narrower than 155.
  const int yielded = room - needs.lead - needs.frame;
  return {room, std::clamp(yielded, std::min(tree, kLeastTreeWidth), tree), room};
}

}  // namespace tarnel
