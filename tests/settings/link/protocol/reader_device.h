#pragma once
// The simulated reader's command layer: what a reader, its charger and its
// boot program answer to the tool's bytes. It consumes bytes and hands back
// the chunks to write, so that it runs behind a pseudo-terminal or an
// in-memory link alike.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/link/protocol/line_settings.h"
#include "settings/link/protocol/para_reply.h"

namespace sim {

struct ReaderIdentity {
  std::string model = "QX50ID0001";            // reply to "aaaaaaa5$a"
  std::string code = "QX50CD0001";             // reply to "aaaaaaa+1a"
  std::string version = "QX50:SPEC1V1.20.07";  // reply to "aaaaaaa79a"
  std::string serial = "SN0012345678";         // reply to "ID"
};

struct ChargerIdentity {
  std::string verassy = "CH V2 x y 05 z QX-CR50 w BT1.07";
  std::string idf = "IDF123456789012";
  std::string verble = "BLE,QXBT01,0123456789ABCDEFBTRW01,x,QXBT02";
  // Comma-separated assembly fields, as the agent library asks for them.
  std::string verassyex =
      "VERS-CR50ASSY,ASSY-0012A,f2,f3,f4,f5,KB3T-F6,f7,f8,f9,DXKB3T,0123456789ABCDEFQXCRW1";
};

// A family-A unit's version information: its part number, a two-character
// code and its model text, as "VERASSY" reports them and "ASSY_TBL_WRITE_"
// rewrites the model text.
struct AssemblyInfo {
  std::string partNumber = "582093-0010";
  std::string code = "05";
  std::string modelText = "LM52XN ";
};

// The caller's own framing of raw commands: an optional STX header, an
// optional 4-byte length in front of the text, and the terminator bytes.
struct RawForm {
  bool header = false;
  bool lengthPrefix = false;
  std::string terminator = "\r";
};

// Scripted misbehaviour; counters count down as they strike.
struct DeviceFaults {
  bool silent = false;           // answers nothing at all
  int nakSettingMode = 0;        // NAK the next n SET / SETADF / SETN
  int nakBlocks = 0;             // NAK the next n block writes
  int silentBlocks = 0;          // ignore the next n block writes
  int cutAfterBlocks = -1;       // hang up after this many blocks
  int cutAtFrame = 0;            // hang up instead of answering the n-th command frame from now
  bool writeNg = false;          // commit answers WRITENG
  bool wrongParaCheck = false;   // PARA with a bad check byte
  bool overlongPara = false;     // PARA reply over 8,000 bytes
  bool shortParaLength = false;  // PARA reply whose length is no multiple of 32
  bool ramError = false;         // boot program fails its RAM test
  bool bootWriteNg = false;      // boot program fails to write
  bool chargerSilent = false;    // charger never confirms its write
  bool sctError = false;         // the boot program of a reader without firmware fails
  bool bootBurst = false;        // boot texts come in one burst (with the "OK")
  bool noRestart = false;        // silent after a completed firmware write
  // Sound download.
  bool soundSilent = false;    // no "OK" to "DLSNDn"
  bool wavFormatNg = false;    // the file is refused as a format it cannot play
  bool wavSizeOver = false;    // the file is refused as too large after the transfer
  bool wavSizeCancel = false;  // the transfer is cancelled after its first block, too large
  bool wavNoStart = false;     // nothing after the transfer
  bool wavReceiveNg = false;   // storing fails
  bool wavNoResult = false;    // storing never ends
  bool wavBurst = false;       // the write start and its result in one burst
  bool nakIdf = false;         // the cradle NAKs "IDF"
  bool silentVerble = false;   // the cradle's module never answers "VERBLE"
  bool overlongRaw = false;    // raw replies of 9,000 bytes
  // Pictures.
  bool silentVer = false;  // no "Ver" reply to "VER"
  // Family-A replies.
  bool shortVersion = false;    // "VERASSY" reply cut short after its part-number marker
  bool overlongReply = false;   // framed replies of 3,001 bytes
  bool noEndByte = false;       // framed replies without their ACK
  bool picturesSilent = false;  // a picture command is taken, nothing is sent
};

class ReaderDevice {
 public:
  enum class Kind { Reader, Charger };
  explicit ReaderDevice(Kind kind = Kind::Reader, int imageBytes = 3088);

