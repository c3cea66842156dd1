#pragma once
// Tree rules families A and B share: the icons of a choice made by sibling
// items, and the keyboard side's data verification guard.
#include <initializer_list>

#include "settings/pages/framework/page_id.h"

class QTreeWidgetItem;

namespace tarnel {

class FamilyWindow;

// The chosen item's icon on, its siblings' off.
void MarkChosen(FamilyWindow& window, QTreeWidgetItem* chosen, std::initializer_list<PageId> all);

// On the keyboard side data verification cannot run: it is turned off once
// with a warning, and with preset comparison on and no preset the user is
// taken to the data comparison page. The family decides what its keyboard
// side is.
void GuardKeyboardVerification(FamilyWindow& window, QTreeWidgetItem* item, bool keyboardSide);

}  // namespace tarnel
