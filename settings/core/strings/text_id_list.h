#pragma once
// Each area names its text ids once, as a list `AREA(X)` of X(name, id);
// these turn such a list into the named constants and into an array of every
// id of the area (checked by the string-table tests).
#define TARNEL_TEXT_ID_CONSTANT(name, id) inline constexpr int name = id;
#define TARNEL_TEXT_ID_VALUE(name, id) id,
