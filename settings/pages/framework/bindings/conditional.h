#pragma once
#include <vector>

#include "settings/pages/framework/binding.h"

namespace tarnel {

struct PageDeclaration;

using RecordTest = bool (*)(const SETTINGS&);

// The inner binding stores only into a record for which the test holds
// (other records keep the field as it is).
BindingPtr StoreIf(RecordTest when, BindingPtr inner);
// The inner binding loads only from a record for which the test holds
// (otherwise the controls keep what they show).
BindingPtr LoadIf(RecordTest when, BindingPtr inner);

// The inner binding's checks run only while the button is clear (a box that
// has no meaning while the button is ticked).
BindingPtr ValidateUnlessChecked(int buttonId, BindingPtr inner);
// The inner binding's checks run only while the button is ticked.
BindingPtr ValidateWhileChecked(int buttonId, BindingPtr inner);
// The inner binding's checks run only while the control is shown (a box of
// an option group the model or the chosen mode hides).
BindingPtr ValidateWhileShown(int id, BindingPtr inner);

// The inner binding's checks run at the page's check only while the box
// holds the focus; leaving the box runs them as ever.
BindingPtr ValidateWhileFocused(int id, BindingPtr inner);

// The inner binding's checks run only while the current record passes the
// test (a box the model hides).
BindingPtr ValidateIf(RecordTest when, BindingPtr inner);
// The inner binding's checks warn and correct the box but never keep the
// user on the page.
BindingPtr WarnOnly(BindingPtr inner);

// Where the test holds for the record, the inner binding shows and stores
// `value` of the record in place of its field: a setting the reader keeps in
// bits that another setting decides, shown (greyed by a gate) as that one
// sets it and kept equal to it, so that both send the same.
BindingPtr Follows(RecordTest when, FieldRef field, int (*value)(const SETTINGS&),
                   BindingPtr inner);
// The same for settings another step sets as a whole (strings, several
// fields): where the test holds, `bring` puts the record in step, and the
// inner binding shows and stores what it leaves.
BindingPtr FollowsStep(RecordTest when, void (*bring)(SETTINGS&), BindingPtr inner);
// Settings the block settles as a whole on its way out, in a copy of the
// record (what a charger carries): where the test holds, the inner binding
// shows what `settle` leaves and stores nothing, so that the record keeps
// the user's own values for when the test no longer holds.
BindingPtr ShowsSettled(RecordTest when, void (*settle)(SETTINGS&), BindingPtr inner);
// Puts every following field of the pages (a Follows binding of a page's
// list) to the value it follows. The window runs it whenever a page is
// stored, so that the record, and what reads it (the settings report),
// shows what is sent even for a following page never opened.
void BringFollowersIntoStep(const std::vector<const PageDeclaration*>& pages, SETTINGS& s);

// The inner binding's controls are shown, not offered, where the model's
// block holds none of `fields`: a choice that means nothing without them
// (the tick that sends a string the block has no place for).
BindingPtr OfferedWith(std::vector<FieldRef> fields, BindingPtr inner);
// The controls (one radio of a setting's list) are shown, not offered, where
// the model's block cannot tell `value` of the field from its `others`: the
// reader would get one of those instead.
BindingPtr OfferedAsChoice(std::vector<int> controls, FieldRef field, int value,
                           std::vector<int> others);

// A store writes a fixed value into the field (with StoreIf: a field that
// has no meaning while another setting is off).
BindingPtr StoreConstant(FieldRef field, int value);

}  // namespace tarnel
