/*
 * Plays the reader, or the charger it sits in, as a state machine that turns the tool's bytes into
 * answers. Feed collects bytes in pending_, cuts commands out of them and hands them on by mode_:
 * framed commands, setting blocks, an XMODEM receive or a picture send. Tick says what the device
 * sends unasked, such as boot texts, start requests and write results, so a download needs both to
 * move on. Both work on the same state without a lock, and the caller must keep them apart, as
 * PtyReader does with its device mutex. Settings are staged and reach the image or the ADF block
 * at the closing EOT.
 */
#include "tests/settings/link/protocol/reader_device.h"

#include <algorithm>

#include "settings/link/protocol/block_text.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/hex_text.h"
#include "settings/link/protocol/para_reply.h"
#include "tests/settings/link/protocol/reader_pictures.h"

namespace sim {

using namespace tarnel;

namespace {

// Cast once here so that the comparisons with the characters of pending_ are between plain chars.
constexpr char STX = static_cast<char>(kSTX), ETX = static_cast<char>(kETX),
               ACK = static_cast<char>(kACK), NAK = static_cast<char>(kNAK),
               SYN = static_cast<char>(kSYN), EOT = static_cast<char>(kEOT);
// Bound for a frame whose ETX does not come: past this many bytes Feed drops what it has collected
// instead of waiting on.
constexpr size_t kMaxFrame = 16384;

// CRC-16 with polynomial 0x1021, start value 0, highest bit first, as XMODEM uses it. The single
// byte 0x01 starts as 0x0100, reaches 0x8000 after seven shifts, and the eighth shifts the top bit
// out and leaves 0x1021. The assignment back to uint16_t cuts off the bit shifted out.
uint16_t XmodemCrc(const uint8_t* data, size_t n) {
  uint16_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint16_t>(data[i]) << 8;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
  }
  return crc;
}

}  // namespace

namespace {

// One named fault. `apply` is a plain function pointer, so the table's lambdas must not capture
// anything. Rows for on/off faults ignore the count.
struct FaultRow {
  const char* name;
  void (*apply)(DeviceFaults&, int count);
  const char* help;
};

// The count has its own meaning per row. nak-set, nak-block and silent-block use it up, one per
// refused or ignored command, and then behave normally again. "cut" compares it with the blocks
// accepted so far after each one, so 0 and 1 both hang up after the first block, while a cut-frame
// of 0 does nothing.
constexpr FaultRow kFaultRows[] = {
    {"silence", [](DeviceFaults& f, int) { f.silent = true; }, "answers nothing"},
    {"nak-set", [](DeviceFaults& f, int n) { f.nakSettingMode = n; }, "NAKs SET/SETADF/SETN"},
    {"nak-block", [](DeviceFaults& f, int n) { f.nakBlocks = n; }, "NAKs block writes"},
    {"silent-block", [](DeviceFaults& f, int n) { f.silentBlocks = n; }, "ignores block writes"},
    {"cut", [](DeviceFaults& f, int n) { f.cutAfterBlocks = n; }, "hangs up after n blocks"},
    {"cut-frame", [](DeviceFaults& f, int n) { f.cutAtFrame = n; },
     "hangs up instead of answering the n-th command"},
    {"writeng", [](DeviceFaults& f, int) { f.writeNg = true; }, "commit answers WRITENG"},
    {"wrong-para", [](DeviceFaults& f, int) { f.wrongParaCheck = true; }, "bad PARA check"},
    {"overlong", [](DeviceFaults& f, int) { f.overlongPara = true; }, "PARA over 8,000 bytes"},
    {"para-length", [](DeviceFaults& f, int) { f.shortParaLength = true; }, "PARA length off"},
    {"ram-error", [](DeviceFaults& f, int) { f.ramError = true; }, "boot RAM test fails"},
    {"boot-writeng", [](DeviceFaults& f, int) { f.bootWriteNg = true; }, "firmware write fails"},
    {"charger-silent", [](DeviceFaults& f, int) { f.chargerSilent = true; },
     "charger never confirms"},
    {"sct-error", [](DeviceFaults& f, int) { f.sctError = true; }, "boot prompt fails"},
    {"boot-burst", [](DeviceFaults& f, int) { f.bootBurst = true; },
     "boot texts come in one burst (with the OK)"},
    {"no-restart", [](DeviceFaults& f, int) { f.noRestart = true; },
     "silent after a firmware write"},
    {"sound-silent", [](DeviceFaults& f, int) { f.soundSilent = true; }, "no OK to DLSNDn"},
    {"wav-format-ng", [](DeviceFaults& f, int) { f.wavFormatNg = true; },
     "sound refused: WavFile Format NG!"},
    {"wav-size-over", [](DeviceFaults& f, int) { f.wavSizeOver = true; },
     "sound refused after the transfer: WavFile Size Over!"},
    {"wav-size-cancel", [](DeviceFaults& f, int) { f.wavSizeCancel = true; },
     "sound transfer cancelled after one block: WavFile Size Over!"},
    {"wav-no-start", [](DeviceFaults& f, int) { f.wavNoStart = true; },
     "silence after the sound transfer"},
    {"wav-burst", [](DeviceFaults& f, int) { f.wavBurst = true; },
     "the sound's write start and result come in one burst"},
    {"wav-receive-ng", [](DeviceFaults& f, int) { f.wavReceiveNg = true; },
     "storing the sound fails: WavFile Receive NG!"},
    {"wav-no-result", [](DeviceFaults& f, int) { f.wavNoResult = true; },
     "storing the sound never ends"},
    {"nak-idf", [](DeviceFaults& f, int) { f.nakIdf = true; }, "cradle NAKs IDF"},
    {"silent-verble", [](DeviceFaults& f, int) { f.silentVerble = true; },
     "cradle module never answers VERBLE"},
    {"overlong-raw", [](DeviceFaults& f, int) { f.overlongRaw = true; },
     "raw replies of 9,000 bytes"},
    {"short-version", [](DeviceFaults& f, int) { f.shortVersion = true; },
     "VERASSY reply cut short after 582017"},
    {"overlong-reply", [](DeviceFaults& f, int) { f.overlongReply = true; },
     "framed replies of 3,001 bytes"},
    {"no-end-byte", [](DeviceFaults& f, int) { f.noEndByte = true; },
     "framed replies without their ACK"},
};

}  // namespace

