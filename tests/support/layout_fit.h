#pragma once
// Whether a window's controls fit their texts and keep clear of one another:
// the window's caption fits its title bar, every caption fits its control, a
// label draws its text inside itself (a line that cannot wrap is cut, at its
// start too when centred, and runs into its neighbours), a tree shows its
// unfolded names without scrolling sideways, every control lies inside the
// widget that holds it, no two sibling controls overlap unless one is a
// group box holding the other, and what a group box holds sits inside its
// frame, below its title; a grid's rows hold a line of their font, and a
// label breaks no Japanese word that the widget holding it has room for.
#include <QWidget>
#include <string>
#include <vector>

namespace testing_support {

std::vector<std::string> LayoutProblems(const QWidget& window);

}  // namespace testing_support