  // The tool's bytes in; the chunks to write back out, in order.
  std::vector<std::string> Feed(std::string_view bytes);
  // Called between reads: the boot program repeats its start request.
  std::string Tick();

  // The line the device listens on now: its own, or the working line
  // between a synchronisation and the end of the command phase.
  const tarnel::LineSetting& ActiveLine() const {
    if (bootLineActive_) return bootLine_;
    if (noFirmware && loaderLine) return *loaderLine;
    return inSession_ ? working_ : own_;
  }
  void SetOwnLine(const tarnel::LineSetting& line) { own_ = line; }
  bool LineCut() const { return lineCut_; }
  // What the pseudo-terminal shows of the tool: whether it holds the port and
  // whether its side is set to the device's line. Without a call (an
  // in-memory link) the tool is always there.
  void SetToolPort(bool held, bool onLine);

  ReaderIdentity identity;
  ChargerIdentity charger;
  DeviceFaults faults;
  // The name its boot program answers to, and the version it reports after a rewrite.
  std::string rewriteName = "QX50RW";
  std::string newVersion = "QX50:SPEC1V1.30.07";
  // Set: the rewrite command must carry a speed ("_+B115200+PN+D8+S1");
  // otherwise one that follows the name is taken, and a name alone after a tick.
  bool expectSpeedSuffix = false;
  // A reader without firmware: its boot program prompts on its own once
  // the tool waits for it, on `loaderLine` when given.
  bool noFirmware = false;
  std::optional<tarnel::LineSetting> loaderLine;
  std::string loaderPrompt = "NO SYSTEM PROGRAM !\r";  // its first text; some print ">"
  // A serial reader takes the working line after a synchronisation; a
  // Bluetooth one stays on its own.
  bool takesWorkingLine = true;
  // A reader on a USB or Bluetooth serial link: the line settings mean
  // nothing on its side, it takes bytes at any.
  bool anyLine = false;

  std::vector<uint8_t> image;  // committed parameter image
  // Called once a parameter image is committed: a reader that moves to the
  // line its new block names.
  std::function<void(ReaderDevice&)> onImageCommitted;
  // The check bytes its "PARA" reply carries (family A: one per 1,024 bytes).
  tarnel::ParaCheckRules paraChecks;
  // Set: a family-A unit answering "VERASSY"; an "ASSY_TBL_WRITE_" changes
  // its model text and returns its settings to `factoryImage`.
  std::optional<AssemblyInfo> assembly;
  std::vector<uint8_t> factoryImage;
  int assemblyWrites = 0;
  std::vector<uint8_t> adf;       // committed ADF image
  std::vector<uint8_t> firmware;  // last XMODEM payload, padding included
  // Sounds 1 to 5 as stored: a WAV file's own length (its RIFF size), no padding.
  std::array<std::vector<uint8_t>, 5> sounds;
  // A serial reader takes its sound download at 115200 8N1; over USB the line stays.
  bool soundAtFastLine = true;
  // Set: every command is a raw command in this form (see reader_device_raw.cpp).
  std::optional<RawForm> rawForm;
  std::string modelInfo = "VERS-QX50ASSY,f1,f2,f3,f4,QX50-F5,f6,f7,REV-F8,QX50F9,f10,F11,";

  // The camera: 0 VGA, 1 WVGA, 2 SVGA; a scan test sends this many pictures
  // with this test data, then a file that ends it.
  // Off: the reader ignores "VER" and "IMAGEOUT#..." (a reader without a camera).
  bool camera = false;
  int imageSizeType = 0;
  int scanTestPictures = 2;
  // The mark of a JPEG thumbnail from a VGA camera (the others: "THUMB").
  std::string vgaJpegThumbnailMark = "THUMB";
  // What it answers to "VER", before its version.
  std::string verReply = "Ver";
  // The mark of a VGA camera's scan-test pictures (the others: "THUMB").
  std::string vgaScanTestMark = "41X_T";
  std::string scanTestData = "DCDOP#1#S#D#1#L#255#10#20#110#20#R#65280#5#5#90#60#E#";
  // Every file sent by XMODEM for a picture command, as sent (padded to whole
  // blocks with 0x1A); the start byte the receiver asked with.
  std::vector<std::vector<uint8_t>> picturesSent;
  // The same files as made, before the transfer pads them to whole blocks.
  std::vector<std::vector<uint8_t>> picturesMade;
  std::string pictureStarts;
  int picturesCancelled = 0;

