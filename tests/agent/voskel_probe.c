/* Loads the agent library as another program does, by path, resolves its
 * exports by their plain names and reports what a few calls return.
 * With "exit" and a file: calls the reader over the library's default link,
 * leaves its output to the exit of the program and the library loaded. */
#include <dlfcn.h>
#include <stdbool.h>
#include <stdio.h>
#include <string.h>

#include "agent/voskel.h"

/* main looks up each of these 32 names before it calls any function, and the first one missing
   ends the run with exit code 3. They are plain strings the compiler cannot check, so each must
   match its export letter for letter, odd spellings included. The symbol test expects the same
   count, so adding or removing an export changes both places. */
static const char* const kNames[] = {"SetCommIF",
                                     "SetUSB_COM_PortNo",
                                     "SetUSB_COM_HeadTerm",
                                     "SetRS232C_Configuration",
                                     "SetSilentMode",
                                     "SetCradleAutoReflect",
                                     "SetRewiteModelName",
                                     "EnableCommunicationLength",
                                     "RegisterReportProgressCallback",
                                     "StopUpdate",
                                     "GetScannerInfo",
                                     "GetCradleInfo",
                                     "GetModelInfoFromScanner",
                                     "CheckScannerConnection",
                                     "GetVersion",
                                     "CheckCradleConnection",
                                     "SendCommandWithResponse",
                                     "SendCommandAndWait",
                                     "SendCommand",
                                     "GetScannerConfiguration",
                                     "GetConfigDatFromScanner",
                                     "UpdateScannerConfiguration",
                                     "GetAdfDatFromScanner",
                                     "UpdateScannerPellux",
                                     "ConvertConfigDatToTxt",
                                     "ConvertAdfDatToTxt",
                                     "SendXmodem",
                                     "UpdateScannerFirmware",
                                     "UpdateScannerFirmware_NoChk",
                                     "UpdateCradleFirmware",
                                     "UpdateCradleBTmoduleFirmware",
                                     "GetModelInfoFromSYQ"};

/* dlsym returns an untyped pointer, so nothing checks these signatures against the library. Each
   must agree with the export it is cast for, or the call is undefined. */
typedef int (*IntOfInt)(int);
typedef int (*LineFn)(const char*, const char*, const char*, const char*);
typedef int (*InfoFn)(char*, char*, char*, char*);

typedef bool (*VersionFn)(char*);
typedef int (*RawFn)(const char*, int, char*, int*, int);
typedef int (*SendFn)(const char*, int);

/* What a host does before it ends: its file is written by stdio at exit. */
static int CallThenExit(void* lib, const char* path) {
  InfoFn info = (InfoFn)dlsym(lib, "GetScannerInfo");
  VersionFn version = (VersionFn)dlsym(lib, "GetVersion");
  static char reply[8501];
  FILE* out = fopen(path, "w");
  if (!out) return 2;
  fprintf(out, "info %d\n", info(NULL, NULL, NULL, NULL));
  fprintf(out, "version %d\n", version(reply) ? 1 : 0);
  fprintf(out, "done\n");
  /* Neither fclose nor dlclose comes first: the three short lines still sit in the stdio buffer
     and reach the file when the program exits with the library loaded. Closing either here would
     take away what this mode exercises. */
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  /* RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL keeps
     the exports out of the global scope, so they are reached through this handle. */
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    printf("dlopen failed\n");
    return 2;
  }
  if (argc == 4 && strcmp(argv[2], "exit") == 0) return CallThenExit(lib, argv[3]);
  for (size_t i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
    if (!dlsym(lib, kNames[i])) {
      printf("missing %s\n", kNames[i]);
      return 3;
    }
  }
  IntOfInt setCommIf = (IntOfInt)dlsym(lib, "SetCommIF");
  IntOfInt setPort = (IntOfInt)dlsym(lib, "SetUSB_COM_PortNo");
  LineFn setLine = (LineFn)dlsym(lib, "SetRS232C_Configuration");
  InfoFn info = (InfoFn)dlsym(lib, "GetScannerInfo");

  /* C leaves the order of these three calls open, so each argument has to be refused on its own,
     whichever runs first. */
  printf("refused %d %d %d\n", setCommIf(2), setPort(0), setLine("9600", "9", "1", "NONE"));
  /* The accepted setup ends on port 3, which the test's ini maps to the simulated reader. These
     results are not looked at; a failure shows in the info line below. */
  setCommIf(1);
  setLine("38400", "8", "1", "NONE");
  setPort(3);
  /* One extra char each for the terminator, and empty at the start so that the line below prints
     even when the call fills nothing. */
  char id[VOSKEL_ID_TEXT_CHARS + 1] = "", code[VOSKEL_CODE_CHARS + 1] = "",
                                 machine[VOSKEL_MACHINE_NAME_CHARS + 1] = "",
                                 firmware[VOSKEL_FIRMWARE_VERSION_CHARS + 1] = "";
  int rc = info(id, code, machine, firmware);
  printf("info %d %s|%s|%s|%s\n", rc, id, code, machine, firmware);
  /* A length no command buffer has: refused, the host goes on. */
  RawFn raw = (RawFn)dlsym(lib, "SendCommandWithResponse");
  SendFn send = (SendFn)dlsym(lib, "SendCommand");
  static char reply[VOSKEL_RAW_REPLY_CHARS + 1];
  int count = -1;
  /* 2147483647 is the largest int, where adding one for a terminator would overflow; the last call
     is just one past the limit. The text is a single character, so the length must be refused
     before anything is copied. */
  printf("too long %d %d %d\n", raw("Z", 2147483647, reply, &count, 100),
         send("Z", 2147483647), raw("Z", VOSKEL_RAW_COMMAND_CHARS + 1, reply, &count, 100));
  /* The test's ini has a line for COM3 alone, so port 4 leads to no device and the call reports
     851. */
  setPort(4);
  printf("unmapped %d\n", info(NULL, NULL, NULL, NULL));
  dlclose(lib);
  return 0;
}