// Takes "name" or "name=count"; "nak-block=3" gives the name "nak-block" and the count 3, and a
// bare name counts as 1. On an unknown name or a bad count it returns false and leaves `faults` as
// it was.
bool ApplyDeviceFault(DeviceFaults& faults, std::string_view named) {
  const size_t eq = named.find('=');
  const std::string_view name = named.substr(0, eq);
  int count = 1;
  if (eq != std::string_view::npos) {
    const std::string digits(named.substr(eq + 1));
    // Six digits at most keep std::stoi within an int, so it cannot throw here.
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    count = std::stoi(digits);
  }
  for (const auto& row : kFaultRows) {
    if (name == row.name) {
      row.apply(faults, count);
      return true;
    }
  }
  return false;
}

std::string DeviceFaultNames() {
  std::string names;
  for (const auto& row : kFaultRows) names += std::string(row.name) + "  " + row.help + "\n";
  return names;
}

std::string Frame(std::string_view text) { return std::string(1, STX) + std::string(text) + ETX; }

// The start pattern gives different values to any 256 bytes in a row, because 13 is odd: 1, 14, 27
// and so on, wrapping at 256. A block read from or written to the wrong place therefore shows up
// in a comparison.
ReaderDevice::ReaderDevice(Kind kind, int imageBytes) : image(imageBytes), adf(4240), kind_(kind) {
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + 1);
}

// A reader's answer ends with an ACK after the frame; the charger's has its ACK in front.
std::string ReaderDevice::Reply(const std::string& text) const {
  std::string reply = Frame(text);
  // The zeros go in behind the STX, so the frame still starts and ends properly and is 3,001 bytes
  // long with both marks; the closing ACK comes on top.
  if (faults.overlongReply && reply.size() < 3001) reply.insert(1, 3001 - reply.size(), '0');
  if (!faults.noEndByte) reply += ACK;
  return reply;
}
std::string ReaderDevice::ChargerReply(const std::string& text) const {
  return std::string(1, ACK) + Frame(text);
}

namespace {
// About 5 s of "C" at the device's 20 ms tick.
constexpr int kLoaderRequestsBeforeRestart = 250;
}  // namespace

// Says at most one step of the running mode for each call, apart from the burst faults, and
// returns an empty text when there is nothing to say. The branches test mode_ in turn and several
// change it, so what the next call says depends on this one.
std::string ReaderDevice::Tick() {
  // A rewrite command that a speed did not follow within a tick.
  if (mode_ == Mode::Command && !pending_.empty() && !lineCut_ && !faults.silent) {
    std::vector<std::string> out;
    // Passing `settled` lets a complete rewrite command without a speed suffix go through, which
    // Feed would keep waiting on. If expectSpeedSuffix is set, it goes on waiting here too.
    if (TakeRewrite(out, true) == Take::Taken) {
      std::string joined;
      for (const std::string& chunk : out) joined += chunk;
      return joined;
    }
  }
  if (mode_ == Mode::SoundWriting && !lineCut_) return SoundTick();
  if (mode_ == Mode::BootWriting && !lineCut_) {
    // The mode stays at BootWriting, so each later tick ends here again and no result comes.
    if (kind_ == Kind::Charger && faults.chargerSilent) return "";
    mode_ = Mode::Command;
    if (faults.bootWriteNg) return "SYSTEM PROGRAM WRITE NG\r";
    // The new version shows from here on, after a successful write; the WRITE NG return above
    // leaves the old identity in place.
    identity.version = newVersion;
    bootFinished = true;
    // With the no-restart fault the two result texts still go out, and from then on Feed ignores
    // whatever arrives.
    faults.silent = faults.noRestart;
    bootLineActive_ = false;
    noFirmware = false;
    inSession_ = false;
    return "SYSTEM PROGRAM WRITE OK\rSYSTEM PROGRAM RESTARTS AUTOMATICALLY\r";
  }
  if (mode_ == Mode::BootWaitStart && !lineCut_) {
    if (faults.ramError) {
      mode_ = Mode::Command;
      return "RAM ERROR !";
    }
    // The first tick reports the test, the second opens the transfer, so the tool sees the texts
    // arrive apart.
    if (bootStage_++ == 0) return "TEST OK\r";
    mode_ = Mode::Xmodem;
    // XMODEM numbers its blocks from 1. The receive buffer `firmware` serves sounds as well, so it
    // has to be emptied before each transfer.
    expectedBlock_ = 1;
    firmware.clear();
    startRequests_ = 0;
    return "DOWNLOAD START(XMODEM 1K)\r";
  }
  if (noFirmware && mode_ == Mode::Command && !lineCut_) {
    // The user switches the reader on once the tool waits for its loader.
    if (promptStage_ == 0 && !toolOnLine_) return {};
    // The loop ends when stage 2 moves the mode to Xmodem. With sctError that stage leaves the
    // mode at Command and the loop would not end, which is why that fault is kept out. Clearing
    // bootBurst for the while keeps the nested Tick calls from entering this branch again.
    if (promptStage_ == 0 && faults.bootBurst && !faults.sctError) {
      // A fast loader: its three texts in one burst.
      faults.bootBurst = false;
      std::string burst;
      while (mode_ == Mode::Command) burst += Tick();
      faults.bootBurst = true;
      return burst;
    }
    // Each tick moves one stage on: prompt, test result, start of the transfer. With sctError the
    // error text takes the prompt's place and the later stages say nothing.
    switch (promptStage_++) {
      case 0:
        return faults.sctError ? "SCT ERROR !\r" : loaderPrompt;
      case 1:
        return faults.sctError ? "" : "TEST OK\r";
      case 2:
        if (faults.sctError) return "";
        mode_ = Mode::Xmodem;
        expectedBlock_ = 1;
        firmware.clear();
        startRequests_ = 0;
        return "DOWNLOAD START(XMODEM 1K)\r";
      default:
        return "";
    }
  }
  // A loader whose greeting the tool missed (it cleared its input while
  // the greeting was on the way) gets no file: the user switches the
  // reader off and on again, and the loader greets anew.
  if (noFirmware && mode_ == Mode::Xmodem && pending_.empty() && expectedBlock_ == 1 &&
      startRequests_ >= kLoaderRequestsBeforeRestart) {
    mode_ = Mode::Command;
    // Back at stage 0 the greeting again waits until the tool is on the line.
    promptStage_ = 0;
    return {};
  }
  // The boot program asks for the file until the first block comes.
  if (mode_ == Mode::Xmodem && pending_.empty() && startRequests_ < 1000 && expectedBlock_ == 1) {
    // The requests stop after 1,000, about 20 s at a 20 ms tick. A reader without firmware starts
    // over at 250 and does not get that far. "C" asks the sender for blocks with a CRC.
    ++startRequests_;
    return "C";
  }
  return {};
}

