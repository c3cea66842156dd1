// The library's C exports. One mutex serialises them (StopUpdate excepted:
// it only sets the abort flags, so a caller can stop a running export from
// another thread), and no exception leaves one.
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "agent/agent.h"
#include "agent/agent_codes.h"
#include "agent/agent_xmodem.h"
#include "agent/cradle_check.h"
#include "agent/voskel.h"
#include "launcher/start_config.h"
#include "platform/files.h"

// C linkage keeps each name unmangled so a C program or dlsym finds it, and default visibility
// keeps it exported even when the build hides symbols by default.
#define VOSKEL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using voskel::Agent;

// Passing the function's own address to dladdr names the shared object that holds this code, not
// the host program that loaded it. The result matters beyond the name: the configuration is loaded
// by it, and its folder is one of the agent's places.
std::string LibraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&LibraryPath), &info) == 0 || !info.dli_fname)
    return plat::JoinPath(plat::ProgramFolder(), "Voskel.so");
  // The error_code overload reports failure without throwing. On success symbolic links are
  // resolved, so a library loaded through a link yields the folder of the real file; otherwise the
  // loader's own spelling is used, which may be relative.
  std::error_code ec;
  const auto path = std::filesystem::canonical(info.dli_fname, ec);
  return ec ? std::string(info.dli_fname) : path.string();
}

void TraceToStderr(const char* text) { std::fputs(text, stderr); }

// Member order is part of the set-up: members are built in declaration order and the agent's
// initialiser takes `config`, so `config` must stay declared above `agent`.
struct Library {
  std::mutex mutex;
  voskel::AgentConfig config;
  Agent agent;
  Library()
      : config(voskel::AgentConfig::Load(LibraryPath())),
        agent(config, Agent::Places{plat::ProgramFolder(), voskel::kUsbDeviceRoot,
                                    plat::FolderOf(LibraryPath()),
                                    launch::DataFolderOf(plat::ProgramFolder())}) {
    if (config.hidTrace) tarnel::SetHidTraceHook(&TraceToStderr);
  }
};

// Never destroyed: a host that exits after a call must not see the link
// closed under it by an exit handler running after the objects it uses.
Library& Lib() {
  // A function-local static is built once even when several threads arrive together. If the
  // constructor throws, the static stays unset and the next call tries again.
  static Library& library = *new Library;
  return library;
}

// Runs `work` under the export lock; `failed` when anything throws.
template <class R, class F>
R Guarded(R failed, F work) {
  // Lib() is called inside the try so that a failed set-up also becomes `failed`. The lock is a
  // local of this block, so it is released on a normal return and on an exception alike.
  try {
    Library& lib = Lib();
    // The mutex is not recursive: code running inside `work`, such as a host's progress callback,
    // must not call another export that comes through here, or the thread would wait for itself.
    std::lock_guard lock(lib.mutex);
    return work(lib.agent);
  } catch (...) {
    // The exception's cause is dropped. The caller sees the code that the export chose as `failed`
    // and cannot tell it from the same code returned by `work`.
    return failed;
  }
}

// The library state is set up at load, as the caller expects of it.
__attribute__((constructor)) void InitLibrary() {
  // An exception leaving a load-time constructor would end the host process, so it is swallowed;
  // the first export called later attempts the set-up again through Lib().
  try {
    (void)Lib();
  } catch (...) {
  }
}

}  // namespace

VOSKEL_EXPORT int SetCommIF(int kind) {
  // R is deduced from the first argument, so `int{...}` fixes it as int whatever type the constant
  // is declared with.
  return Guarded(int{voskel::kRefused},
                 [&](Agent& a) { return voskel::SetCommIF(a.State(), kind); });
}

VOSKEL_EXPORT int SetUSB_COM_PortNo(int number) {
  return Guarded(int{voskel::kRefused},
                 [&](Agent& a) { return voskel::SetPortNumber(a.State(), number); });
}

VOSKEL_EXPORT int SetUSB_COM_HeadTerm(int header, int terminator) {
  return Guarded(int{voskel::kRefused},
                 [&](Agent& a) { return voskel::SetHeadTerm(a.State(), header, terminator); });
}

