#pragma once
// Data verification over a trip to the keyboard side: choosing the keyboard
// item turns n-point verification into regular reading with its warning and
// switches nothing on behind the user's back. Back on the serial item the
// saved file holds no preset registration, a look at the comparison page
// changes no byte of it, and n-point chosen again offers the preset unticked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/window/saved_parameters.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel::testing {

inline void ExpectTheKeyboardSideSwitchesNoPresetOn(WindowRig& rig) {
  constexpr int kNPoint = 1112, kPresetOn = 1014, kDigits = 1016, kStart = 1017;
  constexpr int kVerificationOff = 11467, kVerificationByte = 58, kPresetBit = 0x02;
  ASSERT_NE(rig.ShowPage(PageId::Serial), nullptr);
  FramePage* compare = rig.ShowPage(PageId::Datacmp);
  ASSERT_NE(compare, nullptr);
  compare->Button(kNPoint)->click();
  compare->Box(kDigits)->setText("5");
  compare->Box(kStart)->setText("1");
  ASSERT_FALSE(compare->Checked(kPresetOn));
  ASSERT_NE(rig.ShowPage(PageId::Serial), nullptr);
  rig.messages.shown.clear();
  ASSERT_NE(rig.ShowPage(PageId::Keyboard), nullptr);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{LoadResString(kVerificationOff)});
  ASSERT_NE(rig.ShowPage(PageId::Serial), nullptr);

  const std::string back = SavedParameters(rig, "back.dat");
  EXPECT_EQ(SavedByte(back, kVerificationByte) & kPresetBit, 0) << "preset registration on";
  ASSERT_NE(rig.ShowPage(PageId::Datacmp), nullptr);
  ASSERT_NE(rig.ShowPage(PageId::Serial), nullptr);
  EXPECT_EQ(DifferentLine(back, SavedParameters(rig, "looked.dat")), "")
      << "a look at the comparison page";
  compare = rig.ShowPage(PageId::Datacmp);
  ASSERT_NE(compare, nullptr);
  compare->Button(kNPoint)->click();
  EXPECT_FALSE(compare->Checked(kPresetOn));
}

}  // namespace tarnel::testing
