// Configuration and ADF script transfers between a reader and setting files,
// and the conversion of setting files to text.
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "agent/adf_fields.h"
#include "agent/agent.h"
#include "agent/agent_codes.h"
#include "agent/model_lookup.h"
#include "platform/files.h"
#include "settings/core/config/app_config.h"
#include "settings/core/files/file_send_block.h"
#include "settings/core/files/model_ident.h"
#include "settings/kit/family_kit.h"

namespace voskel {
namespace {

constexpr uint32_t kWakePauseMs = 500;

// The model part of the reader's row begins the file's parameter version.
bool SameModel(const READER_INFO& reader, const READER_INFO& file) {
  // A row without a model part matches no file. A file version shorter than the model part does
  // not match either, since substr then yields a shorter text.
  const std::optional<std::string_view> mine = RowModelPart(FieldView(reader.paramVersion));
  return mine && FieldView(file.paramVersion).substr(0, mine->size()) == *mine;
}

// The file was made for the connected reader's model: the rule the
// settings libraries' Open applies to the reader's row. A family without a
// library here takes a file whose parameter version begins with the model
// part of the reader's row.
bool FileFitsReader(const std::optional<tarnel::ModelRow>& row, const READER_INFO& reader,
                    const READER_INFO& file) {
  // Both the family kit and the model row are needed for the library rule; if either is absent,
  // the plain prefix comparison below decides. Every answer of the check other than Refuse lets
  // the file through.
  if (const tarnel::FamilyKit* kit = KitOfReader(reader); kit && row)
    return tarnel::CheckFileForRow(
               {std::string(FieldView(file.code)), std::string(FieldView(file.column8)),
                std::string(FieldView(file.paramVersion))},
               *row, kit->modelRules) != tarnel::FileModelCheck::Refuse;
  return SameModel(reader, file);
}

// A library that could not be loaded and one that lacks the converter both end in the default
// branch, so the caller sees the same kConvertNoLibrary for them.
int ConvertCode(int libraryResult) {
  switch (libraryResult) {
    case kLibraryConverted:
      return kConverted;
    case kLibraryConversionFailed:
      return kConvertFailed;
    case kLibraryNoFamily:
      return kConvertNoFamily;
    default:
      return kConvertNoLibrary;
  }
}

}  // namespace

// Hands the code back unchanged, so an export can close the link and return its result in one
// statement.
int Agent::CloseWith(int code) {
  link_.Close();
  return code;
}

// The mode is left and the session ended while the link is still open, because both have to reach
// the reader; closing comes last.
int Agent::LeaveEndClose(ReaderOps& ops, int code) {
  ops.LeaveSettingMode();
  ops.EndSession();
  return CloseWith(code);
}

// Shared first part of the two configuration reads: opens the link, identifies the reader, reads
// its image into paramImage_ and writes the setting file. On kOk the link is still open and the
// caller must close it; a failure after opening has already closed it. total is only the step
// count shown to the progress callback, as the two callers have a different number of steps.
int Agent::ReadConfigSession(const std::string& settingFile, int total,
                             bool leaveAfterFailedIdentify, READER_INFO& record) {
  state_.abort = 0;
  state_.Progress(0, total);
  if (!OpenLink()) return kReadLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  if (!ops.WakeUp(3)) return CloseWith(kReadIdentifyFailed);
  link_.Pause(kWakePauseMs);
  if (!ops.IdentifyReader(&record))
    return leaveAfterFailedIdentify ? LeaveEndClose(ops, kReadIdentifyFailed)
                                    : CloseWith(kReadIdentifyFailed);
  state_.Progress(1, total);
  if (Stopped()) return CloseWith(kStopped);
  // interfaceKind comes from the identification just made, so this test must follow it. Kind 1 is
  // RS-232C, where the line is set to 38400 8N1 before the long read; the other kinds keep their
  // settings.
  if (state_.interfaceKind == 1 && !link_.ConfigureLine("38400", "8", "1", "NONE"))
    return LeaveEndClose(ops, kReadLineFailed);
  // Check positions are not in the reply: they read as 0. A reply longer than
  // the reader's family image is refused, never cut to fit its file.
  std::array<uint8_t, kConfigImageBytes> read{};
  // The smaller of the buffer and the family's image size bounds the read, so the span can never
  // reach past the array.
  const size_t familyBytes = std::min(read.size(), ConfigFileFormatOf(record).ImageBytes());
  int count = 0;
  if (!ops.ReadConfiguration(std::span(read).first(familyBytes), &count))
    return LeaveEndClose(ops, kReadFailed);
  // The member is replaced only after a complete read, so a failed one leaves the earlier image in
  // place. Bytes after the family's part are 0 because the local array starts zeroed.
  paramImage_ = read;
  ops.LeaveSettingMode();
  ops.EndSession();
  const int modelLines = ModelConfigLines(places_.programFolder, record);
  BluetoothFileValues bluetooth;
  const bool hasBluetooth =
      ImageBluetoothValues(places_.programFolder, record, paramImage_, modelLines, bluetooth);
  // The Bluetooth values are passed only if the image yielded them; a null pointer tells the
  // writer there are none.
  if (!WriteConfigDat(settingFile, paramImage_, count, record, state_.interfaceKind, modelLines,
                      hasBluetooth ? &bluetooth : nullptr))
    return LeaveEndClose(ops, kReadFileNotWritten);
  return kOk;
}

// Two steps are reported: 1 once the reader is identified, 2 once the setting file is written. The
// session part leaves the link open on success, so it is closed here.
int Agent::GetConfigDatFromScanner(const std::string& settingFile) {
  READER_INFO record{};
  if (const int code = ReadConfigSession(settingFile, 2, true, record); code != kOk) return code;
  state_.Progress(2, 2);
  return CloseWith(kOk);
}

// Reads the configuration as GetConfigDatFromScanner does, then turns the written setting file
// into text through the family's library. The four steps are identification, setting file, text
// file and closed link. A stop or a failed conversion after step 2 does not remove the setting
// file.
int Agent::GetScannerConfiguration(const std::string& settingFile, const std::string& textFile) {
  READER_INFO record{};
  if (const int code = ReadConfigSession(settingFile, 4, false, record); code != kOk) return code;
  state_.Progress(2, 4);
  if (Stopped()) return CloseWith(kStopped);
  ReaderOps ops(link_, state_, places_.programFolder);
  // The record from the identification chooses the library, so the conversion follows the
  // connected reader and does not read the model back from the file.
  switch (ConvertThroughLibrary(Conversion(), record, Converter::Configuration, settingFile,
                                textFile)) {
    case kLibraryConverted:
      break;
    case kLibraryConversionFailed:
      return LeaveEndClose(ops, kReadConversionFailed);
    case kLibraryNoFamily:
      return LeaveEndClose(ops, kReadNoLibrary);
    default:
      return LeaveEndClose(ops, kReadLibraryFailed);
  }
  state_.Progress(3, 4);
  link_.Close();
  state_.Progress(4, 4);
  return kOk;
}

// A reader whose model cannot be applied here (no default files): its file
// goes as its lines hold them, with the link its keys state put over them.
int Agent::ReadFileAsItHolds(const std::string& settingFile, const READER_INFO& reader,
                             const std::string& pin) {
  // The result is left in paramImage_ and configLength_, the same two members that the built block
  // fills, so the send loop need not know which way the file came. The link is not touched here;
  // the caller closes it on any code other than kOk.
  int length = 0;
  const tarnel::BluetoothKeys keys =
      ReaderBluetoothKeys(places_.programFolder, reader, state_.interfaceKind);
  tarnel::FileLinkKeys link;
  const int modelLines = ModelConfigLines(places_.programFolder, reader);
  READER_INFO file{};
  switch (ReadConfigDat(settingFile, paramImage_, &length, file, ConfigFileFormatOf(reader), keys,
                        &link, modelLines)) {
    case kFileRead:
      break;
    case kFileMissing:
      return kConfigFileUnread;
    default:
      return kConfigFileRefused;
  }
  // Stored only after the file was read in full, so a missing or refused file does not change the
  // length.
  configLength_ = length;
  // When the reader's keys do not require a link, the image goes out just as the file gave it.
  if (keys.required &&
      !PutFileLinkOverImage(places_.programFolder, reader, modelLines, link, pin, paramImage_))
    return kConfigFileRefused;
  return kOk;
}

// Checks the file against the connected reader, builds the image in paramImage_ and sends it
// record by record. Setting mode is entered only after the file was accepted and the image is
// complete, so a refused file sends no record. The new settings are committed by CommitWrite at
// the very end.
int Agent::UpdateScannerConfiguration(const std::string& settingFile) {
  state_.abort = 0;
  // Tested before the link is opened, so a wrong path is reported without waking the reader.
  if (!plat::IsRegularFile(settingFile)) return kConfigFileMissing;
  if (!OpenLink()) return kConfigLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  if (!ops.WakeUp(3)) return CloseWith(kConfigIdentifyFailed);
  link_.Pause(kWakePauseMs);
  if (Stopped()) return CloseWith(kStopped);
  READER_INFO reader{};
  if (!ops.IdentifyReader(&reader)) return LeaveEndClose(ops, kConfigIdentifyFailed);
  // A file of another model is told as such whatever it holds: the rules
  // of the reader's model say nothing of it.
  READER_INFO file{};
  // The file may have gone since the first test, so a failed read asks again: still there means
  // its content was refused, gone means it could not be read.
  if (!ReadModelValue(settingFile, file))
    return LeaveEndClose(ops,
                         plat::IsRegularFile(settingFile) ? kConfigFileRefused : kConfigFileUnread);
  const std::optional<tarnel::ModelRow> row = ReaderModelRow(places_.programFolder, reader);
  if (!FileFitsReader(row, reader, file)) return CloseWith(kConfigOtherModel);
  const std::string pin = tarnel::LoadDefaultBluetoothPin(
      LibrariesConfigPath(places_.dataFolder, places_.programFolder));
  // The block goes out as the family's library sends the file after its
  // Open, so one file configures the reader alike on both roads.
  tarnel::FileSendBlock sent;
  const tarnel::FamilyKit* kit = KitOfReader(reader);
  // The row and the kit are both tested before they are dereferenced; lacking either gives
  // NoModel, which leads to ReadFileAsItHolds below.
  const tarnel::FileSendResult built =
      row && kit ? tarnel::BuildFileSendBlock(kit->Files(), *row, places_.programFolder,
                                              settingFile, pin.c_str(), sent)
                 : tarnel::FileSendResult::NoModel;
  switch (built) {
    case tarnel::FileSendResult::Built:
      // paramImage_ may still hold an earlier transfer, and the built block may be shorter than
      // it, so the rest is cleared first.
      std::fill(paramImage_.begin(), paramImage_.end(), 0);
      std::copy_n(sent.image.begin(), std::min(sent.image.size(), paramImage_.size()),
                  paramImage_.begin());
      // The length is held to the image's size because the send loop takes it as its limit when
      // reading from paramImage_.
      configLength_ = std::min(sent.length, static_cast<int>(paramImage_.size()));
      break;
    case tarnel::FileSendResult::Refused:
      return LeaveEndClose(ops, kConfigFileRefused);
    case tarnel::FileSendResult::NoModel:
      if (const int code = ReadFileAsItHolds(settingFile, reader, pin); code != kOk)
        return LeaveEndClose(ops, code);
      break;
  }
  // The cradle takes the mark from the image; the caller's file stays.
  if (state_.autoReflect) MarkAutoReflect(paramImage_, configLength_);
  if (!ops.EnterSettingMode()) return CloseWith(kConfigModeRefused);
  // The offset outlives the loop because it tells how the loop ended. If a record were 32 bytes
  // and the length 100, the offsets would be 0, 32, 64 and 96, and a full run would end at 128. A
  // refused record at 64 leaves it at 64, below the length, which is the failure tested
  // afterwards.
  int offset = 0;
  for (; offset < configLength_; offset += kDataLineBytes) {
    if (!ops.SendConfigRecord(offset, paramImage_)) break;
    state_.Progress(offset, configLength_);
    // A stop leaves setting mode without committing anything.
    if (Stopped()) return LeaveEndClose(ops, kStopped);
  }
  state_.Progress(offset, configLength_);
  if (offset < configLength_) return LeaveEndClose(ops, kConfigRecordFailed);
  // Reached only when every record was accepted. Without the reader's confirmation of the commit
  // the result is not kOk, although all the data was sent.
  return CloseWith(ops.CommitWrite() ? kOk : kConfigNotConfirmed);
}

// Reads the reader's ADF block and writes it to a file with the reader's record. Unlike the
// configuration read it keeps the block in a local vector and leaves paramImage_ alone.
int Agent::GetAdfDatFromScanner(const std::string& adfFile) {
  state_.abort = 0;
  state_.Progress(0, 2);
  if (!OpenLink()) return kAdfReadLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  if (!ops.WakeUp(3)) return CloseWith(kAdfReadIdentifyFailed);
  link_.Pause(kWakePauseMs);
  READER_INFO record{};
  if (!ops.IdentifyReader(&record)) return LeaveEndClose(ops, kAdfReadIdentifyFailed);
  state_.Progress(1, 2);
  if (Stopped()) return CloseWith(kStopped);
  if (state_.interfaceKind == 1 && !link_.ConfigureLine("38400", "8", "1", "NONE"))
    return LeaveEndClose(ops, kAdfReadLineFailed);
  std::vector<uint8_t> block;
  if (!ops.ReadAdfBlock(block)) return LeaveEndClose(ops, kAdfReadFailed);
  // The file is written before setting mode is left, so a failed write can still go through
  // LeaveEndClose with the session open.
  if (!WriteAdfDat(adfFile, block, record, state_.interfaceKind))
    return LeaveEndClose(ops, kAdfReadFileNotWritten);
  ops.LeaveSettingMode();
  ops.EndSession();
  state_.Progress(2, 2);
  return CloseWith(kOk);
}

// Sends an ADF file to the reader. The file's form is not the form the reader takes, so the block
// is decoded into fields and encoded again before anything is sent. All checks of the file come
// before EnterAdfMode, so a refused file never starts the transfer.
int Agent::UpdateScannerPellux(const std::string& adfFile) {
  state_.abort = 0;
  // The file image and the fields are held on the heap, and the unique_ptr frees them on each of
  // the many early returns.
  auto fileBlock = std::make_unique<tarnel::ADF_FILE_IMAGE>();
  if (!plat::IsRegularFile(adfFile)) return kAdfFileMissing;
  if (!OpenLink()) return kAdfLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  if (!ops.WakeUp(3)) return CloseWith(kAdfIdentifyFailed);
  link_.Pause(kWakePauseMs);
  READER_INFO reader{};
  if (!ops.IdentifyReader(&reader)) return LeaveEndClose(ops, kAdfIdentifyFailed);
  READER_INFO file{};
  size_t fileLength = 0;
  switch (ReadAdfDat(adfFile, *fileBlock, &fileLength, file)) {
    case kFileRead:
      break;
    case kFileMissing:
      return LeaveEndClose(ops, kAdfFileUnread);
    default:
      return LeaveEndClose(ops, kAdfFileRefused);
  }
  // Only the model part of the reader's row is compared here; the family kit's rules used for
  // configuration files play no part.
  if (!SameModel(reader, file)) return LeaveEndClose(ops, kAdfOtherModel);
  auto fields = std::make_unique<ADF_FIELDS>();
  tarnel::ADF_IMAGE block{};
  size_t length = 0;
  // The encoder runs only if the decoder succeeded, and length is what it produced, not the length
  // read from the file. The loop below sends by this encoded length.
  if (!DecodeAdfFileBlock(*fileBlock, *fields) || !EncodeAdfReaderBlock(*fields, block, &length))
    return LeaveEndClose(ops, kAdfFileRefused);
  if (!ops.EnterAdfMode()) return LeaveEndClose(ops, kAdfModeRefused);
  const int total = static_cast<int>(length);
  // As in the configuration transfer, an offset still below the total after the loop means that a
  // record was not accepted.
  int offset = 0;
  for (; offset < total; offset += kDataLineBytes) {
    if (!ops.SendAdfRecord(offset, block)) break;
    state_.Progress(offset, total);
    if (Stopped()) return LeaveEndClose(ops, kStopped);
  }
  state_.Progress(total, total);
  if (offset < total) return CloseWith(kAdfRecordFailed);
  return CloseWith(ops.CommitWrite() ? kOk : kAdfNotConfirmed);
}

// Needs no reader: the model is taken from the file itself and chooses the library. A file whose
// model cannot be read ends before any library is looked for.
int Agent::ConvertConfigDatToTxt(const std::string& settingFile, const std::string& textFile) {
  READER_INFO record{};
  if (!ReadModelValue(settingFile, record)) return kConvertNoModel;
  return ConvertCode(
      ConvertThroughLibrary(Conversion(), record, Converter::Configuration, settingFile, textFile));
}

// Works like ConvertConfigDatToTxt, but asks the family's library for its Pellux converter.
int Agent::ConvertAdfDatToTxt(const std::string& adfFile, const std::string& textFile) {
  READER_INFO record{};
  if (!ReadModelValue(adfFile, record)) return kConvertNoModel;
  return ConvertCode(
      ConvertThroughLibrary(Conversion(), record, Converter::Pellux, adfFile, textFile));
}

}  // namespace voskel
