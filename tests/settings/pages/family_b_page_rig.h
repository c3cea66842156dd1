/*
 * Builds one page at a time on a fake host that carries the family's pages, model rules and
 * profile. A test sets up the host's record first and then opens the page, because opening is what
 * loads the record and applies the model's keys to the controls; refusals and warnings then
 * collect in the host's messages.
 */
#pragma once
// Family B's pages on a stand-in window with the family's kit and texts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel::testing {

class FamilyBPageRig : public ::testing::Test {
 protected:
  void SetUp() override {
    host.pages = &FamilyBPages();
    host.rules = &FamilyBKit().modelRules;
    host.profile = &FamilyBKit().profile;
    host.row.productName = "SQB12-U";
  }
  const ScopedLibraryTexts texts_{FamilyBKit().stringRows};
  FramePage& Open(PageId id) {
    page = std::make_unique<FramePage>(*FamilyBPages().Find(id), host);
    page->SetTexts(0);
    page->LoadSettings(host.current);
    page->EnableByModel(&host.current);
    return *page;
  }
  // Empties the list as it reads it, so a second call gives only the messages shown since the
  // first.
  std::vector<int> MessageIds() {
    std::vector<int> out;
    for (const auto& m : host.messages.shown) out.push_back(m.textId);
    host.messages.shown.clear();
    return out;
  }
  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

}  // namespace tarnel::testing