// Has to be called ahead of Tick with the present state of the port, because a loader without
// firmware holds its greeting back until `onLine` is true.
void ReaderDevice::SetToolPort(bool held, bool onLine) {
  toolHolds_ = held;
  toolOnLine_ = onLine;
}

// Returns the answers as separate chunks in the order they must be written. With the line cut or
// the device silent the bytes are lost, not kept for later.
std::vector<std::string> ReaderDevice::Feed(std::string_view bytes) {
  std::vector<std::string> out;
  if (lineCut_ || faults.silent) return out;
  // Wake-ups that reach a reader after it has answered one (it was busy,
  // and the tool gave up on the first and sent more) each wake it again.
  swallowSyn_ = false;
  // What is left from an earlier call stays in front, so a command split over several reads is put
  // together here.
  pending_.append(bytes);
  if (rawForm) {
    FeedRaw(out);
    return out;
  }
  if (mode_ == Mode::Xmodem) {
    FeedXmodem(out);
    return out;
  }
  if (mode_ == Mode::PictureSend) {
    FeedPictureSend(out);
    // A picture send can end with bytes still waiting, when the tool sent a new command instead of
    // a start request. Those are handled as commands in the loop below.
    if (mode_ == Mode::PictureSend) return out;
  }
  // Each pass either takes bytes off the front or leaves the loop to wait for more, so it ends.
  // Commands that may come without STX are tried first, because the frame branch would otherwise
  // take those that do have one.
  while (!pending_.empty() && !lineCut_) {
    bool incomplete = false;
    if (kind_ == Kind::Reader && TakeSoundCommand(out, &incomplete)) {
      if (mode_ == Mode::Xmodem) return out;
      continue;
    }
    // The bytes so far could still become this command. They stay in pending_ untouched, and the
    // next Feed looks at them again from the start.
    if (incomplete) break;
    if (kind_ == Kind::Reader && assembly && TakeAssemblyCommand(out, &incomplete)) continue;
    if (incomplete) break;
    if (kind_ == Kind::Reader && camera && TakePictureCommand(out, &incomplete)) {
      if (mode_ == Mode::PictureSend) return out;
      continue;
    }
    if (incomplete) break;
    const char c = pending_[0];
    if (c == STX) {
      const size_t etx = pending_.find(ETX);
      if (etx == std::string::npos) {
        if (pending_.size() > kMaxFrame) pending_.clear();
        break;
      }
      // For STX "SET" ETX the end mark sits at 4, which leaves the three characters from 1. The
      // frame is erased before OnFrame runs, so the handler finds only the bytes after it in
      // pending_.
      const std::string text = pending_.substr(1, etx - 1);
      pending_.erase(0, etx + 1);
      swallowSyn_ = false;
      OnFrame(text, out);
      continue;
    }
    if (c == SYN) {
      if (pending_.size() < 3) {
        // A single SYN at the end counts as able to grow, since all_of holds for an empty range.
        // SYN followed by some other byte cannot become a wake-up, and its SYN is dropped.
        const bool couldGrow = std::all_of(pending_.begin() + 1, pending_.end(), [](char b) {
          return b == SYN || b == static_cast<char>(kETB) || b == static_cast<char>(kEM);
        });
        if (couldGrow && !swallowSyn_) break;
        pending_.erase(0, 1);
        continue;
      }
      const char second = pending_[1], third = pending_[2];
      // One run of SYNs in one Feed gets one ACK. Of nine in a row the first three are answered,
      // and swallowSyn_ has the other six dropped one by one.
      if (second == SYN && third == SYN && !swallowSyn_) {
        events += "S";
        inSession_ = kind_ == Kind::Reader && takesWorkingLine;
        swallowSyn_ = true;
        out.emplace_back(1, ACK);
        pending_.erase(0, 3);
      } else if (second == static_cast<char>(kETB) && third == SYN) {
        events += "D";
        out.emplace_back(1, ACK);
        pending_.erase(0, 3);
      } else if (second == static_cast<char>(kEM) && third == SYN) {
        events += "W";
        out.emplace_back(1, ACK);
        pending_.erase(0, 3);
      } else {
        pending_.erase(0, 1);
      }
      continue;
    }
    swallowSyn_ = false;
    // EOT commits the staged blocks, and only in a setting mode; elsewhere in this loop it is
    // dropped like an unknown byte.
    if (c == EOT && (mode_ == Mode::SetParam || mode_ == Mode::SetAdf)) {
      events += "E";
      pending_.erase(0, 1);
      out.emplace_back(1, ACK);
      if (faults.writeNg) {
        out.push_back(Frame("WRITENG"));
      } else {
        // Blocks are accepted strictly in order, so the first nextOffset_ bytes are exactly those
        // received. After three blocks of 16 bytes that is 48; the rest of the target keeps its
        // old values.
        std::copy_n(staged_.begin(), nextOffset_, (mode_ == Mode::SetAdf ? adf : image).begin());
        out.push_back(Frame("WRITEOK"));
        // Runs after the copy, so the callback sees the new image. Under PtyReader the device
        // mutex is held at this point, and a callback that called WithDevice would lock it a
        // second time.
        if (mode_ == Mode::SetParam && onImageCommitted) onImageCommitted(*this);
      }
      mode_ = Mode::Command;
      inSession_ = false;
      continue;
    }
    // The tool's own ACKs are noted in `events` and get no answer.
    if (c == ACK) events += "A";
    // A rewrite command sent without framing (the PC-side header and terminator).
    if (const Take rewrite = TakeRewrite(out, false); rewrite != Take::None) {
      if (rewrite == Take::Incomplete) break;
      continue;
    }
    // A byte that starts nothing known is dropped alone, so the next STX or SYN is still found
    // behind noise.
    pending_.erase(0, 1);
  }
  return out;
}

