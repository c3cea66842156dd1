/*
 * Builds a family-A page over a fake host, loads a record into it, and lets a test drive the
 * controls and read back the result as a record or as image bytes. The host must be filled before
 * the page is built on it.
 */
#pragma once
// A family-A interface page on a fake window: a model with every key on
// unless a case turns one off, the family's profile and product rules.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <memory>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_rules.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/core/image/codec_fixture.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel::testing {

struct ARig {
  // Declared before the page, so it is destroyed after it.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  int link;

  ARig(PageId id, int linkType, const std::function<void(SETTINGS&)>& model = {},
       const char* series = "RV41")
      : link(linkType) {
    host.current = FullyEnabledRecord(linkType);
    host.current.Serial.ctsTime = 5;
    host.current.Serial.ackNakTime = 7;
    if (model) model(host.current);
    // Copied after the model callback, so a key that a case turns off is off in the defaults too.
    host.defaults = host.current;
    host.profile = &FamilyAProfile();
    host.rules = &FamilyAModelRules();
    host.pages = &FamilyAPages();
    host.row.productName = series;
    page = std::make_unique<FramePage>(*FamilyAPages().Find(id), host);
    page->SetTexts(linkType);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
  }
  // Reads the control's own hidden flag, so it works without showing the page.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Enabled(int id) const { return page->Control(id)->isEnabled(); }
  QComboBox* List(int id) const { return static_cast<QComboBox*>(page->Control(id)); }
  void Click(int id) { page->Button(id)->click(); }
  void Choose(int id, int row) {
    List(id)->setCurrentIndex(row);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is raised by hand.
    emit List(id)->activated(row);
  }
  void Type(int id, const QString& text) { page->Box(id)->setText(text); }
  SETTINGS Stored() {
    // Fields the page does not write keep their loaded values.
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
};

// The bytes family A's plan writes for a record (65 lines).
inline std::vector<uint8_t> FamilyABlock(SETTINGS s) {
  const ImageFamily& a = FamilyAImage();
  std::vector<uint8_t> image(static_cast<size_t>(a.ImageSize()), 0);
  ParamImageEnv env(a, a.lineCount);
  EXPECT_TRUE(SettingsToParamImage(image, s, env));
  return image;
}

}  // namespace tarnel::testing
