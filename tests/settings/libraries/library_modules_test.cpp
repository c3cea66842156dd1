// Printing and sound live in modules beside the settings libraries, loaded
// on first use: the libraries themselves do not need Qt Print Support or
// Qt Multimedia (and the print and sound systems under them) to start.
#include <elf.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/link/tools/sound_player.h"
#include "settings/window/print/printer_device.h"
#include "tests/settings/link/link_test_support.h"

namespace tarnel {
namespace {

// The libraries a shared object names as needed (its DT_NEEDED entries).
std::vector<std::string> NeededLibraries(const std::string& path) {
  std::string file;
  if (!plat::ReadWholeFile(path, file) || file.size() < sizeof(Elf64_Ehdr)) return {};
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(file.data());
  if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64)
    return {};
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file.data() + header->e_shoff);
  std::vector<std::string> needed;
  for (int i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNAMIC) continue;
    const char* names = file.data() + sections[sections[i].sh_link].sh_offset;
    const auto* entry = reinterpret_cast<const Elf64_Dyn*>(file.data() + sections[i].sh_offset);
    for (; entry->d_tag != DT_NULL; ++entry)
      if (entry->d_tag == DT_NEEDED) needed.emplace_back(names + entry->d_un.d_val);
  }
  return needed;
}

TEST(LibraryModules, SettingsLibrariesNeedNeitherPrintSupportNorMultimedia) {
  for (const char* library : {QUORELL_LIBRARY_D, QUORELL_LIBRARY_A}) {
    const std::vector<std::string> needed = NeededLibraries(library);
    // The reading itself works: the window's own Qt module is there.
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libQt6Widgets.so.6"), needed.end())
        << library;
    for (const std::string& name : needed) {
      EXPECT_EQ(name.rfind("libQt6PrintSupport", 0), std::string::npos) << library;
      EXPECT_EQ(name.rfind("libQt6Multimedia", 0), std::string::npos) << library;
      // The Word container is written over zlib: no archive library (nor the
      // crypto library under it) loads with the window.
      EXPECT_EQ(name.rfind("libzip", 0), std::string::npos) << library;
    }
  }
}

// The print module beside the program: its printer writes a PDF.
TEST(LibraryModules, PrintModuleLoadsOnDemandAndPrints) {
  testing::TempFolder folder;
  const std::unique_ptr<PrinterDevice> device = LoadPrinterDevice();
  ASSERT_TRUE(device);
  const std::string pdf = plat::JoinPath(folder.Path(), "module.pdf");
  device->Printer().setOutputFormat(QPrinter::PdfFormat);
  device->SetOutputFileName(QString::fromStdString(pdf));
  EXPECT_EQ(device->OutputFileName().toStdString(), pdf);
  {
    const std::unique_ptr<PrintPage> page = device->Begin();
    ASSERT_TRUE(page);
    EXPECT_GT(page->Width(), 0);
    EXPECT_GT(page->DotsPerInch(), 0);
    page->Painter().drawText(100, 100, QStringLiteral("module"));
  }
  std::string written;
  ASSERT_TRUE(plat::ReadWholeFile(pdf, written));
  EXPECT_EQ(written.rfind("%PDF", 0), 0u);
}

// A printer that cannot write its file refuses the job.
TEST(LibraryModules, PrintModuleRefusesAJobItCannotWrite) {
  const std::unique_ptr<PrinterDevice> device = LoadPrinterDevice();
  ASSERT_TRUE(device);
  device->Printer().setOutputFormat(QPrinter::PdfFormat);
  device->SetOutputFileName(QStringLiteral("/proc/no such folder/module.pdf"));
  EXPECT_FALSE(device->Begin());
}

#if QUORELL_SOUND_MODULE
TEST(LibraryModules, SoundModuleLoadsOnDemand) {
  const std::unique_ptr<SoundPlayer> player = LoadSoundPlayer();
  ASSERT_TRUE(player);
  player->Stop();  // nothing playing: nothing happens
}
#endif

}  // namespace
}  // namespace tarnel
