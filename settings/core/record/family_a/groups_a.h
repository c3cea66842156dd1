#pragma once
// The groups that only family A's readers have: imaging, DPM, filters,
// lighting, read modes, rMQR, output data and terminals, and the family-A
// fields of shared pages. Values first, then the availability bytes of the
// family-A keys, named after their key as in the shared groups. Every value
// starts at 0 (InitSettings); the default setting file gives the real ones.
#include <cstdint>

#include "settings/core/record/char_cell.h"

namespace tarnel {

inline constexpr int kFilterStages = 5;
inline constexpr int kUnscannedChars = 7;

struct NoValues {};
struct NoAvail {};

// Filter chain: five stages of type and size.
struct FilterValues {
  int32_t processing;                // 0 disabled, 1 enabled
  int32_t stageType[kFilterStages];  // 0 none, 1 dilation, 2 erosion, 3 moving average
  int32_t stageSize[kFilterStages];  // 0 3x3 ... 6 15x15
};
struct FilterAvail {
  uint8_t availRead;  // [FILTER] READ
};

// Pre-processing of the image (values in PreProcess).
struct ImageProcessAvail {
  uint8_t availRead;      // [IMAGEPROCESS] READ
  uint8_t availImgproc2;  // [IMAGEPROCESS] IMGPROC2
  uint8_t availAvefilt;   // [IMAGEPROCESS] AVEFILT
  int32_t select;         // [IMAGEPROCESS] SELECT, 1 when "ON"
};

struct DpmFilterValues {
  int32_t type;  // 7 automatic, else 0 none ... 3 moving average
  int32_t size;  // 0 3x3 ... 6 25x25
};
struct DpmFilterAvail {
  uint8_t availDpmfilter;  // [DPM_SET] DPMFILTER
};

struct ADChangeValues {
  int32_t upper;  // 1..255
  int32_t lower;  // 0..254, not above the upper value
};
// [AD_CHANGE] READ fills all three: the page (and the listing's heading)
// and the listing's two rows.
struct ADChangeAvail {
  uint8_t availRead;
  uint8_t availUpperRow;
  uint8_t availLowerRow;
};

// DPM brightness.
struct ExpctrlValues {
  int32_t level;  // 1..255
  int32_t mode;   // 0 auto, 1 manual
};
struct ExpctrlAvail {
  uint8_t availExpctrlEna;  // [DPM] EXPCTRL_ENA
};

// Binarisation.
struct BinaryValues {
  int32_t threshold;  // 0..15: 15% + 5% per step
  int32_t mode;       // 0 auto, 1 manual
};
struct BinaryAvail {
  uint8_t availBinaryEna;  // [DPM] BINARY_ENA
};

struct DpmRdMdValues {
  int32_t mode;       // 0 auto, 1 manual
  int32_t condition;  // 0..3 for conditions 1..4
};
struct DpmRdMdAvail {
  uint8_t availRdmddpmEna;  // [DPM] RDMDDPM_ENA
};

struct ReadModeValues {
  int32_t mode;                  // 0..5, continuous A ... indirect software trigger
  int32_t secondScanPrevention;  // 1..99, 100 ms
  int32_t triggerDelay;          // 1..999 ms
  int32_t oneShotTime;           // 1..99, 100 ms
};
struct ReadModeAvail {
  uint8_t availRead;  // [READ_MODE] READ
};

// Barcode reader mode.
struct HighSpeedValues {
  int32_t mode;  // 0 disabled, 1 enabled
};
struct HighSpeedAvail {
  uint8_t availRead;  // [HIGHDPEED] READ
};

// High resolution mode.
struct ExpandValues {
  int32_t mode;  // 0 disabled, 1 enabled
};
struct ExpandAvail {
  uint8_t availRead;  // [EXPAND] READ
};

// Illumination LED.
struct LightLEDValues {
  int32_t mode;          // 0 none ... 4 continuous (trigger off)
  int32_t lightingTime;  // 0..15
};
struct LightLEDAvail {
  uint8_t availRead;  // [LIGHTLED] READ
};

// DPM lighting; its illumination LED is ExpsrCtrlA.led.
struct ProLightValues {
  int32_t dome;
  int32_t ringHigh;
  int32_t ringLow;
  int32_t ringLeft;
  int32_t ringRight;
  int32_t brightness;  // 0..255
};
struct ProLightAvail {
  uint8_t availDoomlight;  // [DPM_SET] DOOMLIGHT
  uint8_t availRinglight;  // [DPM_SET] RINGLIGHT
  uint8_t availExpose;     // [DPM_SET] EXPOSE
};

struct OutDataValues {
  int32_t timing;  // 0 synchronous, 1 asynchronous
  int32_t unscannedOn;
  CHAR_CELL unscanned[kUnscannedChars];
  int32_t unscannedCount;  // 0..7
};
struct OutDataAvail {
  uint8_t availRead;  // [OUTPUT] READ, the second of its two flags
};

// Output terminals (the output signal page of family A).
struct OutTerminalValues {
  int32_t okSignal;
  int32_t failSignal;
  int32_t readyTerminal;  // 0 READY, 1 verification OK, 2 not used
  int32_t shtTerminal;    // 0 external illumination sync, 1 verification fail
  int32_t outputTime;     // ms, 10..2550 in steps of 10
  int32_t outputDelay;    // ms, 0..9900 in steps of 100
};

struct rMQRValues {
  int32_t read;
  int32_t vMinVersion;  // 1..6
  int32_t vMaxVersion;
  int32_t hMinVersion;
  int32_t hMaxVersion;
};
struct rMQRAvail {
  uint8_t availRead;      // [rMQR] READ
  uint8_t availVVersion;  // [rMQR] V_VERSION
  uint8_t availHVersion;  // [rMQR] H_VERSION
};

// The three-mode auto-sense level and its sliders.
struct AutoSenseModeValues {
  int32_t mode;            // 0 disable, 1 mode 1, 2 mode 2
  int32_t changeMaxRatio;  // 0..100
  int32_t expMaxHeight;    // 0..255
  int32_t changeCountMdl;  // 0..15
};

// Keyboard interval of the packet field ([KEYBORD] PACKETSENDINTERVAL).
struct PacketIntervalValues {
  int32_t interval;  // 0..6 for 0, 4, 8, 11, 14, 17, 20 ms
};

// Exposure control of family A; the mode is ExpsrCtrl.mode.
struct ExpsrCtrlAValues {
  int32_t exposureInfo;
  int32_t shutterSpeed;
  int32_t gain;
  int32_t gainDigital;
  int32_t obClamp;
  int32_t preExposure;  // 0 disabled, 1 enabled (mode 1), 2 mode 2
  int32_t led;          // 0 off, 1 automatic, 2 on; also the DPM lighting page's
  int32_t sensor;
  int32_t triggerShutterSpeed;
};
struct ExpsrCtrlAAvail {
  uint8_t availShutterspd;   // [EXPOSURE] SHUTTERSPD
  uint8_t availGain;         // [EXPOSURE] GAIN
  uint8_t availGainDigital;  // [EXPOSURE] GAIN_DIGITAL
  uint8_t availObclamp;      // [EXPOSURE] OBCLAMP
  uint8_t availExposureinf;  // [EXPOSURE] EXPOSUREINF
  uint8_t availPreexposure;  // [EXPOSURE] PREEXPOSURE
  uint8_t availPreexpMode2;  // [EXPOSURE] PREEXP_MODE2
  uint8_t availLed;          // [EXPOSURE] LED
  uint8_t availSensor;       // [EXPOSURE] SENSOR
  uint8_t availTshutterspd;  // [EXPOSURE] TSHUTTERSPD
};

// Decoder options 13 to 18 and the PosCode value of family A.
struct DecodeAValues {
  int32_t posCode;  // 0..15
  int32_t laterOption[6];
};
struct DecodeAAvail {
  uint8_t availWidebar;       // [DECODE] WIDEBAR (option 14)
  uint8_t availQrpixless;     // [DECODE] QRPIXLESS
  uint8_t availLightAuto2;    // [DECODE] LIGHT_AUTO2
  uint8_t availFpdetectAuto;  // [DECODE] FPDETECT_AUTO
  uint8_t availLcdmode2;      // [DECODE] LCDMODE2 (option 18)
};

// Trigger presses of family A.
struct TrigerAValues {
  int32_t fullPress;  // 0 reading, 1 marker, 2 no function
  int32_t halfPress;  // 0 marker, 1 reading, 2 no function
};
struct TrigerAAvail {
  uint8_t availFullpress;     // [TRIGGER] FULLPRESS
  uint8_t availHalfpress;     // [TRIGGER] HALFPRESS
  uint8_t availBluetoothcut;  // [TRIGGER] BLUETOOTHCUT
  // The trigger page's copy of [DPM] MAGIC_AUTOSENSEDPM (family B).
  uint8_t availMagicAutosensedpm;
};

// Interface settings of family A's pages that the family's block has no
// place for: they live in the record only. The serial page's Bluetooth
// buffering and reading on the charger, the keyboard page's NUM LOCK.
struct InterfaceAValues {
  uint8_t readOnCharger;   // 0/1
  int32_t buffering;       // 0 disabled, 1 enabled
  int32_t bufferingStart;  // 0 auto, 1 press the trigger
  int32_t numLock;         // 0 "Num Lock ON", 1 "Num Lock OFF"
};

// Family-A keys of shared sections that no page group above owns.
struct FamilyAAvail {
  uint8_t availRssCmpsScrt;          // [FUNCTION] RSS_CMPS_SCRT
  uint8_t availBluetoothDatapackUo;  // [SERIAL] BLUETOOTH_DATAPACK_UO
  uint8_t availBluetoothLocalname;   // [SERIAL] BLUETOOTH_LOCALNAME
  uint8_t availMagicReadcodeupcean;  // [MAGIC_KEY] MAGIC_READCODEUPCEAN
  uint8_t availMagicAutosensedpm;    // [DPM] MAGIC_AUTOSENSEDPM
  uint8_t availCodetype2;            // [CODE_ID/CODE_LEN] CODETYPE2
};

}  // namespace tarnel
