#pragma once
// Availability bytes of each group (1 = the applied model offers the feature),
// set from the model definition file; pages and the codec only read them.
// A byte is named after its definition key: [SECTION] KEY -> avail<Key>.
#include <cstdint>

namespace tarnel {

struct HeadAvail {
  uint8_t availScannerCommPara;  // [SCANNER_COMM] PARA
  uint8_t availScannerCommId;    // [SCANNER_COMM] ID
  uint8_t availViaCradleUsbCom;  // [HOST_CONNECTION] VIA_CRADLE_USB_COM
  uint8_t availViaCradleUsbHid;  // [HOST_CONNECTION] VIA_CRADLE_USB_HID
  uint8_t availDirectBtHid;      // [HOST_CONNECTION] DIRECT_BT_HID
  uint8_t availDirectBtSdk;      // [HOST_CONNECTION] DIRECT_BT_SDK
  uint8_t availOcr;              // [FUNCTION] OCR
  uint8_t availUo;               // [FUNCTION] UO
  uint8_t availKey;              // [FUNCTION] KEY
  uint8_t availCode93Plus;       // [FUNCTION] CODE93+
  uint8_t availCode32;           // [FUNCTION] CODE32
  uint8_t availCode39ascii;      // [FUNCTION] CODE39ASCII
  uint8_t availAutoread;         // [FUNCTION] AUTOREAD
  uint8_t availSpkeyHe;          // [FUNCTION] SPKEY_HE
  uint8_t availSpkeyBs;          // [FUNCTION] SPKEY_BS
  uint8_t availMirror;           // [FUNCTION] MIRROR
  uint8_t availNoTrigger;        // [FUNCTION] NO_TRIGGER
  uint8_t availPellux;           // [ADF_SCRIPT] ADF_SCRIPT
  uint8_t availNewwrite;         // [SP_DISPKEY] NEWWRITE
  uint8_t availCtrlShiftS;       // [SP_DISPKEY] CTRL_SHIFT_S
  uint8_t availAi7003;           // [ADDITIONAL_AI] AI7003
  uint8_t availAddFunc2;         // [ADDFUNC2] MODE
};

struct SerialAvail {
  uint8_t availBps;                     // [SERIAL] BPS
  uint8_t avail4800bps;                 // [SERIAL] 4800BPS
  uint8_t availParity;                  // [SERIAL] PARITY
  uint8_t availDatabit;                 // [SERIAL] DATABIT
  uint8_t availStopbit;                 // [SERIAL] STOPBIT
  uint8_t availRts;                     // [SERIAL] RTS
  uint8_t availRtsReal;                 // [SERIAL] RTS_REAL
  uint8_t availCts;                     // [SERIAL] CTS
  uint8_t availAcknak;                  // [SERIAL] ACKNAK
  uint8_t availCtsTime;                 // [SERIAL] CTS_TIME
  uint8_t availAcknakRectime;           // [SERIAL] ACKNAK_RECTIME
  uint8_t availBluetoothConnectdev;     // [SERIAL] BLUETOOTH_CONNECTDEV
  uint8_t availBluetoothAutodis;        // [SERIAL] BLUETOOTH_AUTODIS
  uint8_t availBluetoothStarttime;      // [SERIAL] BLUETOOTH_STARTTIME
  uint8_t availBluetoothDatapack;       // [SERIAL] BLUETOOTH_DATAPACK
  uint8_t availBluetoothBufclear;       // [SERIAL] BLUETOOTH_BUFCLEAR
  uint8_t availBluetoothPincode;        // [SERIAL] BLUETOOTH_PINCODE
  uint8_t avail1200bps;                 // [SERIAL] 1200BPS
  uint8_t avail2400bps;                 // [SERIAL] 2400BPS
  uint8_t availBluetoothMountcharger;   // [SERIAL] BLUETOOTH_MOUNTCHARGER
  uint8_t availBluetoothStealth;        // [SERIAL] BLUETOOTH_STEALTH
  uint8_t availBluetoothNochange;       // [SERIAL] BLUETOOTH_NOCHANGE
  uint8_t availBluetoothSspHid;         // [SERIAL] BLUETOOTH_SSP_HID
  uint8_t availBluetoothLocaldeviceid;  // [SERIAL] BLUETOOTH_LOCALDEVICEID
  uint8_t availBluetoothSecurityssp;    // [SERIAL] BLUETOOTH_SECURITYSSP
  uint8_t availRegisterPosiHex300;      // [SERIAL] REGISTER_POSI_HEX300
  uint8_t availBluetoothBuffering;      // [SERIAL] BLUETOOTH_BUFFERING
  uint8_t availCmdresex;                // [SERIAL] CMDRESEX
  uint8_t availReconnect;               // [SERIAL] RECONNECT
  uint8_t avail232ccninfo;              // [SERIAL] 232CCNINFO
  uint8_t availRemoteWakeup;            // [USB_REMOTEWAKEUP] REMOTE_WAKEUP
};

struct KeyboardAvail {
  uint8_t availUserselect;             // [KEYBORD] USERSELECT
  uint8_t availConnect;                // [KEYBORD] CONNECT
  uint8_t availHeader;                 // [KEYBORD] HEADER
  uint8_t availTerminator;             // [KEYBORD] TERMINATOR
  uint8_t availTransInterval;          // [KEYBORD] TRANS_INTERVAL
  uint8_t availCapslock;               // [KEYBORD] CAPSLOCK
  uint8_t availNumlock;                // [KEYBORD] NUMLOCK
  uint8_t availScanCode;               // [KEYBORD] SCAN_CODE
  uint8_t availCodePage;               // [KEYBORD] CODE_PAGE
  uint8_t availType;                   // [KEYBORD] TYPE
  uint8_t availNumkey;                 // [KEYBORD] NUMKEY
  uint8_t availKoutputformat;          // [KEYBORD] KOUTPUTFORMAT
  uint8_t availCapsmode;               // [KEYBORD] CAPSMODE
  uint8_t availSpecific;               // [KEYBORD] SPECIFIC
  uint8_t availPacketsendinterval;     // [KEYBORD] PACKETSENDINTERVAL
  uint8_t availBindatatransformkanji;  // [KEYBORD] BINDATATRANSFORMKANJI
  uint8_t availHighspeed;              // [KEYBORD] HIGHSPEED
  uint8_t availIntvltype2;             // [KEYBORD] INTVLTYPE2
  uint8_t availCzech;                  // [KEYBORD] CZECH
  uint8_t availUtf;                    // [KEYBORD] UTF
  uint8_t availFasttrans;              // [KEYBORD] FASTTRANS
  uint8_t availRemoteWakeup;           // [USB_REMOTEWAKEUP] REMOTE_WAKEUP
};

struct BluetoothAvail {
  uint8_t availBluetoothSsp;           // [BLUETOOTH] BLUETOOTH_SSP
  uint8_t availAcknak;                 // [BLUETOOTH] ACKNAK
  uint8_t availAcknakRectime;          // [BLUETOOTH] ACKNAK_RECTIME
  uint8_t availType;                   // [BLUETOOTH] TYPE
  uint8_t availNumkey;                 // [BLUETOOTH] NUMKEY
  uint8_t availCapsmode;               // [BLUETOOTH] CAPSMODE
  uint8_t availCapslock;               // [BLUETOOTH] CAPSLOCK
  uint8_t availTransInterval;          // [BLUETOOTH] TRANS_INTERVAL
  uint8_t availKoutputformat;          // [BLUETOOTH] KOUTPUTFORMAT
  uint8_t availSpecific;               // [BLUETOOTH] SPECIFIC
  uint8_t availBluetoothPincode;       // [BLUETOOTH] BLUETOOTH_PINCODE
  uint8_t availBluetoothPincodeCheck;  // [BLUETOOTH] BLUETOOTH_PINCODE_CHECK
  uint8_t availDatapackuo;             // [BLUETOOTH] DATAPACKUO
  uint8_t availDatapackhost;           // [BLUETOOTH] DATAPACKHOST
  uint8_t availBluetoothBuffClear;     // [BLUETOOTH] BLUETOOTH_BUFF_CLEAR
  uint8_t availBluetoothStealth;       // [BLUETOOTH] BLUETOOTH_STEALTH
  uint8_t availMode;                   // [BLUETOOTH] MODE
  uint8_t availBluetoothStarttime;     // [BLUETOOTH] BLUETOOTH_STARTTIME
  uint8_t availLocaldevid;             // [BLUETOOTH] LOCALDEVID
  uint8_t availBluetoothAutodis;       // [BLUETOOTH] BLUETOOTH_AUTODIS
  uint8_t availBluetoothLocalname;     // [BLUETOOTH] BLUETOOTH_LOCALNAME
  uint8_t availBluetoothService;       // [BLUETOOTH] BLUETOOTH_SERVICE
  uint8_t availBluetoothService2bit;   // [BLUETOOTH] BLUETOOTH_SERVICE2BIT
  uint8_t availBluetoothSwkb;          // [BLUETOOTH] BLUETOOTH_SWKB
  uint8_t availBluetoothSwkbtmr;       // [BLUETOOTH] BLUETOOTH_SWKBTMR
  uint8_t availBluetoothSwkbdisp;      // [BLUETOOTH] BLUETOOTH_SWKBDISP
  uint8_t availBluetoothIap2;          // [BLUETOOTH] BLUETOOTH_IAP2
  uint8_t availDevideWindowsAndroid;   // [BLUETOOTH] DEVIDE_WINDOWS_ANDROID
  uint8_t availBluetoothSniffmode;     // [BLUETOOTH] BLUETOOTH_SNIFFMODE
};

struct UpceanAvail {
  uint8_t availReadUpcean;         // [UPC/EAN] READ_UPCEAN
  uint8_t availNumberUpcaEan13;    // [UPC/EAN] NUMBER_UPCA/EAN13
  uint8_t availRegulateUpcaEan13;  // [UPC/EAN] REGULATE_UPCA/EAN13
  uint8_t availReadUpce;           // [UPC/EAN] READ_UPCE
  uint8_t availRegulateUpce;       // [UPC/EAN] REGULATE_UPCE
  uint8_t availUpcaUpce;           // [UPC/EAN] UPCA_UPCE
  uint8_t availNumberUpce;         // [UPC/EAN] NUMBER_UPCE
  uint8_t availReadEan8;           // [UPC/EAN] READ_EAN8
  uint8_t availChkdigitUpcaEan13;  // [UPC/EAN] CHKDIGIT_UPCA/EAN13
  uint8_t availChkdigitUpce;       // [UPC/EAN] CHKDIGIT_UPCE
  uint8_t availChkdigitEan13;      // [UPC/EAN] CHKDIGIT_EAN13
  uint8_t availCountryEan13;       // [UPC/EAN] COUNTRY_EAN13
  uint8_t availIsbnEan13;          // [UPC/EAN] ISBN_EAN13
  uint8_t availChkdigitEan8;       // [UPC/EAN] CHKDIGIT_EAN8
  uint8_t availEan13Ean0;          // [UPC/EAN] EAN13_EAN0
};

struct UpceanAddonAvail {
  uint8_t availReadAddon2;  // [UPC/EAN] READ_ADDON2
  uint8_t availReadAddon5;  // [UPC/EAN] READ_ADDON5
  uint8_t availSetAddon;    // [UPC/EAN] SET_ADDON
  uint8_t availLevelAddon;  // [UPC/EAN] LEVEL_ADDON
  uint8_t availDataAddon;   // [UPC/EAN] DATA_ADDON
};

struct Code128Avail {
  uint8_t availRead;          // [CODE128] READ
  uint8_t availReadDigitMin;  // [CODE128] READ_DIGIT_MIN
  uint8_t availReadDigitMax;  // [CODE128] READ_DIGIT_MAX
  uint8_t availFnc1;          // [CODE128] FNC1
  uint8_t availUserfnc1;      // [CODE128] USERFNC1
};

struct Ean128Avail {
  uint8_t availRead;          // [EAN128] READ
  uint8_t availReadDigitMin;  // [EAN128] READ_DIGIT_MIN
  uint8_t availReadDigitMax;  // [EAN128] READ_DIGIT_MAX
  uint8_t availFnc1;          // [EAN128] FNC1
  uint8_t availUserfnc1;      // [EAN128] USERFNC1
};

struct ISBT128Avail {
  uint8_t availRead;           // [ISBT128] READ
  uint8_t availReadDigitMin;   // [ISBT128] READ_DIGIT_MIN
  uint8_t availReadDigitMax;   // [ISBT128] READ_DIGIT_MAX
  uint8_t availFnc1;           // [ISBT128] FNC1
  uint8_t availUserfnc1;       // [ISBT128] USERFNC1
  uint8_t availMergeread;      // [ISBT128] MERGEREAD
  uint8_t availMergeadvanced;  // [ISBT128] MERGEADVANCED
};

struct CodabarAvail {
  uint8_t availRead;              // [CODABAR] READ
  uint8_t availReadDigitMin;      // [CODABAR] READ_DIGIT_MIN
  uint8_t availReadDigitMax;      // [CODABAR] READ_DIGIT_MAX
  uint8_t availCheckDigit;        // [CODABAR] CHECK_DIGIT
  uint8_t availCheckDigitPermit;  // [CODABAR] CHECK_DIGIT_PERMIT
  uint8_t availStartstopCode;     // [CODABAR] STARTSTOP_CODE
  uint8_t availCheckDigitCalc;    // [CODABAR] CHECK_DIGIT_CALC
  uint8_t availStartstopEnhance;  // [CODABAR] STARTSTOP_ENHANCE
  uint8_t availSeparateRead;      // [CODABAR] SEPARATE_READ
};

struct Code39Avail {
  uint8_t availRead;              // [CODE39] READ
  uint8_t availReadDigitMin;      // [CODE39] READ_DIGIT_MIN
  uint8_t availReadDigitMax;      // [CODE39] READ_DIGIT_MAX
  uint8_t availCheckDigit;        // [CODE39] CHECK_DIGIT
  uint8_t availCheckDigitPermit;  // [CODE39] CHECK_DIGIT_PERMIT
  uint8_t availStartstopCode;     // [CODE39] STARTSTOP_CODE
  uint8_t availFullasciiConvert;  // [CODE39] FULLASCII_CONVERT
  uint8_t availCode32;            // [CODE39] CODE32
  uint8_t availC39mindigit3;      // [CODE39] C39MINDIGIT3
};

struct InterleavedAvail {
  uint8_t availRead;              // [INTERLEAVED_2_OF_5] READ
  uint8_t availReadDigitMin;      // [INTERLEAVED_2_OF_5] READ_DIGIT_MIN
  uint8_t availReadDigitMax;      // [INTERLEAVED_2_OF_5] READ_DIGIT_MAX
  uint8_t availCheckDigit;        // [INTERLEAVED_2_OF_5] CHECK_DIGIT
  uint8_t availCheckDigitPermit;  // [INTERLEAVED_2_OF_5] CHECK_DIGIT_PERMIT
};

struct StandardAvail {
  uint8_t availRead;              // [STANDARD_2_OF_5] READ
  uint8_t availReadDigitMin;      // [STANDARD_2_OF_5] READ_DIGIT_MIN
  uint8_t availReadDigitMax;      // [STANDARD_2_OF_5] READ_DIGIT_MAX
  uint8_t availCheckDigit;        // [STANDARD_2_OF_5] CHECK_DIGIT
  uint8_t availCheckDigitPermit;  // [STANDARD_2_OF_5] CHECK_DIGIT_PERMIT
};

struct RssAvail {
  uint8_t availRss14;                // [RSS] RSS14
  uint8_t availRss14Stacked;         // [RSS] RSS14_STACKED
  uint8_t availRssDetail14;          // [RSS] RSS_DETAIL_14
  uint8_t availRssDetailStacked;     // [RSS] RSS_DETAIL_STACKED
  uint8_t availRssDetailLimit;       // [RSS] RSS_DETAIL_LIMIT
  uint8_t availRssDetailExp;         // [RSS] RSS_DETAIL_EXP
  uint8_t availRssDetailExpStacked;  // [RSS] RSS_DETAIL_EXP_STACKED
  uint8_t availRssDetail;            // [RSS] RSS_DETAIL
  uint8_t availRssDetailLimitType;   // [RSS] RSS_DETAIL_LIMIT_TYPE
  uint8_t availReadDigitMin;         // [RSS] READ_DIGIT_MIN
  uint8_t availReadDigitMax;         // [RSS] READ_DIGIT_MAX
  uint8_t availFnc1;                 // [RSS] FNC1
};

struct CompositeAvail {
  uint8_t availRead;        // [COMPOSITE] READ
  uint8_t availFnc1;        // [COMPOSITE] FNC1
  uint8_t availReadUpcean;  // [COMPOSITE_UPC/EAN] READ
  uint8_t availReadEan128;  // [COMPOSITE_EAN128] READ
  uint8_t availReadRss;     // [COMPOSITE_RSS] READ
};

struct Code93Avail {
  uint8_t availRead;          // [CODE93] READ
  uint8_t availReadDigitMin;  // [CODE93] READ_DIGIT_MIN
  uint8_t availReadDigitMax;  // [CODE93] READ_DIGIT_MAX
};

struct OcrAvail {
  uint8_t availIsbn;        // [OCR] ISBN
  uint8_t availT;           // [OCR] T
  uint8_t availMethod;      // [OCR] METHOD
  uint8_t availPassport;    // [OCR] PASSPORT
  uint8_t availReadkind;    // [OCR] READKIND
  uint8_t availQuestion;    // [OCR] QUESTION
  uint8_t availOutput;      // [OCR] OUTPUT
  uint8_t availCountrychk;  // [OCR] COUNTRYCHK
};

struct QrCodeAvail {
  uint8_t availRead;          // [QR] READ
  uint8_t availVersion;       // [QR] VERSION
  uint8_t availReadMicro;     // [QR] READ_MICRO
  uint8_t availMicroVersion;  // [QR] MICRO_VERSION
  uint8_t availQrEdit;        // [QR] QR_EDIT
  uint8_t availReadVeqa;      // [QR] READ_VEQA
  uint8_t availUnmatch;       // [QR] UNMATCH
  uint8_t availAdmin;         // [QR] ADMIN
  uint8_t availOutput;        // [QR] OUTPUT
  uint8_t availEditmode1;     // [QR] EDITMODE1
  uint8_t availEditmode2;     // [QR] EDITMODE2
  uint8_t availEditmode3;     // [QR] EDITMODE3
  uint8_t availDcdqrSlaena;   // [QR] DCDQR_SLAENA
  uint8_t availSpqr;          // [QR] SPQR
};

struct PdfAvail {
  uint8_t availRead;      // [PDF] READ
  uint8_t availMicropdf;  // [PDF] MICROPDF
  uint8_t availLoftpdf;   // [PDF] LOFTPDF
};

struct DataMatrixAvail {
  uint8_t availReadSquare;  // [DATAMATRIX] READ_SQUARE
  uint8_t availCodeSquare;  // [DATAMATRIX] CODE_SQUARE
  uint8_t availReadRect;    // [DATAMATRIX] READ_RECT
  uint8_t availCodeRect;    // [DATAMATRIX] CODE_RECT
  uint8_t availMultiread;   // [DATAMATRIX] MULTIREAD
};

struct MaxiCodeAvail {
  uint8_t availRead;  // [MAXICODE] READ
};

struct oLVAvail {
  uint8_t availSquareRead;  // [OLV] SQUARE_READ
  uint8_t availSquareVer;   // [OLV] SQUARE_VER
  uint8_t availRectRead;    // [OLV] RECT_READ
  uint8_t availRectVer;     // [OLV] RECT_VER
  uint8_t availOlvEdit;     // [OLV] OLV_EDIT
  uint8_t availEditmode1;   // [OLV] EDITMODE1
  uint8_t availEditmode2;   // [OLV] EDITMODE2
  uint8_t availEditmode3;   // [OLV] EDITMODE3
};

struct AztecAvail {
  uint8_t availFullRead;     // [AZTEC] FULL_READ
  uint8_t availFullVer;      // [AZTEC] FULL_VER
  uint8_t availCompactRead;  // [AZTEC] COMPACT_READ
  uint8_t availCompactVer;   // [AZTEC] COMPACT_VER
  uint8_t availRunesRead;    // [AZTEC] RUNES_READ
};

struct TessikCodeAvail {
  uint8_t availRead;  // [Tessik] READ
};

struct StackedAvail {
  uint8_t availRead;         // [STACKED] READ
  uint8_t availBlockNum[4];  // [STACKED] BLOCK_NUM
};

struct BarCodeRdrModeAvail {
  uint8_t availRead;  // [BARCODERDMODE] READ
};

struct WbReversalAvail {
  uint8_t availRead;                 // [WBREVERSAL] READ
  uint8_t availIndivisualWbinverse;  // [WBREVERSAL] INDIVISUAL_WBINVERSE
};

struct FrReversalAvail {
  uint8_t availRead;                 // [FRREVERSAL] READ
  uint8_t availQrautoreverse;        // [FRREVERSAL] QRAUTOREVERSE
  uint8_t availIndivisualFbinverse;  // [FRREVERSAL] INDIVISUAL_FBINVERSE
};

struct DirRestrictAvail {
  uint8_t availMode;  // [DIR_RESTRICT] MODE
};

struct MarkerPosAvail {
  uint8_t availRead;   // [MARKERPOS] READ
  uint8_t availMode2;  // [MARKERPOS] MODE2
};

struct ReadTargetAvail {
  uint8_t availRead;      // [READTARGET] READ
  uint8_t availLcd;       // [READTARGET] LCD
  uint8_t availLightall;  // [READTARGET] LIGHTALL
  uint8_t availFilter;    // [READTARGET] FILTER
};

struct TchAndGoAvail {
  uint8_t availRead;  // [TCHANDGO] READ
};

struct PreProcessAvail {
  uint8_t availMode;     // [PREPROCESS] MODE
  uint8_t availAvefilt;  // [PREPROCESS] AVEFILT
};

struct MltCodeReadAvail {
  uint8_t availMode;        // [MLTCODEREAD] MODE
  uint8_t availOlv;         // [MLTCODEREAD] OLV
  uint8_t availPdf;         // [MLTCODEREAD] PDF
  uint8_t availDatamatrix;  // [MLTCODEREAD] DATAMATRIX
  uint8_t availMaxicode;    // [MLTCODEREAD] MAXICODE
  uint8_t availAztec;       // [MLTCODEREAD] AZTEC
  uint8_t availCode32;      // [MLTCODEREAD] CODE32
  uint8_t availComposite;   // [MLTCODEREAD] COMPOSITE
  uint8_t availOverlap;     // [MLTCODEREAD] OVERLAP
};

struct TrigerAvail {
  uint8_t availMode;                     // [TRIGGER] MODE
  uint8_t availBarcodeReactLevel;        // [TRIGGER] BARCODE_REACT_LEVEL
  uint8_t availNgErrsend;                // [TRIGGER] NG_ERRSEND
  uint8_t availHandsFree;                // [TRIGGER] HANDS_FREE
  uint8_t availIfchanged;                // [TRIGGER] IFCHANGED
  uint8_t availContinuous1;              // [TRIGGER] CONTINUOUS1
  uint8_t availContinuous2;              // [TRIGGER] CONTINUOUS2
  uint8_t availBarcodeReactLevelHigh;    // [TRIGGER] BARCODE_REACT_LEVEL_HIGH
  uint8_t availNodriver;                 // [TRIGGER] NODRIVER
  uint8_t availCodelv;                   // [TRIGGER] CODELV
  uint8_t availExposure;                 // [TRIGGER] EXPOSURE
  uint8_t availTiming;                   // [TRIGGER] TIMING
  uint8_t availBluetoothDiscon;          // [TRIGGER] BLUETOOTH_DISCON
  uint8_t availAutoOffOff;               // [TRIGGER] AUTO_OFF_OFF
  uint8_t availMomentaryOff;             // [TRIGGER] MOMENTARY_OFF
  uint8_t availAlternateOff;             // [TRIGGER] ALTERNATE_OFF
  uint8_t availAutopowlevel;             // [TRIGGER] AUTOPOWLEVEL
  uint8_t availOneshot;                  // [TRIGGER] ONESHOT
  uint8_t availStandMode;                // [TRIGGER] STAND_MODE
  uint8_t availIndirect;                 // [TRIGGER] INDIRECT
  uint8_t availMomentaryR;               // [TRIGGER] MOMENTARY_R
  uint8_t availAutoSenseOff;             // [TRIGGER] AUTO_SENSE_OFF
  uint8_t availChangeStand;              // [TRIGGER] CHANGE_STAND
  uint8_t availExternal;                 // [TRIGGER] EXTERNAL
  uint8_t availTsdispchange;             // [TRIGGER] TSDISPCHANGE
  uint8_t availTslevel;                  // [TRIGGER] TSLEVEL
  uint8_t availTsmode;                   // [TRIGGER] TSMODE
  uint8_t availHtlevel;                  // [TRIGGER] HTLEVEL
  uint8_t availPrsntmode;                // [TRIGGER] PRSNTMODE
  uint8_t availBluetoothAfteroperation;  // [TRIGGER] BLUETOOTH_AFTEROPERATION
};

struct MagickeyAvail {
  uint8_t availMagicKeycontorl;               // [MAGIC_KEY] MAGIC_KEYCONTORL
  uint8_t availMagicReadonoffmode;            // [MAGIC_KEY] MAGIC_READONOFFMODE
  uint8_t availMagicDataretransmode;          // [MAGIC_KEY] MAGIC_DATARETRANSMODE
  uint8_t availMagicReadonoffContonly;        // [MAGIC_KEY] MAGIC_READONOFF_CONTONLY
  uint8_t availMagicReadcodechmode;           // [MAGIC_KEY] MAGIC_READCODECHMODE
  uint8_t availMagicMarkerswmode;             // [MAGIC_KEY] MAGIC_MARKERSWMODE
  uint8_t availMagicBarreaderchmode;          // [MAGIC_KEY] MAGIC_BARREADERCHMODE
  uint8_t availMagicAutosensechmode;          // [MAGIC_KEY] MAGIC_AUTOSENSECHMODE
  uint8_t availMagicSelchtransmode;           // [MAGIC_KEY] MAGIC_SELCHTRANSMODE
  uint8_t availIfchanged;                     // [MAGIC_KEY] IFCHANGED
  uint8_t availNodriver;                      // [MAGIC_KEY] NODRIVER
  uint8_t availKeyreset;                      // [MAGIC_KEY] KEYRESET
  uint8_t availBluetoothSlavemodetransition;  // [MAGIC_KEY] BLUETOOTH_SLAVEMODETRANSITION
  uint8_t availBluetoothDiscon;               // [MAGIC_KEY] BLUETOOTH_DISCON
  uint8_t availBluetoothAfteroperation;       // [MAGIC_KEY] BLUETOOTH_AFTEROPERATION
};

struct BlvAvail {
  uint8_t availRead;              // [BEEPER/LED/VIBRATOR] READ
  uint8_t availBeeper;            // [BEEPER/LED/VIBRATOR] BEEPER
  uint8_t availVolume;            // [BEEPER/LED/VIBRATOR] VOLUME
  uint8_t availLedDisp;           // [BEEPER/LED/VIBRATOR] LED_DISP
  uint8_t availMarker;            // [BEEPER/LED/VIBRATOR] MARKER
  uint8_t availVibrator;          // [BEEPER/LED/VIBRATOR] VIBRATOR
  uint8_t availPreOperation;      // [BEEPER/LED/VIBRATOR] PRE_OPERATION
  uint8_t availFrequency;         // [BEEPER/LED/VIBRATOR] FREQUENCY
  uint8_t availFrequencym;        // [BEEPER/LED/VIBRATOR] FREQUENCYM
  uint8_t availTime;              // [BEEPER/LED/VIBRATOR] TIME
  uint8_t availStartBl;           // [BEEPER/LED/VIBRATOR] START_BL
  uint8_t availBeeperoff;         // [BEEPER/LED/VIBRATOR] BEEPEROFF
  uint8_t availVibratorEna;       // [BEEPER/LED/VIBRATOR] VIBRATOR_ENA
  uint8_t availVibratorOk;        // [BEEPER/LED/VIBRATOR] VIBRATOR_OK
  uint8_t availVibratorNg;        // [BEEPER/LED/VIBRATOR] VIBRATOR_NG
  uint8_t availVibratorTrigger;   // [BEEPER/LED/VIBRATOR] VIBRATOR_TRIGGER
  uint8_t availVibratorStrength;  // [BEEPER/LED/VIBRATOR] VIBRATOR_STRENGTH
  uint8_t
      availVibratorStrengthMidiumEnable;  // [BEEPER/LED/VIBRATOR] VIBRATOR_STRENGTH_MIDIUM_ENABLE
  uint8_t availFindme;                    // [BEEPER/LED/VIBRATOR] FINDME
  uint8_t availPowerled;                  // [BEEPER/LED/VIBRATOR] POWERLED
  uint8_t availPattern;                   // [BEEPER/LED/VIBRATOR] PATTERN
  uint8_t availSoundPattern;              // [BEEPER/LED/VIBRATOR] SOUND_PATTERN
  uint8_t availSoundVolume;               // [BEEPER/LED/VIBRATOR] SOUND_VOLUME
  uint8_t availVibratortouch;             // [BEEPER/LED/VIBRATOR] VIBRATORTOUCH
};

struct LightAvail {
  uint8_t availMode;                 // [LIGHT] MODE
  uint8_t availOnRead;               // [LIGHT] ON_READ
  uint8_t availType2;                // [LIGHT] TYPE2
  uint8_t availEcoMode;              // [LIGHT] ECO_MODE
  uint8_t availStandbyLighting;      // [LIGHT] STANDBY_LIGHTING
  uint8_t availLightControlDisable;  // [LIGHT] LIGHT_CONTROL_DISABLE
  uint8_t availVisiblelvl;           // [LIGHT] VISIBLELVL
  uint8_t availVisiblelvl2;          // [LIGHT] VISIBLELVL2
  uint8_t availLumimode;             // [LIGHT] LUMIMODE
};

struct BatteryAvail {
  uint8_t availMode;         // [BATTERY] MODE
  uint8_t availChkBattery;   // [BATTERY] CHK_BATTERY
  uint8_t availDispBattery;  // [BATTERY] DISP_BATTERY
  uint8_t availBatteryType;  // [BATTERY] BATTERY_TYPE
};

struct OutPutAvail {
  uint8_t availRead;  // [OUTPUT] READ
};

struct ConsCurrentAvail {
  uint8_t availMode;           // [CONSCURRNT] MODE
  uint8_t availWaitecurrnt;    // [CONSCURRNT] WAITECURRNT
  uint8_t availAutopwofftime;  // [CONSCURRNT] AUTOPWOFFTIME
};

struct VoltageAvail {
  uint8_t availRead;  // [VOLTAGE] READ
};

struct PsfixAvail {
  uint8_t availPrefix;   // [PREFIX/SUFFIX] PREFIX
  uint8_t availSuffix;   // [PREFIX/SUFFIX] SUFFIX
  uint8_t availPrefix3;  // [PREFIX/SUFFIX] PREFIX3
  uint8_t availSuffix3;  // [PREFIX/SUFFIX] SUFFIX3
};

struct HeadTermAvail {};

struct MarkdigAvail {
  uint8_t availTransmission;     // [CODE_ID/CODE_LEN] TRANSMISSION
  uint8_t availType;             // [CODE_ID/CODE_LEN] TYPE
  uint8_t availPosition;         // [CODE_ID/CODE_LEN] POSITION
  uint8_t availDigitsTrans;      // [CODE_ID/CODE_LEN] DIGITS_TRANS
  uint8_t availBccTrans;         // [CODE_ID/CODE_LEN] BCC_TRANS
  uint8_t availHeader;           // [CODE_ID/CODE_LEN] HEADER
  uint8_t availTerminator;       // [CODE_ID/CODE_LEN] TERMINATOR
  uint8_t availUserselect;       // [CODE_ID/CODE_LEN] USERSELECT
  uint8_t availTerminatornone;   // [CODE_ID/CODE_LEN] TERMINATORNONE
  uint8_t availTerminatornoneR;  // [CODE_ID/CODE_LEN] TERMINATORNONE_R
  uint8_t availUpceanAddonCode;  // [CODE_ID/CODE_LEN] UPCEAN_ADDON_CODE
  uint8_t availCodetype3;        // [CODE_ID/CODE_LEN] CODETYPE3
  uint8_t availCodetype4;        // [CODE_ID/CODE_LEN] CODETYPE4
  uint8_t availCodetypeuser;     // [CODE_ID/CODE_LEN] CODETYPEUSER
  uint8_t availDigits4;          // [CODE_ID/CODE_LEN] DIGITS4
  uint8_t availUsercodemark4;    // [CODE_ID/CODE_LEN] USERCODEMARK4
};

struct FmtstackedAvail {
  uint8_t availStformat;      // [FMTSTACKED] STFORMAT
  uint8_t availStformatcode;  // [FMTSTACKED] STFORMATCODE
  uint8_t availStmethod;      // [FMTSTACKED] STMETHOD
  uint8_t availStchkorder;    // [FMTSTACKED] STCHKORDER
};

struct GtinAvail {
  uint8_t availRead;                  // [GTIN] READ
  uint8_t availChange0;               // [GTIN] CHANGE0
  uint8_t availChange1;               // [GTIN] CHANGE1
  uint8_t availPi;                    // [GTIN] PI
  uint8_t availChange0Disableselect;  // [GTIN] CHANGE0_DISABLESELECT
  uint8_t availChange1Disableselect;  // [GTIN] CHANGE1_DISABLESELECT
};

struct ScannerIdAvail {
  uint8_t availScanMode;  // [SCAN_ID] SCAN_MODE
};

struct CodeInfoAvail {
  uint8_t availMode;      // [CODEINFO] MODE
  uint8_t availCodeskew;  // [CODEINFO] CODESKEW
  uint8_t availCodepos;   // [CODEINFO] CODEPOS
};

struct DatacmpAvail {
  uint8_t availMode;            // [READING_CONTROL] MODE
  uint8_t availObject;          // [READING_CONTROL] OBJECT
  uint8_t availPresetRegi;      // [READING_CONTROL] PRESET_REGI
  uint8_t availStartPosition;   // [READING_CONTROL] START_POSITION
  uint8_t availResultTrans;     // [READING_CONTROL] RESULT_TRANS
  uint8_t availBlockPosition;   // [READING_CONTROL] BLOCK_POSITION
  uint8_t availDigit;           // [READING_CONTROL] DIGIT
  uint8_t availNewResultTrans;  // [READING_CONTROL] NEW_RESULT_TRANS
  uint8_t availAnyCode;         // [READING_CONTROL] ANY_CODE
  uint8_t availRetry;           // [READING_CONTROL] RETRY
  uint8_t availTarget;          // [READING_CONTROL] TARGET
  uint8_t availScanLock;        // [READING_CONTROL] SCAN_LOCK
};

struct AdfAvail {
  uint8_t availMode;            // [ADF] MODE
  uint8_t availCutKind;         // [ADF] CUT_KIND
  uint8_t availCutBlock;        // [ADF] CUT_BLOCK
  uint8_t availCondCode;        // [ADF] COND_CODE
  uint8_t availAiSprt;          // [ADF] AI_SPRT
  uint8_t availAiMode;          // [ADF] AI_MODE
  uint8_t availCutDigit;        // [ADF] CUT_DIGIT
  uint8_t availVer;             // [ADF] VER
  uint8_t availCharconv2;       // [ADF] CHARCONV2
  uint8_t availOutputMode;      // [ADF] OUTPUT_MODE
  uint8_t availDataSubstitute;  // [ADF] DATA_SUBSTITUTE
  uint8_t availSubstituteMode;  // [ADF] SUBSTITUTE_MODE
  uint8_t availSeparateCnt;     // [ADF] SEPARATE_CNT
  uint8_t availSeparatePos;     // [ADF] SEPARATE_POS
  uint8_t availOutOrder;        // [ADF] OUT_ORDER
  uint8_t availCutType;         // [ADF] CUT_TYPE
  uint8_t availIncludeStsp;     // [ADF] INCLUDE_STSP
};

struct PelluxAvail {
  uint8_t availAdfField;    // [ADF_SCRIPT] ADF_FIELD
  uint8_t availAdfCount;    // [ADF_SCRIPT] ADF_COUNT
  uint8_t availAdfScredit;  // [ADF_SCRIPT] ADF_SCREDIT
  uint8_t availAdfShelp;    // [ADF_SCRIPT] ADF_SHELP
};

struct DecodeAvail {
  uint8_t availBarcode;          // [DECODE] BARCODE
  uint8_t availQr;               // [DECODE] QR
  uint8_t availPdf;              // [DECODE] PDF
  uint8_t availDatamatrix;       // [DECODE] DATAMATRIX
  uint8_t availMaxicode;         // [DECODE] MAXICODE
  uint8_t availRss;              // [DECODE] RSS
  uint8_t availDecop[4];         // [DECODE] DECOP
  uint8_t availDcdlevel;         // [DECODE] DCDLEVEL
  uint8_t availPeaks;            // [DECODE] PEAKS
  uint8_t availMetering;         // [DECODE] METERING
  uint8_t availEanMargin;        // [DECODE] EAN_MARGIN
  uint8_t availNw7Margin;        // [DECODE] NW7_MARGIN
  uint8_t availDecop2[4];        // [DECODE] DECOP2
  uint8_t availDecop3[5];        // [DECODE] DECOP3
  uint8_t availTrybar;           // [DECODE] TRYBAR
  uint8_t availMeterringmode3;   // [DECODE] METERRINGMODE3
  uint8_t availC39checktightsp;  // [DECODE] C39CHECKTIGHTSP
  uint8_t availBardecformirror;  // [DECODE] BARDECFORMIRROR
  uint8_t availFlggdbarless;     // [DECODE] FLGGDBARLESS
  uint8_t availGhostwen;         // [DECODE] GHOSTWEN
  uint8_t availItfmgnlv;         // [DECODE] ITFMGNLV
  uint8_t availMarkerlevel;      // [DECODE] MARKERLEVEL
  uint8_t availAddonGapNochk;    // [DECODE] ADDON_GAP_NOCHK
  uint8_t availNewlabeling;      // [DECODE] NEWLABELING
};

struct Read2preventAvail {
  uint8_t availTime;           // [READ2PREVNT] TIME
  uint8_t availRead2enabled;   // [READ2PREVNT] READ2ENABLED
  uint8_t availCardResetTime;  // [CARDRESET] TIME
};

struct ExpsrCtrlAvail {
  uint8_t availMode;       // [EXPOSURE] MODE
  uint8_t availExpsrctrl;  // [EXPOSURE] EXPSRCTRL
};

struct DebuginfOutAvail {
  uint8_t availMode;         // [DEBUGINF] MODE
  uint8_t availCodepos;      // [DEBUGINF] CODEPOS
  uint8_t availCodeinf;      // [DEBUGINF] CODEINF
  uint8_t availErrcrrctnum;  // [DEBUGINF] ERRCRRCTNUM
  uint8_t availErrno;        // [DEBUGINF] ERRNO
  uint8_t availRecogcode;    // [DEBUGINF] RECOGCODE
};

struct ReadingTimeAvail {
  uint8_t availReadTime;     // [READ_TIME] READ_TIME
  uint8_t availWatch;        // [READ_TIME] WATCH
  uint8_t availReadTimeout;  // [READ_TIME] READ_TIMEOUT
};

struct AutoSenseLevelAvail {
  uint8_t availMode;  // [AUTO_SENSE_LEVEL] MODE
};

struct OptionAvail {
  uint8_t availMode;  // [SPOPTION] MODE
};

struct SpUsbAvail {
  uint8_t availUsbSuspended;     // [SPUSB] USB_SUSPENDED
  uint8_t availUsbDisconnect;    // [SPUSB] USB_DISCONNECT
  uint8_t availMode;             // [SPUSB] MODE
  uint8_t availSpusbSimplemode;  // [SPUSB] SPUSB_SIMPLEMODE
  uint8_t availUsbDefault;       // [SPUSB] USB_DEFAULT
  uint8_t availUsbAddress;       // [SPUSB] USB_ADDRESS
  uint8_t availUsbConfigured;    // [SPUSB] USB_CONFIGURED
  uint8_t availUsbTransfer;      // [SPUSB] USB_TRANSFER
  uint8_t availUsbWaittime;      // [SPUSB] USB_WAITTIME
  uint8_t availUsbReset;         // [SPUSB] USB_RESET
  uint8_t availSpif;             // [SPUSB] SPIF
  uint8_t availSpifT;            // [SPUSB] SPIF_T
  uint8_t availSpifT4;           // [SPUSB] SPIF_T4
  uint8_t availSpifN;            // [SPUSB] SPIF_N
  uint8_t availSpifS;            // [SPUSB] SPIF_S
  uint8_t availSpifHidpos;       // [SPUSB] SPIF_HIDPOS
  uint8_t availNoise;            // [SPUSB] NOISE (family B)
};

struct TecAvail {
  uint8_t availMode;  // [TEC] MODE
};

struct UoSerialAvail {
  uint8_t availBps;      // [UO41_SERIAL] BPS
  uint8_t availParity;   // [UO41_SERIAL] PARITY
  uint8_t availDatabit;  // [UO41_SERIAL] DATABIT
  uint8_t availStopbit;  // [UO41_SERIAL] STOPBIT
  uint8_t availCts;      // [UO41_SERIAL] CTS
};

struct UoUsbserialAvail {
  uint8_t availCts;  // [UO41_USBSERIAL] CTS
};

struct UoUsbhidAvail {
  uint8_t availType;           // [UO41_USBHID] TYPE
  uint8_t availTransInterval;  // [UO41_USBHID] TRANS_INTERVAL
  uint8_t availCapslock;       // [UO41_USBHID] CAPSLOCK
  uint8_t availCapsmode;       // [UO41_USBHID] CAPSMODE
  uint8_t availNumkey;         // [UO41_USBHID] NUMKEY
  uint8_t availSpecific;       // [UO41_USBHID] SPECIFIC
  uint8_t availKanjimode;      // [UO41_USBHID] KANJIMODE
};

struct UoBluetoothAvail {
  uint8_t availBluetoothMode;        // [UO41_BLUETOOTH] BLUETOOTH_MODE
  uint8_t availBluetoothConnectdev;  // [UO41_BLUETOOTH] BLUETOOTH_CONNECTDEV
  uint8_t availBluetoothRecPacket;   // [UO41_BLUETOOTH] BLUETOOTH_REC_PACKET
  uint8_t availBluetoothBuffClear;   // [UO41_BLUETOOTH] BLUETOOTH_BUFF_CLEAR
  uint8_t availBluetoothCommRv41;    // [UO41_BLUETOOTH] BLUETOOTH_COMM_RV41
};

struct UoHeadTermAvail {
  uint8_t availHeader;      // [UO41_HEADER_TERMINATOR] HEADER
  uint8_t availTerminator;  // [UO41_HEADER_TERMINATOR] TERMINATOR
};

struct ImgCaptureAvail {
  uint8_t availMode;       // [IMAGECAPTURE] MODE
  uint8_t availSoftriger;  // [IMAGECAPTURE] SOFTRIGER
};

struct DcdTestModeAvail {
  uint8_t availTestMode;  // [DECODE_TEST_MODE] TEST_MODE
  uint8_t availArea;      // [DECODE_TEST_MODE] AREA
};

struct SoundDLAvail {
  uint8_t availMode;  // [SOUND_DL] MODE
};

struct MenuAvail {
  uint8_t availMenuset;  // [MENU] MENUSET
};

}  // namespace tarnel
