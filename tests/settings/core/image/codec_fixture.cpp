/*
 * Builds the records, images and row traces that the codec tests share. A record starts as zeros
 * with markers for empty text and missing codes, and the fuller one then gets its availability
 * bytes before the settings that must survive that fill. Traces come from running a real
 * conversion on copies while a hook collects the address of each row; the lookup helpers turn
 * those addresses back into plan steps. The remaining helpers work out which image bits a row may
 * touch and which values survive a write and a read.
 */
#include "codec_fixture.h"

#include <cstring>
#include <random>
#include <set>
#include <type_traits>

#include "settings/core/image/image_vocab.h"

namespace tarnel::testing {
namespace {

// Fills just the availability base A inside the group, leaving its values V alone. An empty A
// still has sizeof 1, so without the check the fill could overwrite a byte of V.
template <typename V, typename A>
void FillAvail(Group<V, A>& g, uint8_t value) {
  if constexpr (!std::is_empty_v<A>) std::memset(static_cast<A*>(&g), value, sizeof(A));
}

}  // namespace

void SetAllAvail(SETTINGS& s, uint8_t value) {
  // std::tie holds references, so the fold writes into s itself. The list is kept by hand: a group
  // left out of it keeps its availability bytes as they were.
  std::apply(
      [&](auto&... g) { (FillAvail(g, value), ...); },
      std::tie(s.Head, s.Serial, s.Keyboard, s.Bluetooth, s.Upcean, s.UpceanAddon, s.Code128,
               s.Ean128, s.ISBT128, s.Codabar, s.Code39, s.Interleaved, s.Standard, s.Rss,
               s.Composite, s.Code93, s.Ocr, s.QrCode, s.Pdf, s.DataMatrix, s.MaxiCode, s.oLV,
               s.Aztec, s.TessikCode, s.Stacked, s.BarCodeRdrMode, s.WbReversal, s.FrReversal,
               s.DirRestrict, s.MarkerPos, s.ReadTarget, s.TchAndGo, s.PreProcess, s.MltCodeRead,
               s.Triger, s.Magickey, s.Blv, s.Light, s.Battery, s.OutPut, s.ConsCurrent, s.Voltage,
               s.Psfix, s.HeadTerm, s.Markdig, s.Fmtstacked, s.Gtin, s.ScannerId, s.CodeInfo,
               s.Datacmp, s.Adf, s.Pellux, s.Decode, s.Read2prevent, s.ExpsrCtrl, s.DebuginfOut,
               s.ReadingTime, s.AutoSenseLevel, s.Option, s.SpUsb, s.Tec, s.UoSerial, s.UoUsbserial,
               s.UoUsbhid, s.UoBluetooth, s.UoHeadTerm, s.ImgCapture, s.DcdTestMode, s.SoundDL,
               s.Menu, s.Filter, s.ImageProcess, s.DpmFilter, s.ADChange, s.Expctrl, s.Binary,
               s.DpmRdMd, s.ReadMode, s.HighSpeed, s.Expand, s.LightLED, s.ProLight, s.OutData,
               s.rMQR, s.ExpsrCtrlA, s.DecodeA, s.TrigerA, s.FamilyA));
}

SETTINGS FreshRecord() {
  SETTINGS s;
  // Clears padding as well as members, which suits tests that compare records with memcmp.
  std::memset(&s, 0, sizeof s);
  s.Head.interfaceType = 1;
  ClearCells(s.Psfix.prefix, 5, kCellEnd);
  ClearCells(s.Psfix.suffix, 5, kCellEnd);
  ClearCells(s.Magickey.chars, 10, kCellEnd);
  ClearCells(s.Adf.searchChars, 16, kCellEnd);
  ClearCells(s.Adf.convertChars, 16, kCellEnd);
  for (StackedLine& line : s.Stacked.line) {
    ClearCells(line.heading, 2, kCellEnd);
    // -1 is "no code"; the multi-line case in the edge tests shows it written as letter byte 0.
    line.code = -1;
  }
  ClearCells(s.Datacmp.presetData, 99, kCellEnd);
  s.Magickey.readCode1 = s.Magickey.readCode2 = s.Magickey.codeRef3 = -1;
  s.Datacmp.presetCode = -1;
  // Unused mark cells are kCellEmpty, not kCellEnd, because that is how they read back from the
  // image.
  ClearCells(s.Markdig.codeMarks, kCodeMarkCells, kCellEmpty);
  return s;
}

SETTINGS FullyEnabledRecord(int interfaceType) {
  SETTINGS s = FreshRecord();
  SetAllAvail(s, 1);
  // Set after SetAllAvail, so whatever the fill put into Head, the caller's interface type and "no
  // cradle" stand.
  s.Head.interfaceType = interfaceType;
  s.Head.attachedCradle = 0;
  // Some fields are written as 0 while their code is not read, such as the Codabar check digit, so
  // reading must be on for them to round-trip.
  s.Codabar.read = s.Code39.read = s.Interleaved.read = s.Standard.read = 1;
  s.Code39.toCode32 = 1;
  s.Bluetooth.connectionDevice = 1;
  // At -1 only the first line record is written; 1 keeps the third line's bytes in use.
  s.Stacked.thirdLine = 1;
  s.MltCodeRead.codeCount = 6;
  s.Adf.searchCount = 16;
  return s;
}

const std::vector<CodecConfig>& RoundTripConfigs() {
  static const std::vector<CodecConfig> configs = {
      {"usb", [](SETTINGS& s) { s.Head.interfaceType = 0; }},
      {"rs232c", [](SETTINGS& s) { s.Head.interfaceType = 1; }},
      {"bluetooth", [](SETTINGS& s) { s.Head.interfaceType = 2; }},
      {"bluetooth cradle usb-hid",
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Head.attachedCradle = 1;
         s.UoSerial.hostInterface = 3;
       }},
      {"bluetooth cradle usb-com",
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Head.attachedCradle = 1;
         s.UoSerial.hostInterface = 2;
         s.Head.availUo = 0;
       }},
      // The other form of every field whose form an availability byte picks,
      // and the groups that lose shared bits to a later group.
      {"other forms", [](SETTINGS& s) {
         s.Head.interfaceType = 0;
         // Rows placed by Alt300 now stay at their own byte: a header that would go to 768 goes to
         // 368.
         s.Serial.availRegisterPosiHex300 = 0;
         s.Code128.availUserfnc1 = s.Ean128.availUserfnc1 = s.ISBT128.availUserfnc1 = 0;
         s.Rss.availRssDetail = 0;
         s.Light.availLightControlDisable = 1;
         s.Light.availOnRead = 0;
         s.Triger.availCodelv = 0;
         s.Triger.availBarcodeReactLevelHigh = 0;
         s.PreProcess.availMode = 0;
         s.Magickey.availBluetoothSlavemodetransition = 0;
         s.Magickey.availIfchanged = 0;
         s.Battery.availDispBattery = 0;
         s.Markdig.availDigits4 = 0;
         s.Blv.availVibratorEna = s.Blv.availVibratorOk = s.Blv.availVibratorNg = 0;
         s.Blv.availVibratortouch = 0;
         s.Option.availMode = 0;
         s.SpUsb.availSpifT4 = 0;
         s.Datacmp.availResultTrans = 0;
       }}};
  return configs;
}

