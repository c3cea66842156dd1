// Family A's product rules: each rule keeps its own prefixes, order and
// answers, first match wins.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/pickers/cell_sizes.h"

namespace tarnel {
namespace {

using namespace a_rule;
constexpr std::string_view Y = kYes;

// Three rules share this table: kS7, kGroupK and kVerificationMode. A prefix added for one of them
// changes the other two as well.
constexpr PrefixCase kS7Cases[] = {{"LM41", Y}, {"LM43", Y}, {"LM5", Y}, {"FJ-78", Y},
                                   {"WP5", Y},  {"ZE41", Y}, {"RV52", Y}};
// The S7 prefixes without WP5 and RV52. It answers both kS5 and kKeyboardPreset.
constexpr PrefixCase kS5Cases[] = {{"LM41", Y}, {"LM43", Y}, {"LM5", Y}, {"FJ-78", Y}, {"ZE41", Y}};
// Holds the same five prefixes as kS5Cases. Their order has no effect, since no prefix begins
// another and all answer yes. kGroupG and kGroupV both read it.
constexpr PrefixCase kGroupGCases[] = {
    {"LM41", Y}, {"LM43", Y}, {"LM5", Y}, {"ZE41", Y}, {"FJ-78", Y}};
constexpr PrefixCase kRv52Cases[] = {{"RV52", Y}};
// The S7 prefixes without FJ-78.
constexpr PrefixCase kRangeRuleCases[] = {{"LM41", Y}, {"LM43", Y}, {"LM5", Y},
                                          {"WP5", Y},  {"ZE41", Y}, {"RV52", Y}};
// The bare "RV" takes in RV41, RV46 and RV52 alike, where most tables here name single RV series.
constexpr PrefixCase kIndicatorCases[] = {{"RV", Y},    {"LM41", Y}, {"LM43", Y}, {"LM5", Y},
                                          {"FJ-78", Y}, {"WP5", Y},  {"ZE41", Y}, {"HN", Y}};
// WP5 must stay ahead of WP. A WP52 name stops at the first case with an empty answer, while WP43
// passes it and gets yes from the second; the other way round both would get yes.
constexpr PrefixCase kReversedToneCases[] = {{"WP5", {}}, {"WP", Y}};
// RV41 takes JPEG from parameter version 10 on (text compare of the last two).
constexpr PrefixCase kJpegCases[] = {{"RV41", Y, "10"}, {"LM41", Y}, {"LM43", Y},
                                     {"RV46", Y},       {"RV52", Y}, {"ZE41", Y},
                                     {"LM5", Y},        {"WP5", Y},  {"FJ-78", Y}};
// WP52 is written out, so a WP53 name finds no case here, unlike in the tables that say WP5.
constexpr PrefixCase kSoundTimingCases[] = {{"LM41", Y}, {"LM43", Y}, {"WP52", Y},
                                            {"RV52", Y}, {"LM5", Y},  {"FJ-78", Y}};
constexpr PrefixCase kScanTestHeightCases[] = {{"RV52", "386"}, {"WP5", "258"}};
constexpr PrefixCase kScanTestLargerFormCases[] = {{"RV5", Y}};
// The longer prefixes stand before the shorter ones they begin with: WP52 gets 245 and WP43 gets
// 204, LM43 gets 283 and LM41 falls through to 233. With "LM" first, the LM43 and LM5 cases would
// never be reached.
constexpr PrefixCase kPictureCases[] = {{"RV", "168"},   {"WP5", "245"},  {"WP", "204"},
                                        {"LM43", "283"}, {"LM5", "282"},  {"LM", "233"},
                                        {"ZE", "278"},   {"FJ-78", "234"}};
// LM43 has no case of its own here, so it takes the 130 of "LM", although it has its own entry in
// kPictureCases.
constexpr PrefixCase kIconCases[] = {{"RV", "128"}, {"WP5", "246"}, {"WP", "129"},   {"LM5", "281"},
                                     {"LM", "130"}, {"ZE", "130"},  {"FJ-78", "128"}};
// RV46 has to precede RV, and LM43 and LM5 have to precede LM. WP5 may stand last because no bare
// "WP" case comes before it; a WP name other than WP43 or WP5 finds no case.
constexpr PrefixCase kHelpCases[] = {
    {"RV46", "Quorell_2D_RV46.chm"}, {"RV", "Quorell_2D_RV.chm"},
    {"WP43", "Quorell_2D_WP.chm"},   {"LM43", "Quorell_2D_LM43.chm"},
    {"LM5", "Quorell_2D_LM52.chm"},  {"LM", "Quorell_2D_LM.chm"},
    {"ZE", "Quorell_2D_LM.chm"},     {"FJ-78", "FJ_Set.chm"},
    {"WP5", "Quorell_2D_WP52.chm"}};
// Serves kNoSettingBarcodes and kRtsInverted, so a change for the menus also reaches the serial
// page's RTS rule.
constexpr PrefixCase kHnCases[] = {{"HN", Y}};
constexpr PrefixCase kDataOutputCases[] = {{"HN", "11373"}};
constexpr PrefixCase kNoImageCaptureCases[] = {{"WP43", Y}, {"HN", Y}};
// The answer is the group and not the full series: LM52 and LM57 both give "LM5".
constexpr PrefixCase kDefaultSelectedCases[] = {{"LM41", "LM41"}, {"LM43", "LM43"},
                                                {"LM5", "LM5"},   {"FJ-78", "FJ-78"},
                                                {"ZE41", "ZE41"}, {"HN57", "HN57"}};
// The answer can differ from the prefix: FJ-78 gives "FJ78" and LM5 gives "LM52X". The bare RV, WP
// and LM cases catch what the longer ones before them left, so an RV name that is neither RV46 nor
// RV52 gives "RV41".
constexpr PrefixCase kFirmwareCommandCases[] = {
    {"RV46", "RV46"}, {"RV52", "RV52E"}, {"RV", "RV41"},   {"WP5", "WP52"},
    {"WP", "WP43"},   {"LM43", "LM43"},  {"LM5", "LM52X"}, {"LM", "LM41"},
    {"ZE", "ZE41"},   {"FJ-78", "FJ78"}, {"HN", "HN57"}};
// Groups differently from the command table. RV46 falls to "RV", WP43 to "WP", and WP52 and WP53
// are told apart. LM52 and LM57 have their own cases, so an LM53 name ends at "LM".
constexpr PrefixCase kFirmwareFileCases[] = {{"RV52", "RV52"}, {"RV", "RV"},     {"WP53", "WP53"},
                                             {"WP52", "WP52"}, {"WP", "WP"},     {"LM52", "LM52"},
                                             {"LM57", "LM57"}, {"LM43", "LM43"}, {"LM", "LM"},
                                             {"ZE", "ZE"},     {"FJ", "FJ"},     {"HN", "HN"}};
constexpr PrefixCase kTriggerHeadingCases[] = {{"WP5", "11564"}};
// "WP" covers the WP5 series as well, so WP43 and WP52 share 11074.
constexpr PrefixCase kBeeperHeadingCases[] = {
    {"RV", "10123"},   {"WP", "11074"},  {"ZE41", "11074"}, {"LM41", "11274"},
    {"LM43", "11274"}, {"LM5", "11274"}, {"FJ-78", "11274"}};
constexpr PrefixCase kSettingCodeCellCases[] = {{"WP43", "12"}};
constexpr PrefixCase kReportIndicatorCases[] = {{"WP", "11086"}};
constexpr PrefixCase kReportVerificationCases[] = {{"LM41", Y}, {"LM43", Y}, {"ZE41", Y},
                                                   {"RV52", Y}, {"LM5", Y},  {"FJ-78", Y}};
// The prefixes of kReportVerificationCases with WP5 added.
constexpr PrefixCase kReportDataEditCases[] = {{"LM41", Y}, {"LM43", Y}, {"ZE41", Y}, {"RV52", Y},
                                               {"LM5", Y},  {"WP5", Y},  {"FJ-78", Y}};
// The same seven prefixes as kReportDataEditCases, but the answer is a value: 2 for FJ-78 and 1
// for the others.
constexpr PrefixCase kReportMarkTypeCases[] = {{"LM41", "1"}, {"LM43", "1"}, {"LM5", "1"},
                                               {"WP5", "1"},  {"ZE41", "1"}, {"RV52", "1"},
                                               {"FJ-78", "2"}};
constexpr PrefixCase kPackagingToUoCases[] = {{"LM41", Y}, {"LM43", Y}, {"LM5", Y}, {"ZE41", Y}};
constexpr PrefixCase kReverseCodesCases[] = {{"WP5", Y}};
// The empty prefix begins every name, so it acts as the default and must stay last. Placed first,
// it would give "41X_T" to FJ-78 and WP5 too.
constexpr PrefixCase kThumbnailCases[] = {{"FJ-78", "J78_T"}, {"WP5", "P52_T"}, {"", "41X_T"}};
// Differs from kThumbnailCases in one point: FJ-78 has no case and takes the default "41X_T".
constexpr PrefixCase kScanTestMarkCases[] = {{"WP5", "P52_T"}, {"", "41X_T"}};
constexpr PrefixCase kVersionReplyCases[] = {{"FJ-78", "VER"}, {"", "Ver"}};
// LM43, ZE41 and FJ-78 borrow the LM41 group, and RV4 joins RV41 and RV46. LM5 is a group of its
// own, as no bare "LM" stands here.
constexpr PrefixCase kCodeMarkGroupCases[] = {
    {"RV4", "RV4"},    {"WP43", "WP43"}, {"LM41", "LM41"}, {"LM43", "LM41"}, {"ZE41", "LM41"},
    {"FJ-78", "LM41"}, {"HN", "HN"},     {"RV52", "RV52"}, {"WP5", "WP5"},   {"LM5", "LM5"}};
constexpr PrefixCase kCodeMarkNewTypeCases[] = {{"LM41", Y}, {"LM43", Y}, {"ZE41", Y}, {"RV52", Y},
                                                {"LM5", Y},  {"WP5", Y},  {"FJ-78", Y}};
// Reply 3 of the identification, its version read as a number; an RV41
// variant below its version falls through to the later cases.
constexpr PrefixCase kExtraStepCases[] = {{"LM41", Y},
                                          {"LM43", Y},
                                          {"LM5", Y},
                                          {"FJ78", Y},
                                          {"RV41XS", Y, "12", true},
                                          {"RV41XH", Y, "16", true},
                                          {"RV41XW", Y, "12", true},
                                          {"ZE41", Y},
                                          {"RV52", Y},
                                          {"WP5", Y}};
// Matched against a reader's reply, where the name is FJ78 without the hyphen that the series name
// carries. "FJ-78" here would not match such a reply.
constexpr PrefixCase kSoundIdentCases[] = {{"LM41", Y}, {"LM43", Y}, {"FJ78", Y},
                                           {"RV52", Y}, {"WP52", Y}, {"LM5", Y}};
// The space at the end belongs to the prefix: a text that stops at "LM53XN", or goes on with
// another letter, does not match.
constexpr PrefixCase kAssemblyCases[] = {{"LM53XN ", Y}};
// Names WP52 and not WP5, because WP53 has the vibrator text through the next table. Shortening it
// would put WP53 under both rules.
constexpr PrefixCase kIndicatorAdfHelpCases[] = {{"LM41", Y},  {"LM43", Y}, {"LM5", Y},
                                                 {"FJ-78", Y}, {"WP52", Y}, {"ZE41", Y}};
constexpr PrefixCase kVibratorAdfHelpCases[] = {{"WP53", Y}};
// Six rules read this table, among them the report's tone order, the light page, the symbology
// layout and the LED's third state in the converter. An added series would change them all.
constexpr PrefixCase kWp43Cases[] = {{"WP43", Y}};
constexpr PrefixCase kSerialFramesCases[] = {
    {"RV", "tall"},  {"LM41", "tall"}, {"LM43", "tall"}, {"LM5", "tall"},  {"FJ-78", "tall"},
    {"WP5", "tall"}, {"ZE41", "tall"}, {"HN", "tall"},   {"WP43", "short"}};
// LM43 answers a dash, which is neither yes nor empty. Code asking this rule has to compare the
// text, since a test for any answer would count LM43 with the others.
constexpr PrefixCase kAdapterPictureCases[] = {{"LM41", Y}, {"LM43", "-"}, {"LM5", Y}, {"ZE41", Y}};
// Shared by the greyed LED radio, the auto-off note and the auto-sense note.
constexpr PrefixCase kRv46Cases[] = {{"RV46", Y}};
constexpr PrefixCase kAdapterInstructionCases[] = {{"LM43", "62113"}, {"LM41", "62133"},
                                                   {"LM5", "62133"},  {"ZE41", "62133"},
                                                   {"RV41", "62131"}, {"RV46", "62132"}};
// Wider than kWp43Cases: any name that begins with WP4 gets the late special-USB times.
constexpr PrefixCase kWp4Cases[] = {{"WP4", Y}};
// Narrower than kHnCases, so another HN series would follow the HN rules without the lean
// conversion.
constexpr PrefixCase kHn57Cases[] = {{"HN57", Y}};
// Shared by kCaptureSoftTrigger and kContinuousNotes. kReverseCodesCases holds the same prefix in
// a table of its own, so it can change separately.
constexpr PrefixCase kWp5Cases[] = {{"WP5", Y}};
constexpr PrefixCase kEverySeriesCases[] = {{"", Y}};
// Options asks no Bluetooth line of a series that connects through its
// charger: "KB3" anywhere in the name.
constexpr PrefixCase kChargerCases[] = {{"KB3", Y, nullptr, false, true}};
// The Code 39 table below with WP43 added; a series that belongs to both notes has to be entered
// in both.
constexpr PrefixCase kCodabarShortNoteCases[] = {{"LM41", Y}, {"LM43", Y}, {"LM5", Y}, {"FJ-78", Y},
                                                 {"ZE41", Y}, {"WP5", Y},  {"WP43", Y}};
constexpr PrefixCase kCode39ShortNoteCases[] = {{"LM41", Y},  {"LM43", Y}, {"LM5", Y},
                                                {"FJ-78", Y}, {"ZE41", Y}, {"WP5", Y}};

// A case table takes effect only through a row here, which ties it to the name that code asks for.
// Several names may point to one table. Some names come from outside a_rule, such as
// model_rule::kChargerConnected, because code shared by the families asks for them.
constexpr NamedRule kNamed[] = {
    {kS7, kS7Cases},
    {kS5, kS5Cases},
    {kGroupG, kGroupGCases},
    {kGroupK, kS7Cases},
    {kGroupV, kGroupGCases},
    {kRv52, kRv52Cases},
    {kVerificationMode, kS7Cases},
    {kRangeRule, kRangeRuleCases},
    {kKeyboardPreset, kS5Cases},
    {kIndicator, kIndicatorCases},
    {kReversedTone, kReversedToneCases},
    {kJpegCapable, kJpegCases},
    {kSoundTiming, kSoundTimingCases},
    {kCaptureSoftTrigger, kWp5Cases},
    {kScanTestPictureHeight, kScanTestHeightCases},
    {kScanTestLargerForm, kScanTestLargerFormCases},
    {kCategoryPicture, kPictureCases},
    {kWindowIcon, kIconCases},
    {kHelpFile, kHelpCases},
    {kNoSettingBarcodes, kHnCases},
    {kNoImageCapture, kNoImageCaptureCases},
    {kDataOutputHeading, kDataOutputCases},
    {kDefaultSelectedGroup, kDefaultSelectedCases},
    {kFirmwareCommandGroup, kFirmwareCommandCases},
    {kFirmwareFileGroup, kFirmwareFileCases},
    {kTriggerHeading, kTriggerHeadingCases},
    {kBeeperHeading, kBeeperHeadingCases},
    {kReportVerification, kReportVerificationCases},
    {kSettingCodeCell, kSettingCodeCellCases},
    {kReportToneLowFirst, kWp43Cases},
    {kReportIndicatorLabel, kReportIndicatorCases},
    {kReportDataEdit, kReportDataEditCases},
    {kReportMarkType, kReportMarkTypeCases},
    {kPackagingToUo, kPackagingToUoCases},
    {kReverseCodesSwapped, kReverseCodesCases},
    {kThumbnailMark, kThumbnailCases},
    {kScanTestMark, kScanTestMarkCases},
    {kVersionReply, kVersionReplyCases},
    {kCodeMarkGroup, kCodeMarkGroupCases},
    {kCodeMarkNewType, kCodeMarkNewTypeCases},
    {kExtraIdentStep, kExtraStepCases},
    {kSoundIdentStep, kSoundIdentCases},
    {kAssemblyConversion, kAssemblyCases},
    {kIndicatorAdfHelp, kIndicatorAdfHelpCases},
    {kVibratorAdfHelp, kVibratorAdfHelpCases},
    {kLightSenseGroup, kWp43Cases},
    {kLightThirdGreyed, kRv46Cases},
    {kLightReadingOnlyNote, kWp43Cases},
    {kRtsInverted, kHnCases},
    {kSerialFrames, kSerialFramesCases},
    {kAdapterPictureRow, kAdapterPictureCases},
    {kAutoOffNote, kRv46Cases},
    {kAdapterInstruction, kAdapterInstructionCases},
    {kAutoSenseNote, kRv46Cases},
    {kContinuousNotes, kWp5Cases},
    {kWp43Layout, kWp43Cases},
    {kCodabarShortNote, kCodabarShortNoteCases},
    {kCode39ShortNote, kCode39ShortNoteCases},
    {kTinyCellRule, kEverySeriesCases},
    {model_rule::kChargerConnected, kChargerCases},
    {kSmallCellFirstRule, kWp43Cases},
    {kSpecialUsbLateTimes, kWp4Cases},
    {kLedThirdState, kWp43Cases},
    {kLeanHn57, kHn57Cases},
};

}  // namespace

// The set is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls get the same object.
const ModelRules& FamilyAModelRules() {
  // The setting-file rules every family shares; the charger series is a
  // named rule of its own.
  static const ModelRules rules = [] {
    // This is a copy, so the changes below leave the shared rules as they are for the other
    // families.
    ModelRules r = SharedModelRules();
    r.series = {};
    r.named = kNamed;
    return r;
  }();
  return rules;
}

}  // namespace tarnel