VOSKEL_EXPORT int SetRS232C_Configuration(const char* baud, const char* dataBits,
                                          const char* stopBits, const char* parity) {
  return Guarded(int{voskel::kRefused}, [&](Agent& a) {
    return voskel::SetLineConfiguration(a.State(), baud, dataBits, stopBits, parity);
  });
}

VOSKEL_EXPORT int SetSilentMode(int on) {
  return Guarded(int{voskel::kRefused},
                 [&](Agent& a) { return voskel::SetSilentMode(a.State(), on); });
}

VOSKEL_EXPORT int SetCradleAutoReflect(int on) {
  return Guarded(int{voskel::kRefused},
                 [&](Agent& a) { return voskel::SetCradleAutoReflect(a.State(), on); });
}

VOSKEL_EXPORT int SetRewiteModelName(const char* name) {
  return Guarded(int{voskel::kRefused},
                 [&](Agent& a) { return voskel::SetRewriteName(a.State(), name); });
}

VOSKEL_EXPORT bool EnableCommunicationLength(int on) {
  return Guarded(false, [&](Agent& a) {
    // Exactly 1 switches the prefix on; 0, 2 or -1 all switch it off. The answer is true in each
    // case, and false comes back just for an exception.
    a.State().lengthPrefix = on == 1 ? 1 : 0;
    return true;
  });
}

VOSKEL_EXPORT void RegisterReportProgressCallback(VoskelProgress callback) {
  try {
    Lib().agent.State().progress = callback;
  } catch (...) {
  }
}

// Never waits for the running export.
VOSKEL_EXPORT void StopUpdate(void) {
  try {
    // Taking the mutex here would hold the request back until the running export had ended. Both
    // flags are raised without asking which kind of transfer is running.
    voskel::AgentState& s = Lib().agent.State();
    s.abort = 1;
    s.xmodemAbort = 1;
  } catch (...) {
  }
}

VOSKEL_EXPORT int GetScannerInfo(char* idText, char* code, char* machineName,
                                 char* firmwareVersion) {
  // By the widths in voskel.h plus the closing NUL, the four buffers need 7, 64, 8 and 64 bytes,
  // in parameter order.
  return Guarded(int{voskel::kInfoLinkNotOpened}, [&](Agent& a) {
    return a.GetScannerInfo(idText, code, machineName, firmwareVersion);
  });
}

VOSKEL_EXPORT int GetCradleInfo(char* cradleId, char* assembly, char* field10, char* field0,
                                char* module, char* field6) {
  return Guarded(int{voskel::kCradleInfoLinkNotOpened}, [&](Agent& a) {
    return a.GetCradleInfo(cradleId, assembly, field10, field0, module, field6);
  });
}

VOSKEL_EXPORT int GetModelInfoFromScanner(char* field5, char* field0, char* field9, char* field8,
                                          char* field11) {
  return Guarded(int{voskel::kRawNotOpened}, [&](Agent& a) {
    return a.GetModelInfoFromScanner(field5, field0, field9, field8, field11);
  });
}

VOSKEL_EXPORT int CheckScannerConnection(char* reply) {
  // An exception comes back as 0, so 0 from this export does not show that a reader answered.
  return Guarded(0, [&](Agent& a) { return a.CheckScannerConnection(reply); });
}

VOSKEL_EXPORT bool GetVersion(char* reply) {
  return Guarded(false, [&](Agent& a) { return a.GetVersion(reply); });
}

VOSKEL_EXPORT bool CheckCradleConnection(char* productText) {
  return Guarded(false, [&](Agent& a) { return a.CheckCradleConnection(productText); });
}

VOSKEL_EXPORT int SendCommandWithResponse(const char* command, int length, char* reply,
                                          int* replyLength, int timeoutMs) {
  return Guarded(int{voskel::kRawNotOpened}, [&](Agent& a) {
    return a.SendCommandWithResponse(command, length, reply, replyLength, timeoutMs);
  });
}

VOSKEL_EXPORT int SendCommandAndWait(const char* command, char* reply, int timeoutMs) {
  return Guarded(int{voskel::kRawNotOpened},
                 [&](Agent& a) { return a.SendCommandAndWait(command, reply, timeoutMs); });
}

