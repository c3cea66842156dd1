/*
 * Builds a settings report or a script listing in memory and returns it as text or writes it to a
 * path. Both kinds go through ReportText, which sets up target, report and context and lets a
 * callback choose the listing. The file writers have the complete text before they touch the path.
 */
#include "settings/report/report_files.h"

#include "platform/files.h"
#include "settings/report/category_formatters.h"
#include "settings/report/text_report_target.h"

namespace tarnel {
namespace {

ReportContext TextFileContext(const SETTING_FILE_INFO& info, int listAll) {
  ReportContext context;
  context.file = info;
  // Clears the date in the context's own copy; the caller's file information keeps it.
  context.file.date.clear();
  context.output = ReportOutput::TextFile;
  context.listAll = listAll;
  context.pageNumber = 1;
  return context;
}

template <typename Run>
std::string ReportText(const ReportFileJob& job, Run&& run) {
  // The report writes through this target, so the target is declared first and outlives it.
  TextReportTarget target(job.variant);
  SettingsReport report(target, job.family, job.variant, job.flags);
  ReportContext context = TextFileContext(job.info, job.listAll);
  run(report, context);
  return target.Text();
}

}  // namespace

std::string SettingsReportText(const ReportFileJob& job, const SETTINGS& cur, const SETTINGS& ref) {
  return ReportText(job, [&](SettingsReport& report, ReportContext& context) {
    report.ReportAllSettings(cur, ref, context, 0, 0);
  });
}

std::string ScriptReportText(const ReportFileJob& job, const SETTINGS& cur, const SETTINGS& ref) {
  return ReportText(job, [&](SettingsReport& report, ReportContext& context) {
    ReportScriptFields(report, cur, ref, context, 0, 0);
  });
}

bool WriteSettingsReportFile(const std::string& path, const ReportFileJob& job, const SETTINGS& cur,
                             const SETTINGS& ref) {
  return plat::WriteFileAtomically(path, SettingsReportText(job, cur, ref));
}

bool WriteScriptReportFile(const std::string& path, const ReportFileJob& job, const SETTINGS& cur,
                           const SETTINGS& ref) {
  return plat::WriteFileAtomically(path, ScriptReportText(job, cur, ref));
}

}  // namespace tarnel
