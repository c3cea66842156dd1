#pragma once
// Switches the process to a locale whose decimal point is a comma (the one
// the build generates, else an installed one) for the life of the object.
#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

namespace quorell_test {

class CommaLocale {
 public:
  CommaLocale() {
    const char* dir = std::getenv("QUORELL_TEST_LOCALE_DIR");
#ifdef QUORELL_TEST_LOCALE_DIR_DEFAULT
    if (!dir) dir = QUORELL_TEST_LOCALE_DIR_DEFAULT;
#endif
    if (dir) setenv("LOCPATH", dir, 1);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
        std::locale::global(std::locale(name));
        active_ = true;
        return;
      }
    }
    std::setlocale(LC_ALL, "C");
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    unsetenv("LOCPATH");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool active() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace quorell_test