// Looks for an unframed rewrite command at the front of pending_. Incomplete leaves the bytes
// there, None means it is something else, and Taken has removed it and started the boot program.
// `settled` says that time for a speed suffix has passed.
ReaderDevice::Take ReaderDevice::TakeRewrite(std::vector<std::string>& out, bool settled) {
  const std::string rewrite = std::string(kRewritePrefix) + rewriteName;
  if (pending_.size() < rewrite.size())
    return rewrite.rfind(pending_, 0) == 0 ? Take::Incomplete : Take::None;
  if (pending_.rfind(rewrite, 0) != 0) return Take::None;
  size_t end = rewrite.size();
  if (end < pending_.size() && pending_[end] == '_') {
    // "_+B<baud>+P<parity>+D<bits>+S<stop>": the boot program talks at that line.
    const size_t stop = pending_.find("+S", end);
    // The stop bits are one digit, so the command is complete with the character after "+S".
    if (stop == std::string::npos || stop + 3 > pending_.size()) {
      // A full suffix such as "_+B115200+PN+D8+S1" has 18 characters. If 32 have come without an
      // end, this is no speed, and one byte is given up so that the search moves on.
      if (pending_.size() - end < 32) return Take::Incomplete;
      pending_.erase(0, 1);
      return Take::None;
    }
    end = stop + 3;
  } else if (end == pending_.size() && (expectSpeedSuffix || !settled)) {
    // Reached when the input ends right after the name. Any other character than "_" behind the
    // name shows that no speed follows, and the command is taken at once.
    return Take::Incomplete;  // its speed may still come
  }
  const std::string command = pending_.substr(0, end);
  frames.push_back(command);
  pending_.erase(0, end);
  const size_t b = command.find("+B"), p = command.find("+P"), d = command.find("+D"),
               st = command.find("+S");
  if (b != std::string::npos && p != std::string::npos && d != std::string::npos &&
      st != std::string::npos) {
    const char parity = p + 2 < command.size() ? command[p + 2] : 'N';
    // A suffix "_+B115200+PE+D8+S1" gives 115200 baud, 8 data bits, 1 stop bit and EVEN. Any
    // parity letter but E and O counts as NONE. Without all four parts bootLine_ stays as it was.
    bootLine_ = {command.substr(b + 2, p - b - 2), command.substr(d + 2, st - d - 2),
                 command.substr(st + 2, 1),
                 parity == 'E'   ? "EVEN"
                 : parity == 'O' ? "ODD"
                                 : "NONE"};
    bootLineActive_ = true;
  }
  OnBoot(out);
  return Take::Taken;
}

void ReaderDevice::OnFrame(const std::string& text, std::vector<std::string>& out) {
  frames.push_back(text);
  // Counts down to the frame that is not answered: with 2 the first is answered and the second
  // cuts the line. That frame is already in `frames`. Sound, assembly, picture and unframed
  // rewrite commands do not pass here and do not count.
  if (faults.cutAtFrame > 0 && --faults.cutAtFrame == 0) {
    lineCut_ = true;
    return;
  }
  // The charger answers its own commands first and hands the rest to OnReaderFrame, so its replies
  // there have the reader's form, with the ACK at the end.
  if (kind_ == Kind::Charger) {
    if (text == kCmdVerAssy) {
      out.push_back(ChargerReply(charger.verassy));
    } else if (text == "VERASSYEX") {
      out.push_back(ChargerReply(charger.verassyex));
    } else if (text == kCmdIdf) {
      out.push_back(faults.nakIdf ? std::string(1, NAK) : ChargerReply(charger.idf));
    } else if (text == kCmdVerBle) {
      if (!faults.silentVerble) out.push_back(ChargerReply(charger.verble));
    } else if (text == kCmdEsc) {
      out.push_back(ChargerReply(""));
    } else if (text == kCmdChargeMode) {
      chargeMode = true;
      out.push_back(ChargerReply("OK"));
    } else if (text.rfind(kRewritePrefix, 0) == 0) {
      OnBoot(out);
    } else if (text.rfind("BLE_DISCONNECT_R", 0) != 0) {
      // The reader sits in the charger: the charger passes its commands on.
      OnReaderFrame(text, out);
    }
    return;  // BLE_DISCONNECT_R gets no answer
  }
  OnReaderFrame(text, out);
}

