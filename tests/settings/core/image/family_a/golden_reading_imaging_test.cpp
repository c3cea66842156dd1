#include <gtest/gtest.h>

#include "settings/core/image/family_a/family_a_sections.h"
