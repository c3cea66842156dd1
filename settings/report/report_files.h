#pragma once
// The two text-file writers: the settings report and the ADF script listing
// as UTF-8 text files with CR LF line ends, written in one atomic step.
#include <string>

#include "settings/core/family_profile.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/record/settings_record.h"
#include "settings/report/report_context.h"
#include "settings/report/report_variant.h"

namespace tarnel {

struct ReportFileJob {
  const FamilyProfile& family;
  const ReportVariant& variant;
  ReportFlags flags;
  // Copied into the report's context; the text target empties the date.
  const SETTING_FILE_INFO& info;
  // 0: only changed items, where the family's listing honours it.
  int listAll = 1;
};

// The report text as the file holds it.
std::string SettingsReportText(const ReportFileJob& job, const SETTINGS& cur, const SETTINGS& ref);
std::string ScriptReportText(const ReportFileJob& job, const SETTINGS& cur, const SETTINGS& ref);

// False when the file cannot be written; an existing file is then left as it was.
bool WriteSettingsReportFile(const std::string& path, const ReportFileJob& job, const SETTINGS& cur,
                             const SETTINGS& ref);
bool WriteScriptReportFile(const std::string& path, const ReportFileJob& job, const SETTINGS& cur,
                           const SETTINGS& ref);

}  // namespace tarnel