// In a setting mode each frame but SETN goes to OnBlock, so an identity query sent then is refused
// as a bad block, not answered.
void ReaderDevice::OnReaderFrame(const std::string& text, std::vector<std::string>& out) {
  if (mode_ == Mode::SetParam || mode_ == Mode::SetAdf) {
    // "SETN" leaves setting mode without a commit: the blocks taken so far
    // are dropped. Anything else is a block; a wake-up does not end it.
    if (text == kCmdSetn) {
      mode_ = Mode::Command;
      inSession_ = false;
      events += "N";
      out.emplace_back(1, ACK);
      return;
    }
    OnBlock(text, out);
    return;
  }
  if (text == kIdentQueryModel) {
    out.push_back(Reply(identity.model));
  } else if (text == kIdentQueryCode) {
    out.push_back(Reply(identity.code));
  } else if (text == kIdentQueryVersion) {
    out.push_back(Reply(identity.version));
  } else if (text == kCmdSerialId) {
    out.push_back(Reply(identity.serial));
  } else if (text == kCmdPara) {
    std::string hex = EncodeParaReply(image, paraChecks);
    // Changes the second hex digit of byte 1023, at text position 2047. Picking '1' when it was
    // '0', and '0' otherwise, makes sure that it really differs.
    if (faults.wrongParaCheck) hex[2 * 1023 + 1] = hex[2 * 1023 + 1] == '0' ? '1' : '0';
    if (faults.overlongPara) hex.append(2000, '0');
    // Two digits are one byte: the text stays valid hex and is one byte short.
    if (faults.shortParaLength) hex.resize(hex.size() - 2);
    // Long replies come in pieces, as they do from a real line.
    const std::string reply = Reply(hex);
    for (size_t i = 0; i < reply.size(); i += 1500) out.push_back(reply.substr(i, 1500));
  } else if (text == kCmdParaAdf) {
    // The committed ADF block as the reader keeps it, two digits a byte.
    std::string hex;
    hex.reserve(2 * adf.size());
    for (uint8_t b : adf) AppendHexByte(hex, b);
    if (faults.shortParaLength) hex.resize(hex.size() - 2);
    const std::string reply = Reply(hex);
    // The ADF block of 4,240 bytes makes 8,480 digits, 8,483 bytes with STX, ETX and ACK. That
    // leaves in six chunks, five of 1,500 and one of 983.
    for (size_t i = 0; i < reply.size(); i += 1500) out.push_back(reply.substr(i, 1500));
  } else if (text == kCmdSet || text == kCmdSetAdf || text == kCmdSetn) {
    // Each refusal uses up one, so with a count of 2 the third attempt gets its ACK.
    if (faults.nakSettingMode > 0) {
      --faults.nakSettingMode;
      out.emplace_back(1, NAK);
      return;
    }
    out.emplace_back(1, ACK);
    if (text == kCmdSetn) {
      // Nothing staged is committed.
      mode_ = Mode::Command;
      inSession_ = false;
      return;
    }
    mode_ = text == kCmdSet ? Mode::SetParam : Mode::SetAdf;
    // Work goes on in a copy, so an abandoned or refused setting leaves the device's data alone.
    // The copy also fixes the size that OnBlock checks offsets against.
    staged_ = (mode_ == Mode::SetAdf) ? adf : image;
    nextOffset_ = 0;
  } else {
    out.emplace_back(1, NAK);
  }
}

// Takes one block into staged_. The faults come first and each uses up one of its count, silence
// ahead of NAK, so a block hit by a fault is not parsed and does not move nextOffset_.
void ReaderDevice::OnBlock(const std::string& text, std::vector<std::string>& out) {
  if (faults.silentBlocks > 0) {
    --faults.silentBlocks;
    return;
  }
  if (faults.nakBlocks > 0) {
    --faults.nakBlocks;
    out.emplace_back(1, NAK);
    return;
  }
  const BlockFormat& format = mode_ == Mode::SetAdf ? kAdfBlockFormat : kParamBlockFormat;
  ParsedBlock block;
  // Only the block that starts exactly at nextOffset_ is taken, which keeps the received part free
  // of gaps. With 32 bytes in, a block at 48 gets a NAK, as does one that would reach past the end
  // of staged_.
  if (ParseBlockText(format, text, block) != BlockTextError::None || block.offset != nextOffset_ ||
      block.offset + kBlockBytes > static_cast<int>(staged_.size())) {
    out.emplace_back(1, NAK);
    return;
  }
  std::copy_n(block.data, kBlockBytes, staged_.begin() + block.offset);
  nextOffset_ += kBlockBytes;
  ++blocksAccepted;
  out.emplace_back(1, ACK);
  // The ACK of the last block is already in `out` and still goes to the caller; the cut takes
  // effect after it.
  if (faults.cutAfterBlocks >= 0 && blocksAccepted >= faults.cutAfterBlocks) lineCut_ = true;
}

// Starts the boot program, for a framed charger command as for an unframed one.
void ReaderDevice::OnBoot(std::vector<std::string>& out) {
  // "OK" at once; the boot program's texts follow on later ticks, in pieces,
  // or, from a fast boot program, in the same burst.
  mode_ = Mode::BootWaitStart;
  bootStage_ = 0;
  if (faults.bootBurst) {
    // The two nested ticks run the BootWaitStart stages at once, which gives "OKTEST OK\rDOWNLOAD
    // START(XMODEM 1K)\r" in one chunk and leaves the mode at Xmodem.
    std::string burst = "OK";
    burst += Tick();
    burst += Tick();
    out.push_back(burst);
    return;
  }
  out.push_back("OK");
}