VOSKEL_EXPORT int SendCommand(const char* command, int length) {
  return Guarded(int{voskel::kRawNotOpened},
                 [&](Agent& a) { return a.SendCommand(command, length); });
}

namespace {

// Building a std::string from a null pointer is undefined, so null becomes an empty path and both
// take the same route. The calls sit inside the guarded lambdas, where a failed allocation is
// caught too.
std::string PathArg(const char* path) { return path ? std::string(path) : std::string(); }

}  // namespace

VOSKEL_EXPORT int GetScannerConfiguration(const char* settingFile, const char* textFile) {
  return Guarded(int{voskel::kReadLinkNotOpened}, [&](Agent& a) {
    return a.GetScannerConfiguration(PathArg(settingFile), PathArg(textFile));
  });
}

VOSKEL_EXPORT int GetConfigDatFromScanner(const char* settingFile) {
  return Guarded(int{voskel::kReadLinkNotOpened},
                 [&](Agent& a) { return a.GetConfigDatFromScanner(PathArg(settingFile)); });
}

VOSKEL_EXPORT int UpdateScannerConfiguration(const char* settingFile) {
  // An exception at a later stage also yields the file-missing code, so that code alone does not
  // prove the file absent.
  return Guarded(int{voskel::kConfigFileMissing},
                 [&](Agent& a) { return a.UpdateScannerConfiguration(PathArg(settingFile)); });
}

VOSKEL_EXPORT int GetAdfDatFromScanner(const char* adfFile) {
  return Guarded(int{voskel::kAdfReadLinkNotOpened},
                 [&](Agent& a) { return a.GetAdfDatFromScanner(PathArg(adfFile)); });
}

VOSKEL_EXPORT int UpdateScannerPellux(const char* adfFile) {
  return Guarded(int{voskel::kAdfFileMissing},
                 [&](Agent& a) { return a.UpdateScannerPellux(PathArg(adfFile)); });
}

VOSKEL_EXPORT int ConvertConfigDatToTxt(const char* settingFile, const char* textFile) {
  return Guarded(int{voskel::kConvertNoModel}, [&](Agent& a) {
    return a.ConvertConfigDatToTxt(PathArg(settingFile), PathArg(textFile));
  });
}

VOSKEL_EXPORT int ConvertAdfDatToTxt(const char* adfFile, const char* textFile) {
  return Guarded(int{voskel::kConvertNoModel}, [&](Agent& a) {
    return a.ConvertAdfDatToTxt(PathArg(adfFile), PathArg(textFile));
  });
}

VOSKEL_EXPORT int SendXmodem(const char* path) {
  return Guarded(int{voskel::kXmodemFailed}, [&](Agent& a) { return a.SendXmodem(PathArg(path)); });
}

VOSKEL_EXPORT int UpdateScannerFirmware(const char* file) {
  // The same holds during a rewrite: an exception gives the file-missing code, which does not tell
  // how far the work had got.
  return Guarded(int{voskel::kFirmwareFileMissing},
                 [&](Agent& a) { return a.UpdateScannerFirmware(PathArg(file)); });
}

VOSKEL_EXPORT int UpdateScannerFirmware_NoChk(const char* file) {
  return Guarded(int{voskel::kFirmwareFileMissing},
                 [&](Agent& a) { return a.UpdateScannerFirmwareNoCheck(PathArg(file)); });
}

VOSKEL_EXPORT int UpdateCradleFirmware(const char* file) {
  return Guarded(int{voskel::kCradleFileMissing},
                 [&](Agent& a) { return a.UpdateCradleFirmware(PathArg(file)); });
}

VOSKEL_EXPORT int UpdateCradleBTmoduleFirmware(const char* file) {
  return Guarded(int{voskel::kModuleFileMissing},
                 [&](Agent& a) { return a.UpdateCradleModuleFirmware(PathArg(file)); });
}

VOSKEL_EXPORT bool GetModelInfoFromSYQ(const char* file, char* model, char* version) {
  // `model` needs 9 bytes and `version` 8, NUL included. Although it takes just a file, the call
  // still waits for the lock, and so for a running transfer.
  return Guarded(false,
                 [&](Agent& a) { return a.GetModelInfoFromSyq(PathArg(file), model, version); });
}
