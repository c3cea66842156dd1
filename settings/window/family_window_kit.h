#pragma once
// What one family's main window does differently, handed to the window
// beside the family kit by the library's export: its commands with their
// menus, tool bars and keys, and the steps it does its own way. The frame
// (menus built from the layout, dispatch, page tree and page area, busy
// state) stays the window's.
#include <array>
#include <span>
#include <string_view>

#include "settings/pages/page_class.h"
#include "settings/window/command_table.h"
#include "settings/window/window_family_hooks.h"

namespace tarnel {

struct SETTINGS;

struct FamilyWindowKit {
  const CommandSet& commands;
  const WindowFamilyHooks& hooks;
  // The family's pages with a class of their own.
  std::span<const PageClass> pageClasses = {};
  // Window size and the split between the page tree and the page frame.
  int windowWidth = 895;
  int treeWidth = 244;
  int frameX = 260;
  // Whether the maintenance commands bring back "Write new scanner
  // firmware" for a model; null: for every model.
  bool (*newFirmwareItemOffered)(const SETTINGS&) = nullptr;
  // Whether what the maintenance commands revealed (the firmware item, the
  // report's maintenance categories) stays for the window's lifetime;
  // otherwise every model change hides it again.
  bool maintenanceOutlivesModel = false;
  // Whether the firmware and reader-information commands open the link
  // before they start; otherwise their bodies connect where they need the
  // reader, after their questions.
  bool openLinkBeforeReaderCommand = true;
  // Whether the Bluetooth connection dialog (start-up and Options) offers
  // closing the port after each command.
  bool bluetoothCloseChoice = true;
  // The product rule that names the model's help file; empty: the help
  // word of the family or the record.
  std::string_view helpFileRule = {};
  // The help files lie beside the settings library's own file rather than
  // in the program's folder.
  bool helpBesideLibrary = false;
  // The Bluetooth settings dialog explains stealth mode on every click.
  bool stealthNoteAlways = false;
  // Whether ticking the adapter switch first corrects the settings the
  // adapter cannot carry; family A's adapter takes them as they are.
  bool adapterCorrection = true;
  // Whether "Load set data" brings the read settings in line with the
  // adapter chosen on the charger sheet; family A takes them as read.
  bool readFixesAdapterSettings = true;
  // Whether "Load set data" on USB clears the anti-noise switch; family B
  // keeps its noise-immunity level in that field.
  bool readResetsUsbAntinoise = true;
  // Whether the image "Load set data" reads becomes the image every later
  // send, save and setting barcode starts from, so that bytes no converter
  // writes go back as the reader holds them; family D keeps the default or
  // last opened file's image.
  bool readBecomesBaseImage = false;
  // Whether the Word document of the setting barcodes leaves out a script
  // part longer than its codes may carry; families A and B write it whole.
  bool wordDropsLongScript = true;
  // The library whose pictures the window shows, and their numbers: the
  // tree images at start (page off, page on, category, charger or adapter),
  // and the category picture and window icon a model gets, each named by a
  // product rule or else fixed.
  std::string_view pictureLibrary = "TarnelD";
  std::array<int, 4> treeBitmaps = {131, 133, 233, 205};
  std::string_view categoryPictureRule = {};
  int categoryPicture = 233;
  std::string_view windowIconRule = {};
  int windowIcon = 128;
};

}  // namespace tarnel
