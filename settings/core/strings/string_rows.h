#pragma once
// Rows of the library's string table, one function per area of the library.
// To add an area: write a rows_<area>.cpp (and its <area>_ids.h) here and
// list its function in the table's row sets (string_table.cpp).
#include <span>

#include "platform/string_table.h"

namespace tarnel::strings {

std::span<const plat::StringEntry> CharacterNameRows();
std::span<const plat::StringEntry> Gs1AiRows();
std::span<const plat::StringEntry> FieldCheckRows();
std::span<const plat::StringEntry> ModelDefinitionRows();
std::span<const plat::StringEntry> CoreMessageRows();
std::span<const plat::StringEntry> FilesRows();
std::span<const plat::StringEntry> LinkRows();
std::span<const plat::StringEntry> ProtocolRows();
std::span<const plat::StringEntry> WindowRows();
std::span<const plat::StringEntry> ReportRows();
std::span<const plat::StringEntry> ReportListingRows();
std::span<const plat::StringEntry> ReportSymbologyRows();
std::span<const plat::StringEntry> ReportOperationRows();
std::span<const plat::StringEntry> SoundRows();
std::span<const plat::StringEntry> OperationPageRows();
std::span<const plat::StringEntry> ReportFormatRows();
std::span<const plat::StringEntry> AdfPageRows();
std::span<const plat::StringEntry> ToolsRows();
std::span<const plat::StringEntry> FamilyALinkRows();
std::span<const plat::StringEntry> OutputRows();
std::span<const plat::StringEntry> SymbologyPageRows();
// Family A's own rows, which its kit hands to the table before the shared ones.
std::span<const plat::StringEntry> FamilyAWindowRows();
std::span<const plat::StringEntry> FamilyAReportRows();
std::span<const plat::StringEntry> FamilyAMessageRows();
// All of family A's own rows: window, messages, report.
std::span<const plat::StringEntry> FamilyARows();
// Family B's report: the rows it reads otherwise than family D, then family
// A's report rows (the first of an id wins).
std::span<const plat::StringEntry> FamilyBOwnReportRows();
std::span<const plat::StringEntry> FamilyBReportRows();
std::span<const plat::StringEntry> PickerRows();
std::span<const plat::StringEntry> InterfacePageRows();
std::span<const plat::StringEntry> FamilyAPageRows();
// Family B's own window rows, and what its kit hands to the table: those,
// family A's window and message rows, the shared rows of the numbers its report words
// otherwise (its pages read those), then family B's report rows.
std::span<const plat::StringEntry> FamilyBWindowRows();
std::span<const plat::StringEntry> FamilyBRows();

}  // namespace tarnel::strings