// Receives firmware and sounds alike; soundSlot_ is 0 or more for a sound and negative for
// firmware. Whole blocks are taken off at a time, so the first byte of pending_ is the start of a
// block or a control byte, and an EOT or CAN value inside the data is not mistaken for one.
void ReaderDevice::FeedXmodem(std::vector<std::string>& out) {
  while (!pending_.empty()) {
    const char c = pending_[0];
    if (c == EOT && soundSlot_ >= 0) {
      pending_.erase(0, 1);
      out.emplace_back(1, ACK);
      // The sound is checked and stored by SoundTick on later ticks, not here.
      mode_ = Mode::SoundWriting;
      soundStage_ = 0;
      return;
    }
    // The sender gave up (Stop): the boot program reports it and starts
    // again; a sound download ends and the reader takes commands again.
    if (c == static_cast<char>(kCAN) && pending_.size() < 2) return;
    // Two CANs in a row are needed. One followed by something else is dropped further down as
    // noise.
    if (c == static_cast<char>(kCAN) && pending_[1] == c) {
      // Also drops whatever the sender put behind the pair, such as further CANs, which would
      // otherwise be read as commands.
      pending_.clear();
      if (soundSlot_ < 0)
        out.push_back("COMMUNICATION ERROR !\rSYSTEM PROGRAM RESTARTS AUTOMATICALLY\r");
      else
        inSession_ = false;
      mode_ = Mode::Command;
      soundSlot_ = -1;
      bootLineActive_ = false;
      ++transfersCancelled;
      return;
    }
    if (c == EOT) {
      pending_.erase(0, 1);
      out.emplace_back(1, ACK);
      out.push_back("SYSTEM PROGRAM WRITING...\r");
      out.push_back("DO NOT TURN OFF THE POWER !\r");
      // Writing takes a while: the result comes on a later tick.
      mode_ = Mode::BootWriting;
      return;
    }
    // A block is one start byte, number, complement, data and two CRC bytes: 1,024 + 5 = 1,029
    // after STX and 128 + 5 = 133 after SOH.
    size_t size = c == STX ? 1029 : c == static_cast<char>(kSOH) ? 133 : 0;
    if (size == 0) {
      pending_.erase(0, 1);
      continue;
    }
    if (pending_.size() < size) return;
    const auto* b = reinterpret_cast<const uint8_t*>(pending_.data());
    const size_t dataBytes = size - 5;
    const uint16_t crc = static_cast<uint16_t>(b[3 + dataBytes] << 8 | b[4 + dataBytes]);
    // The number must be the expected one, its complement must add up to 255 with it (0x01 and
    // 0xFE for the first block), and the CRC must match.
    const bool good = b[1] == expectedBlock_ && static_cast<uint8_t>(b[1] + b[2]) == 255 &&
                      XmodemCrc(b + 3, dataBytes) == crc;
    if (good && soundSlot_ >= 0 && faults.wavSizeCancel) {
      pending_.clear();
      // The two CANs stop the sender, and the text behind them gives the reason. The mode is
      // Command again at once, and nothing is stored.
      out.push_back(std::string(2, static_cast<char>(kCAN)) + "WavFile Size Over!");
      mode_ = Mode::Command;
      soundSlot_ = -1;
      bootLineActive_ = false;
      return;
    }
    if (good) {
      // Padding of the last block is kept here as well; for a sound SoundTick cuts it off by the
      // length in the file's header.
      firmware.insert(firmware.end(), b + 3, b + 3 + dataBytes);
      ++expectedBlock_;
      out.emplace_back(1, ACK);
    } else {
      out.emplace_back(1, NAK);
    }
    // A refused block is removed whole too, so that the repeat starts at the front of the buffer.
    pending_.erase(0, size);
  }
}

// Takes "DLSND1" to "DLSND5", with or without an STX in front, as soon as the digit is there. It
// returns false with *incomplete set when the input could still become one, and false alone when
// it is something else.
bool ReaderDevice::TakeSoundCommand(std::vector<std::string>& out, bool* incomplete) {
  static constexpr std::string_view kPrefix = "DLSND";
  const size_t at = !pending_.empty() && pending_[0] == STX ? 1 : 0;
  const std::string_view rest = std::string_view(pending_).substr(at);
  // Compares only as much as has arrived: "DL" fits the start of the prefix and waits, "DX" is
  // turned away at once.
  const size_t m = std::min(rest.size(), kPrefix.size());
  if (rest.substr(0, m) != kPrefix.substr(0, m)) return false;
  if (rest.size() <= kPrefix.size()) {
    *incomplete = !rest.empty();
    return false;
  }
  const char digit = rest[kPrefix.size()];
  if (digit < '1' || digit > '5') return false;
  const std::string command(rest.substr(0, kPrefix.size() + 1));
  // The terminator that follows comes at the old line: the reader is gone from it.
  pending_.clear();
  frames.push_back(command);
  // The command is noted and taken, but the device stays in Command mode at its old line.
  if (faults.soundSilent) return true;
  out.push_back("OK");
  soundSlot_ = digit - '1';
  mode_ = Mode::Xmodem;
  expectedBlock_ = 1;
  firmware.clear();
  startRequests_ = 0;
  if (soundAtFastLine) {
    // The blocks are expected at 115200 8N1 from here on. The line falls back when the download
    // ends or is cancelled and bootLineActive_ is cleared.
    bootLine_ = {"115200", "8", "1", "NONE"};
    bootLineActive_ = true;
  }
  return true;
}