// The same seed gives the same bytes on every run, so a failure can be repeated.
std::vector<uint8_t> RandomImage(uint32_t seed, int size) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> image(size);
  for (uint8_t& b : image) b = static_cast<uint8_t>(rng());
  return image;
}

// Record and image are taken by value, so the conversion's changes never reach the caller. Rows
// are returned by address, which is how ConverterIn recognises them.
std::vector<const Row*> TraceRows(SETTINGS s, int direction, std::vector<uint8_t> image,
                                  const ParamImageEnv& envIn) {
  std::vector<const Row*> rows;
  // The hook is set on a copy; a trace hook in the caller's environment is replaced for this run,
  // not called.
  ParamImageEnv env = envIn;
  env.traceContext = &rows;
  env.trace = [](void* context, const Row& row) {
    static_cast<std::vector<const Row*>*>(context)->push_back(&row);
  };
  ConvertParamImage(image, s, direction, env);
  return rows;
}

// ORs into bits, so calls for several rows build one combined map.
void AddRowFootprint(const Row& row, const SETTINGS& s, const ParamImageEnv& env,
                     std::vector<uint8_t>& bits) {
  const int size = static_cast<int>(bits.size());
  if (row.extraOwned) row.extraOwned(bits.data(), size, env);
  // For the two last-line places row.byte is an offset from an address that depends on the model:
  // with 30 lines the info byte is 464.
  int first = row.byte;
  if (row.place == Place::LineByte) first += LastLineLineByte(env);
  if (row.place == Place::InfoByte) first += LastLineInfoByte(env);
  if (row.place == Place::Alt300 && s.Serial.availRegisterPosiHex300 == 1) first += 400;
  const int count = row.kind == Kind::Word16 ? 2 : row.count;
  // Bytes outside the map are skipped, so a row placed beyond a short image adds nothing there.
  for (int i = 0; i < count; ++i)
    if (first + i >= 0 && first + i < size) bits[first + i] |= row.mask;
}

