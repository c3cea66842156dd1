#pragma once
// The magic key page's checks, shared by every family's form of the page.
// The function radios, switching-code lists and character boxes keep their
// ids in each form.
#include <span>

#include "settings/pages/framework/binding.h"

namespace tarnel::magic_key {

// Turns the reading of a switching code on, with its page's tree icon.
// `grouped`: the UPC/EAN entry stands for the whole UPC/EAN family.
void SwitchReadingOn(PageContext& ctx, int code, bool grouped);

// Code switching needs both codes (whose reading goes on first), character
// transfer one character; otherwise the page refuses, else it commits.
bool Validate(PageContext& ctx, bool grouped);

// A sample's function, one of `shown` by `shift`, with no switching codes.
void SampleFunction(SETTINGS& s, int shift, std::span<const int> shown);

}  // namespace tarnel::magic_key
