/* Reader agent library: plain C functions for other programs.
 * Text results are copied into the caller's buffers; each buffer must hold
 * the width given here plus the closing NUL.
 * The library keeps one link and one set of settings (port, link, line,
 * switches) for all callers. Every function may be called from any thread:
 * the calls run one at a time (StopUpdate excepted, which stops the running
 * one). A program that drives several readers from several threads keeps
 * its choice of port and the call that uses it together; a call that
 * reaches a reader other than its file's model answers so (789, 0x315). */
#ifndef VOSKEL_H
#define VOSKEL_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Widths of the text results, without the NUL. */
#define VOSKEL_ID_TEXT_CHARS 6
#define VOSKEL_CODE_CHARS 63
#define VOSKEL_MACHINE_NAME_CHARS 7
#define VOSKEL_FIRMWARE_VERSION_CHARS 63
#define VOSKEL_CRADLE_FIELD_CHARS 127
#define VOSKEL_MODEL_INFO_CHARS 255
#define VOSKEL_RAW_REPLY_CHARS 8499
#define VOSKEL_RAW_COMMAND_CHARS 8499
#define VOSKEL_VERSION_BUFFER_BYTES 8500
#define VOSKEL_CRADLE_USB_CHARS 255

/* Result codes shared by the exports. */
#define VOSKEL_OK 0
#define VOSKEL_STOPPED 1
#define VOSKEL_REFUSED 257

typedef void (*VoskelProgress)(int done, int total);

/* Link choice and line settings: 0 accepted, 257 refused. */
int SetCommIF(int kind); /* 0 HID, 1 COM */
int SetUSB_COM_PortNo(int number);
int SetUSB_COM_HeadTerm(int header, int terminator);
int SetRS232C_Configuration(const char* baud, const char* dataBits, const char* stopBits,
                            const char* parity);
int SetSilentMode(int on);
int SetCradleAutoReflect(int on);
int SetRewiteModelName(const char* name);
bool EnableCommunicationLength(int on);
void RegisterReportProgressCallback(VoskelProgress callback);
void StopUpdate(void);

/* Identification. Any buffer may be NULL. */
int GetScannerInfo(char* idText, char* code, char* machineName, char* firmwareVersion);
int GetCradleInfo(char* cradleId, char* assembly, char* field10, char* field0, char* module,
                  char* field6);
int GetModelInfoFromScanner(char* field5, char* field0, char* field9, char* field8, char* field11);
int CheckScannerConnection(char* reply);
bool GetVersion(char* reply);
bool CheckCradleConnection(char* productText);

/* Configuration and ADF script transfers with setting files, and setting
 * files to text (result codes in the README). */
int GetScannerConfiguration(const char* settingFile, const char* textFile);
int GetConfigDatFromScanner(const char* settingFile);
int UpdateScannerConfiguration(const char* settingFile);
int GetAdfDatFromScanner(const char* adfFile);
int UpdateScannerPellux(const char* adfFile);
int ConvertConfigDatToTxt(const char* settingFile, const char* textFile);
int ConvertAdfDatToTxt(const char* adfFile, const char* textFile);

/* Firmware rewrite (result codes in the README). */
int UpdateScannerFirmware(const char* file);
int UpdateScannerFirmware_NoChk(const char* file);
int UpdateCradleFirmware(const char* file);
int UpdateCradleBTmoduleFirmware(const char* file);
/* Model name (8) and version (7) a firmware file is made for. */
bool GetModelInfoFromSYQ(const char* file, char* model, char* version);

/* A file by XMODEM-1K: 0 sent, 1 file not opened or stopped, 3 link not
 * opened or transfer failed, 6 file not read. */
int SendXmodem(const char* path);

/* Raw commands: 0 done, 1 link not opened, 2 time-out, 257 no command, a
 * length of 0 or less, or one longer than VOSKEL_RAW_COMMAND_CHARS (nothing
 * is sent). */
int SendCommandWithResponse(const char* command, int length, char* reply, int* replyLength,
                            int timeoutMs);
int SendCommandAndWait(const char* command, char* reply, int timeoutMs);
int SendCommand(const char* command, int length);

#ifdef __cplusplus
}
#endif

#endif