// Values a row can hold that its mapping gives back unchanged.
std::vector<int32_t> RoundTripValues(const Row& row) {
  std::vector<int32_t> values;
  if (row.kind == Kind::Map) {
    std::set<int32_t> seen;
    for (const MapPair& p : row.map->pairs) {
      // A setting listed twice counts once, with the code of its first pair.
      if (!seen.insert(p.setting).second) continue;
      // Reading is taken to use the first pair with the code. With pairs 1 to 3 and 2 to 3, code 3
      // gives back 1, so 2 is left out.
      for (const MapPair& q : row.map->pairs)
        if (q.code == p.code) {
          if (q.setting == p.setting) values.push_back(p.setting);
          break;
        }
    }
    return values;
  }
  if (!row.roundTrips()) return values;
  const int32_t step = row.kind == Kind::Scaled ? row.scale : 1;
  const int32_t lo = row.lo, hi = row.hi;
  // Up to 17 values are all tried; a longer range gives its ends, their neighbours and a middle.
  if ((hi - lo) / step <= 16) {
    for (int32_t v = lo; v <= hi; v += step) values.push_back(v);
  } else {
    // The middle is cut to a multiple of the step: 0 to 990 by 10 gives 0, 10, 490, 980 and 990.
    for (int32_t v : {lo, lo + step, (lo + hi) / 2 / step * step, hi - step, hi})
      values.push_back(v);
  }
  return values;
}

// Runs over the length of a, so b must be at least as long.
bool Overlaps(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] & b[i]) return true;
  return false;
}

// Compares addresses, not contents, so equal rows of two converters stay apart. Gives nullptr for
// a row outside the plan.
const Converter* ConverterIn(const ImageFamily& image, const Row* row) {
  for (const Step& step : image.plan) {
    const Converter* found = nullptr;
    step.converter->ForEachRow([&](const Row& r) {
      if (&r == row) found = step.converter;
    });
    if (found) return found;
  }
  return nullptr;
}

std::vector<std::string> StepsRun(const ImageFamily& image, const SETTINGS& s, int direction,
                                  const ParamImageEnv& env) {
  std::vector<std::string> names;
  const Converter* last = nullptr;
  for (const Row* row : TraceRows(s, direction, std::vector<uint8_t>(image.ImageSize(), 0), env)) {
    const Converter* c = ConverterIn(image, row);
    if (c && c != last) names.push_back(c->name);
    // Also set when no step holds the row, so such a row splits a run and the same converter is
    // named again after it.
    last = c;
  }
  return names;
}

}  // namespace tarnel::testing
