#pragma once
// What a setting-barcode document holds beside its codes and its report,
// decided once for the printed, the previewed and the Word document of a
// window, so that the documents of one window agree.
#include "settings/report/setting_document_sources.h"

namespace tarnel {

struct SettingDocumentSections {
  // The charger reflect menu code after the parameter codes.
  bool chargerMenu = false;
};

// `kind` 0 is the parameter document, 1 the script document. The charger
// takes the settings a reader carries for it only where the host reaches
// the reader through the charger; a reader talking to its host directly
// has no use for the reflect menu.
inline SettingDocumentSections DocumentSections(const SettingDocumentSources& sources, int kind) {
  SettingDocumentSections sections;
  sections.chargerMenu = kind == 0 && sources.current.Head.viaCradle != 0;
  return sections;
}

}  // namespace tarnel