  std::vector<std::string> frames;  // every command frame text, in order
  std::string events;  // compact trace: "S" sync, "D" detect, "E" EOT, "N" setting mode left, ...
  int blocksAccepted = 0;
  int transfersCancelled = 0;  // transfers the sender gave up with CAN CAN
  bool chargeMode = false;
  bool bootFinished = false;

 private:
  enum class Take { None, Incomplete, Taken };
  // "REWRITE_PROGRAM_<name>" at the head of the pending bytes with its speed,
  // if any; `settled`: nothing more came for a while.
  Take TakeRewrite(std::vector<std::string>& out, bool settled);
  void OnFrame(const std::string& text, std::vector<std::string>& out);
  void OnReaderFrame(const std::string& text, std::vector<std::string>& out);
  void FeedRaw(std::vector<std::string>& out);
  std::string RawReply(const std::string& command) const;
  void OnBlock(const std::string& text, std::vector<std::string>& out);
  void OnBoot(std::vector<std::string>& out);
  void FeedXmodem(std::vector<std::string>& out);
  // A "DLSNDn" at the head of the pending bytes, framed by the user's
  // header and terminator; false while it may still be arriving or is not there.
  bool TakeSoundCommand(std::vector<std::string>& out, bool* incomplete);
  std::string SoundTick();
  // "VERASSY" and "ASSY_TBL_WRITE_..." framed or in the caller's own framing.
  bool TakeAssemblyCommand(std::vector<std::string>& out, bool* incomplete);
  std::string AssemblyReply() const;
  // "VER" and "IMAGEOUT#..." without framing, ended by CR.
  bool TakePictureCommand(std::vector<std::string>& out, bool* incomplete);
  void FeedPictureSend(std::vector<std::string>& out);
  std::string PictureBlock() const;
  std::string Reply(const std::string& text) const;         // reader form: frame, ACK
  std::string ChargerReply(const std::string& text) const;  // charger form: ACK, frame

  Kind kind_;
  bool toolHolds_ = true;
  bool toolOnLine_ = true;
  tarnel::LineSetting own_{"38400", "8", "1", "NONE"};
  tarnel::LineSetting working_{"38400", "8", "1", "NONE"};
  bool inSession_ = false;
  enum class Mode {
    Command,
    SetParam,
    SetAdf,
    BootWaitStart,
    Xmodem,
    BootWriting,
    SoundWriting,
    PictureSend
  } mode_ = Mode::Command;
  std::vector<std::vector<uint8_t>> outgoing_;  // files still to send, in order
  size_t sendBlock_ = 0;                        // block of outgoing_[0] in flight
  bool sendStarted_ = false;
  bool eotSent_ = false;
  std::string pending_;
  std::vector<uint8_t> staged_;
  int nextOffset_ = 0;
  // SYNs read together with a wake-up are no new wake-up; the next read
  // starts anew.
  bool swallowSyn_ = false;
  bool bootLineActive_ = false;
  tarnel::LineSetting bootLine_;
  bool lineCut_ = false;
  uint8_t expectedBlock_ = 1;
  int startRequests_ = 0;
  int promptStage_ = 0;
  int bootStage_ = 0;
  int soundSlot_ = -1;  // the sound being downloaded, -1 for firmware
  int soundStage_ = 0;
};

// The firmware version of a model-list row's reader, and the one a rewrite gives it.
inline constexpr std::string_view kRowFirmware = "V1.20.", kRewrittenFirmware = "V1.30.";

// What a reader of a model-list row answers to the identification queries.
// Its version reply has the reader's form: the model prefix, ':', five
// characters, the firmware version up to its last '.', and the two-character
// parameter version. A long-form row ("<prefix>:<five><version>") keeps its
// prefix and five characters; a short-form row ("<label><version>") gives
// its label as the prefix.
ReaderIdentity IdentityOfRow(std::string_view identCode1, std::string_view identCode2,
                             std::string_view paramVersion);

// Sets a fault by name ("nak-set", "nak-set=3", "cut=20", ...); false for an
// unknown name or a bad count.
bool ApplyDeviceFault(DeviceFaults& faults, std::string_view named);
// The names ApplyDeviceFault knows, one per line.
std::string DeviceFaultNames();

// The bytes of one frame: STX text ETX.
std::string Frame(std::string_view text);

}  // namespace sim