// Runs in two steps after the EOT. The first tick checks the file and announces the writing, the
// second stores it and gives the result; a refusal in the first step ends the download there.
std::string ReaderDevice::SoundTick() {
  // Each way out goes through here, so that the line, the slot and the session are released
  // together. It sets soundSlot_ to -1, so the sound has to be stored before it is called.
  auto finish = [&](std::string text) {
    mode_ = Mode::Command;
    soundSlot_ = -1;
    bootLineActive_ = false;
    inSession_ = false;
    return text;
  };
  if (soundStage_++ == 0) {
    // A WAV file has "RIFF" at 0, a four-byte length and "WAVE" at 8. The size test comes first
    // and keeps the comparisons inside the buffer.
    const bool riff = firmware.size() >= 12 &&
                      std::equal(firmware.begin(), firmware.begin() + 4, "RIFF") &&
                      std::equal(firmware.begin() + 8, firmware.begin() + 12, "WAVE");
    if (faults.wavNoStart) return finish("");
    if (!riff) return finish("Not WavFile!");
    if (faults.wavFormatNg) return finish("WavFile Format NG!");
    if (faults.wavSizeOver) return finish("WavFile Size Over!");
    // soundStage_ is already 1, so the nested call goes on to the second step, and its result
    // follows the announcement in the same text.
    if (faults.wavBurst) return "DO NOT TURN OFF THE POWER!" + SoundTick();
    return "DO NOT TURN OFF THE POWER!";
  }
  if (faults.wavNoResult) return "";
  if (faults.wavReceiveNg) return finish("WavFile Receive NG!");
  // The header length is stored low byte first and leaves out the first 8 bytes. A file of 70,000
  // bytes holds 69,992 there, as 68 11 01 00, and comes out as 70,000 again.
  const size_t length = 8 + (static_cast<size_t>(firmware[4]) | firmware[5] << 8 |
                             firmware[6] << 16 | static_cast<size_t>(firmware[7]) << 24);
  // The file claims more than was received; copying that length would read past the end of the
  // buffer.
  if (length > firmware.size()) return finish("WavFile Receive NG!");
  sounds[soundSlot_].assign(firmware.begin(), firmware.begin() + length);
  return finish("WavFile WRITE OK!");
}

// Takes the version query and the table write of an assembly unit, by their fixed lengths. Only
// the command and an STX in front of it are removed; a terminator behind it is dropped by Feed.
bool ReaderDevice::TakeAssemblyCommand(std::vector<std::string>& out, bool* incomplete) {
  static constexpr std::string_view kQuery = "VERASSY", kWrite = "ASSY_TBL_WRITE_";
  // 15 characters of prefix, 11 of part number, 2 of code, 7 of model text and the two underscores
  // between them.
  static constexpr size_t kWriteLength = 37;
  const size_t at = !pending_.empty() && pending_[0] == STX ? 1 : 0;
  const std::string_view rest = std::string_view(pending_).substr(at);
  auto starts = [&](std::string_view prefix) {
    const size_t m = std::min(rest.size(), prefix.size());
    return m > 0 && rest.substr(0, m) == prefix.substr(0, m);
  };
  // A bare "VER" is also the start of the query, so it waits for the next byte. "VER\r" no longer
  // fits and is left to TakePictureCommand.
  const bool query = starts(kQuery), write = starts(kWrite);
  if (!query && !write) return false;
  const size_t length = query ? kQuery.size() : kWriteLength;
  if (rest.size() < length) {
    *incomplete = true;
    return false;
  }
  const std::string command(rest.substr(0, length));
  pending_.erase(0, at + length);
  frames.push_back(command);
  if (query) {
    out.push_back(AssemblyReply());
    return true;
  }
  // "ASSY_TBL_WRITE_<part number 11>_<code 2>_<model text 7>"; no reply.
  const std::string_view fields = std::string_view(command).substr(kWrite.size());
  // `fields` has 22 characters, so these positions exist: part number at 0, code at 12, model text
  // at 15, underscores at 11 and 14. A write for another part number or code is taken without
  // effect or answer.
  if (fields[11] != '_' || fields[14] != '_' || fields.substr(0, 11) != assembly->partNumber ||
      fields.substr(12, 2) != assembly->code)
    return true;
  assembly->modelText = std::string(fields.substr(15, 7));
  ++assemblyWrites;
  // The conversion leaves the unit on its factory settings.
  if (!factoryImage.empty()) image = factoryImage;
  return true;
}

std::string ReaderDevice::AssemblyReply() const {
  // The accepted text ends 25 characters after the marker "582017"; its last
  // 37 characters hold the part number, the code and the model text.
  std::string text = "Ver. V1.20 " + assembly->partNumber + " 582017-A0100000" + assembly->code +
                     " " + assembly->modelText;
  // Ten characters from the marker on are kept, so the text ends in "582017-A01" and lacks the
  // code and the model text.
  if (faults.shortVersion) text.resize(text.find("582017") + 10);
  return text + "\r";
}

