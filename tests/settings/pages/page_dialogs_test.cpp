// Page dialogs by key: the handler edits the page's payload in place, and a
// name or payload the window does not know is a Cancel.
#include <gtest/gtest.h>

#include <string>

#include "settings/pages/framework/page_dialog.h"

namespace tarnel {
namespace {

struct Count {
  int value = 0;
};
inline constexpr PageDialogKey<Count> kCountDialog{"test.count"};
// The same name with another payload: a page and a window out of step.
inline constexpr PageDialogKey<std::string> kCountAsText{"test.count"};

TEST(PageDialogs, TheHandlerOfTheKeyEditsThePayloadAndOthersCancel) {
  PageDialogs dialogs;
  int runs = 0;
  dialogs.Add(kCountDialog, [&](Count& c) {
    ++runs;
    c.value += 2;
    return c.value < 5;
  });
  Count count{1};
  EXPECT_TRUE(dialogs.Run(kCountDialog.id, std::any(&count)));
  EXPECT_EQ(count.value, 3);
  EXPECT_FALSE(dialogs.Run(kCountDialog.id, std::any(&count)));  // the handler's Cancel
  EXPECT_EQ(count.value, 5);

  std::string text = "kept";
  EXPECT_FALSE(dialogs.Run(kCountAsText.id, std::any(&text)));
  EXPECT_FALSE(dialogs.Run("test.unknown", std::any(&count)));
  EXPECT_FALSE(dialogs.Run(kCountDialog.id, std::any(static_cast<Count*>(nullptr))));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(text, "kept");
}

}  // namespace
}  // namespace tarnel
