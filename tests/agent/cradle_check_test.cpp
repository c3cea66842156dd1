/*
 * Tests FindUsbCradle on a temporary folder laid out like a USB device tree, one subfolder per
 * device holding idVendor and product. A single matching cradle gives the text after its product
 * name's first underscore; none or several give nullopt.
 */
#include "agent/cradle_check.h"

#include <gtest/gtest.h>

#include "tests/settings/link/link_test_support.h"

namespace voskel {
namespace {

constexpr uint16_t kVendor = 0x3A4D;

class CradleCheck : public ::testing::Test {
 protected:
  void Device(const std::string& name, const std::string& vendor, const std::string& product) {
    const std::string dir = plat::JoinPath(root.Path(), name);
    plat::MakeFolders(dir);
    plat::WriteFileAtomically(plat::JoinPath(dir, "idVendor"), vendor + "\n");
    plat::WriteFileAtomically(plat::JoinPath(dir, "product"), product + "\n");
  }
  tarnel::testing::TempFolder root;
};

TEST_F(CradleCheck, OneCradleOfTheMakerIsFound) {
  Device("1-1", "3a4d", "QX Reader");
  Device("1-2", "046d", "DX-KB3T_elsewhere");  // another maker
  Device("1-3", "3a4d", "DX-KB3T_CR50_02");
  plat::MakeFolders(plat::JoinPath(root.Path(), "1-3:1.0"));  // an interface, no ids
  EXPECT_EQ(FindUsbCradle(root.Path(), kVendor), std::optional<std::string>("CR50_02"));
}

TEST_F(CradleCheck, NoneTwoOrNoUnderscore) {
  EXPECT_EQ(FindUsbCradle(plat::JoinPath(root.Path(), "missing"), kVendor), std::nullopt);
  EXPECT_EQ(FindUsbCradle(root.Path(), kVendor), std::nullopt);
  Device("2-1", "3a4d", "DX-KB3T");
  // No underscore still counts as found, with an empty text, which callers must tell from nullopt.
  EXPECT_EQ(FindUsbCradle(root.Path(), kVendor), std::optional<std::string>(""));
  // The vendor id matches in either case, so this is a second cradle and the answer becomes
  // ambiguous.
  Device("2-2", "3A4D", "DX-KB3T_B");
  EXPECT_EQ(FindUsbCradle(root.Path(), kVendor), std::nullopt);
}

}  // namespace
}  // namespace voskel