// Takes commands that end with a carriage return: the version query is answered at once, while a
// picture request only queues its files.
bool ReaderDevice::TakePictureCommand(std::vector<std::string>& out, bool* incomplete) {
  static constexpr std::string_view kVer = "VER", kImage = "IMAGEOUT#";
  const size_t at = !pending_.empty() && pending_[0] == STX ? 1 : 0;
  const std::string_view rest = std::string_view(pending_).substr(at);
  auto starts = [&](std::string_view prefix) {
    const size_t m = std::min(rest.size(), prefix.size());
    return rest.substr(0, m) == prefix.substr(0, m);
  };
  const bool image = starts(kImage), ver = starts(kVer);
  if (!image && !ver) return false;
  const size_t end = rest.find('\r');
  if (end == std::string_view::npos) {
    *incomplete = rest.size() < 64;
    // With 64 characters and no carriage return this is no command. One byte goes, so that the
    // front of the buffer can be judged afresh.
    if (!*incomplete) pending_.erase(0, 1);
    return false;
  }
  const std::string command(rest.substr(0, end));
  if (command != kVer && command.rfind(kImage, 0) != 0) return false;
  pending_.erase(0, at + end + 1);
  frames.push_back(command);
  if (command == kVer) {
    if (!faults.silentVer) out.push_back(verReply + " " + identity.version + "\r");
    return true;
  }
  // Splits at "#" and keeps empty fields. The command word is part 0, so a fifth field after it
  // makes six parts.
  const std::vector<std::string> f = [&] {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= command.size(); ++i)
      if (i == command.size() || command[i] == '#') {
        parts.push_back(command.substr(start, i - start));
        start = i + 1;
      }
    return parts;
  }();
  // A fifth field "L" or "D" after the thumbnail field asks for a scan test.
  if (f.size() == 6 && (f[5] == "L" || f[5] == "D"))
    outgoing_ = ScanTestPictures(imageSizeType, scanTestPictures, scanTestData, vgaScanTestMark);
  else
    outgoing_ = CapturePictures(command, imageSizeType,
                                imageSizeType == 0 ? vgaJpegThumbnailMark : "THUMB");
  if (outgoing_.empty()) {
    out.emplace_back(1, NAK);
    return true;
  }
  if (faults.picturesSilent) return true;
  for (auto& file : outgoing_) {
    // Kept at its true size, ahead of the padding; picturesSent later gets the padded file.
    picturesMade.push_back(file);
    // Rounds up to whole blocks: 1,500 bytes become 2,048. PictureBlock relies on this, as it
    // reads 1,024 bytes each time.
    const size_t padded = (file.size() + 1023) / 1024 * 1024;
    file.resize(padded, 0x1A);
  }
  // Nothing is sent yet; the first block waits for the tool's start request.
  mode_ = Mode::PictureSend;
  sendBlock_ = 0;
  sendStarted_ = false;
  eotSent_ = false;
  return true;
}

// Builds the block at sendBlock_ of the first queued file without changing any state, so calling
// it again repeats the same block. The queue must not be empty.
std::string ReaderDevice::PictureBlock() const {
  const std::vector<uint8_t>& file = outgoing_.front();
  std::string block(3, STX);
  // Numbers start at 1 and wrap within a byte: the block at index 255 is sent as 0 with the
  // complement 255.
  block[1] = static_cast<char>((sendBlock_ + 1) & 0xFF);
  block[2] = static_cast<char>(255 - ((sendBlock_ + 1) & 0xFF));
  const auto* data = file.data() + sendBlock_ * 1024;
  block.append(reinterpret_cast<const char*>(data), 1024);
  const uint16_t crc = XmodemCrc(data, 1024);
  block += static_cast<char>(crc >> 8);
  block += static_cast<char>(crc & 0xFF);
  return block;
}

// Sends the queued files one after the other. Each needs its own start request, and each answer of
// the tool brings out one block or the EOT.
void ReaderDevice::FeedPictureSend(std::vector<std::string>& out) {
  while (!pending_.empty() && mode_ == Mode::PictureSend) {
    const char c = pending_[0];
    // A new command instead of a start request: the tool gave up on the
    // files still queued (a stopped scan test).
    if (!sendStarted_ && c != 'C' && c != 'I' && c != static_cast<char>(kCAN)) {
      // The byte has not been erased yet and stays in pending_, where Feed reads it as the start
      // of the new command.
      outgoing_.clear();
      mode_ = Mode::Command;
      return;
    }
    pending_.erase(0, 1);
    if (c == static_cast<char>(kCAN)) {
      if (pending_.empty() || pending_[0] != c) continue;
      pending_.erase(0, 1);
      ++picturesCancelled;
      outgoing_.clear();
      mode_ = Mode::Command;
      return;
    }
    if (!sendStarted_) {
      if (c != 'C' && c != 'I') continue;
      pictureStarts += c;
      sendStarted_ = true;
      sendBlock_ = 0;
      eotSent_ = false;
      out.push_back(PictureBlock());
      continue;
    }
    if (c == NAK) {
      // Repeats what was sent last, the EOT or the same block, since sendBlock_ has not moved.
      out.push_back(eotSent_ ? std::string(1, EOT) : PictureBlock());
      continue;
    }
    if (c != ACK) continue;
    if (eotSent_) {
      // The tool confirmed the EOT, so the file leaves the queue. The next one waits for a new "C"
      // or "I", and after the last the device takes commands again.
      outgoing_.erase(outgoing_.begin());
      sendStarted_ = false;
      if (outgoing_.empty()) mode_ = Mode::Command;
      continue;
    }
    // sendBlock_ moves on only at an ACK. For 2,048 bytes the first ACK gives 1,024 and sends the
    // second block, the second reaches 2,048 and sends the EOT.
    if (++sendBlock_ * 1024 >= outgoing_.front().size()) {
      // Every block is in: the file counts as sent from here.
      if (!eotSent_) picturesSent.push_back(outgoing_.front());
      eotSent_ = true;
      out.emplace_back(1, EOT);
    } else {
      out.push_back(PictureBlock());
    }
  }
}

// Builds the identity a reader of a model row would report, with the firmware text set in front of
// the last two characters of the row's version.
ReaderIdentity IdentityOfRow(std::string_view identCode1, std::string_view identCode2,
                             std::string_view paramVersion) {
  ReaderIdentity id;
  id.model = std::string(identCode1);
  id.code = std::string(identCode2);
  // A version shorter than two characters is kept whole as the tail, with an empty head. "AB12"
  // splits into "AB" and "12" and, having no colon, gets ":SPEC1" after the "AB"; a head that
  // already holds a colon is used as it is.
  const size_t cut = paramVersion.size() >= 2 ? paramVersion.size() - 2 : 0;
  const std::string_view head = paramVersion.substr(0, cut), version = paramVersion.substr(cut);
  id.version =
      head.find(':') != std::string_view::npos
          ? std::string(head) + std::string(kRowFirmware) + std::string(version)
          : std::string(head) + ":SPEC1" + std::string(kRowFirmware) + std::string(version);
  return id;
}

}  // namespace sim
