#pragma once
// Checks of what the user typed into numeric fields and the Bluetooth PIN.
// A refused value is replaced in the field (default or empty) before the
// warning, so a page never stores an invalid value. A minimum above its
// maximum is the exception: both stay as typed, with the warning, until the
// user puts them right (a check that replaced one would leave the page with
// a value nobody typed).
#include <string>
#include <string_view>

#include "platform/window_services.h"
#include "settings/core/checks/edit_field.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The last read values the pair checks restore.
struct RangeDefaults {
  int minDefault;
  int maxDefault;
  int unused;
};

// Each check reports through the caller's message box.
bool ShowRangeWarning(const plat::UiServices& ui, int min, int max);  // false: text missing
bool ShowUnitWarning(const plat::UiServices& ui, int step);

bool IsDigitsInRange(std::string_view text, int min, int max);
bool CheckDecimalInRange(std::string_view text, double min, double max);

bool CheckEditRange(const plat::UiServices& ui, IEditField& edit, int min, int max,
                    int defaultValue, bool warnIfEmpty, bool warnIfOutOfRange);
bool CheckEditMultiple(const plat::UiServices& ui, IEditField& edit, int step, int defaultValue,
                       bool warn);
// Each side of a minimum/maximum pair against min to max (an empty side takes
// its default silently, a refused one with the range warning), then the
// pair: with warn a minimum above the maximum stays with the pair warning;
// without warn nothing is shown and the minimum takes the maximum's value.
bool CheckEditPair(const plat::UiServices& ui, IEditField& minEdit, IEditField& maxEdit, int min,
                   int max, RangeDefaults defaults, bool warn);
// The same pair check on stored values, silently, as the pair's boxes would
// show and store them: a refused pair is replaced in place.
bool CheckValuePair(int32_t& minValue, int32_t& maxValue, int min, int max, RangeDefaults defaults);
// The digit range of a multi-line line or a multiple-code code. With fix, an
// empty side takes its limit silently, a refused side its default with the
// range warning, and a minimum above the maximum stays with the pair
// warning; without fix nothing changes and nothing is shown. Every step
// runs; false when any found a fault.
bool CheckDigitPair(const plat::UiServices& ui, IEditField& minEdit, IEditField& maxEdit,
                    int lowest, int highest, RangeDefaults defaults, bool fix);

// 1 to 8 characters; letters and digits only when the model checks PINs
// (Bluetooth.availBluetoothPincodeCheck), else printable ASCII; never a
// reserved start ("NAK", "Init ").
bool CheckPinCodeText(const plat::UiServices& ui, const FamilyProfile& family, IEditField& edit,
                      const SETTINGS& record);

}  // namespace tarnel
