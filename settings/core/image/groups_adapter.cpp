// Cradle and communication-adapter groups (image bytes 400 to 429).
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/shared_rows.h"

// Ties each adapter setting to its image bits through table rows, which the converters at the end
// wrap for the dispatcher. Plain bit fields need only a row, while custom functions handle a
// capped value, a fixed role and the header and terminator strings. The string functions serve
// both strings through one form picked by row.aux, and when reading they need the count before the
// characters.
#define F TARNEL_FIELD

namespace tarnel {
namespace {

// Only reading is limited, to row.aux: with a limit of 50 a stored 200 comes back as 50, while
// writing stores the field as it is.
void ReadClampRow(CodecRun& run, const Row& row) {
  if (run.writing()) {
    ImgPut(run, row.byte, row.mask, GetField(row, run.s));
  } else {
    const int32_t v = ImgGet(run, row.byte, row.mask);
    SetField(row, run.s, v > row.aux ? row.aux : v);
  }
}

// Sets the role without looking at the image, so its row names byte 0 with an empty mask.
void UoLinkRoleRow(CodecRun& run, const Row&) { run.s.UoBluetooth.linkRole = 2; }

// The adapter's header (aux 0) or terminator (aux 1): on/off bit, count of
// further characters, a lead character and four further characters.
struct UoForm {
  // These refer into the SETTINGS given to UoFormOf, so assigning through the form changes the
  // settings.
  int32_t& on;
  int32_t& count;
  CHAR_CELL& lead;
  CHAR_CELL* chars;
  int base;  // 416 or 424
};
UoForm UoFormOf(SETTINGS& s, int which) {
  if (which == 0)
    return {s.UoHeadTerm.headerOn, s.UoHeadTerm.headerCount, s.UoHeadTerm.headerLead,
            s.UoHeadTerm.headerChars, 416};
  return {s.UoHeadTerm.terminatorOn, s.UoHeadTerm.terminatorCount, s.UoHeadTerm.terminatorLead,
          s.UoHeadTerm.terminatorChars, 424};
}

// Writing counts the cells before the end mark and ignores the count field, so the count sent
// agrees with the characters UoCharsRow writes.
void UoCountRow(CodecRun& run, const Row& row) {
  UoForm f = UoFormOf(run.s, row.aux);
  if (run.writing())
    ImgPut(run, f.base, 0x0E, CountCellsBeforeEnd(f.chars, 4));
  else
    f.count = ImgGet(run, f.base, 0x0E);
}

void UoLeadRow(CodecRun& run, const Row& row) {
  UoForm f = UoFormOf(run.s, row.aux);
  if (run.writing()) {
    const int32_t code = f.lead.code;
    ImgPut(run, f.base + 1, 0xFF, (code >= 0 && code < 128) ? code : 0xFF);
  } else {
    CellFromByte(f.lead, ImgGet(run, f.base + 1, 0xFF));
  }
}

void UoCharsRow(CodecRun& run, const Row& row) {
  UoForm f = UoFormOf(run.s, row.aux);
  // Testing the last of the four bytes first leaves a shorter image alone as a whole.
  uint8_t* b = run.at(f.base + 5);
  if (!b) return;
  b = run.image + f.base + 2;
  if (run.writing()) {
    const int n = CountCellsBeforeEnd(f.chars, 4);
    for (int i = 0; i < 4; ++i) b[i] = i < n ? CellToByte(f.chars[i]) : 0xFF;
    return;
  }
  for (int i = 0; i < 4; ++i) CellFromByte(f.chars[i], b[i]);
  // The count comes from the image; a count beyond the four cells keeps all.
  const int n = f.count < 0 ? 0 : f.count;
  for (int i = n; i < 4; ++i) ClearCells(&f.chars[i], 1, kCellEnd);
}

const Row kUoInterfaceRows[] = {
    Bits(400, 0x03, F(UoSerial.hostInterface)),
};

const Row kUoSerialRows[] = {
    Bits(401, 0x0F, F(UoSerial.baudIndex)),     Bits(401, 0x10, F(UoSerial.dataBitsIndex)),
    Bits(401, 0x60, F(UoSerial.parityIndex)),   Bits(401, 0x80, F(UoSerial.stopBitsIndex)),
    Bits(400, 0x80, F(UoSerial.ctsMonitoring)),
};

const Row kUoUsbComRows[] = {Bits(406, 0x01, F(UoUsbserial.ctsMonitoring))};

}  // namespace

// The 50 in param and the upper bound in domain are one limit and have to change together. Byte
// 406 is shared with kUoUsbComRows, so the masks must stay apart.
const Row kUoUsbHidRows[] = {
    Custom(405, 0xFF, ReadClampRow, F(UoUsbhid.transmitInterval)).param(50).domain(0, 50),
    Bits(406, 0xF0, F(UoUsbhid.keyboardType)),
    Bits(410, 0x40, F(UoUsbhid.capsLockStatus)),
    Bits(410, 0x80, F(UoUsbhid.capsMode)),
    Bits(406, 0x08, F(UoUsbhid.numericKeys)),
    Bits(406, 0x04, F(UoUsbhid.specialKeyTransfer)),
    Bits(410, 0x01, F(UoUsbhid.kanjiMode)),
};

namespace {

const Row kUoBluetoothRows[] = {
    Custom(0, 0, UoLinkRoleRow, F(UoBluetooth.linkRole)).readOnly(),
    Bits(407, 0x20, F(UoBluetooth.splitPackets)),
    Bits(407, 0x80, F(UoBluetooth.clearBufferOnBreak)),
    Bits(407, 0x40, F(UoBluetooth.seriesCommOff)),
};

// Each count row stands before its character row because UoCharsRow trims by the count just read.
const Row kUoHeadTermRows[] = {
    Bits(416, 0x01, F(UoHeadTerm.headerOn)),     Custom(416, 0x0E, UoCountRow).param(0),
    Custom(417, 0xFF, UoLeadRow).param(0),       Custom(418, 0xFF, UoCharsRow).span(4).param(0),
    Bits(424, 0x01, F(UoHeadTerm.terminatorOn)), Custom(424, 0x0E, UoCountRow).param(1),
    Custom(425, 0xFF, UoLeadRow).param(1),       Custom(426, 0xFF, UoCharsRow).span(4).param(1),
};

}  // namespace

const Converter kConvertUoInterface{"ConvertUoInterface", kUoInterfaceRows};
const Converter kConvertUoSerial{"ConvertUoSerial", kUoSerialRows};
const Converter kConvertUoUsbCom{"ConvertUoUsbCom", kUoUsbComRows};
const Converter kConvertUoUsbHid{"ConvertUoUsbHid", kUoUsbHidRows};
const Converter kConvertUoBluetooth{"ConvertUoBluetooth", kUoBluetoothRows};
const Converter kConvertUoHeadTerm{"ConvertUoHeadTerm", kUoHeadTermRows};

}  // namespace tarnel
