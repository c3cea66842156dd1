// The agent library against a reader that answers arbitrary bytes over the
// HID link: identification, cradle identification, the raw commands, the
// configuration and ADF transfers and the firmware rewrite must end with a
// result code, never a fault or an over-read.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "agent/agent.h"
#include "agent/setting_files.h"
#include "platform/files.h"
#include "tests/settings/link/fake_hid_backend.h"

namespace {

std::string g_folder;

void WriteModelList() {
  std::string pattern = std::filesystem::temp_directory_path() / "voskel-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) abort();
  g_folder = pattern;
  // The folder goes when the run ends.
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
  });
  plat::MakeFolders(plat::JoinPath(g_folder, "ini"));
  plat::WriteFileAtomically(plat::JoinPath(g_folder, "ini/model.dat"),
                            "1\tD\tA\tB\tQX50R07\tN\tC7\tC8\tQX50R  :QX50R07\tR\n");
  // Files the writes send: a reader's configuration and ADF script, a firmware file.
  voskel::READER_INFO reader{};
  voskel::CopyField(reader.paramVersion, "QX50R  :QX50R07");
  std::vector<uint8_t> image(voskel::kConfigImageBytes, 0x5A);
  voskel::WriteConfigDat(plat::JoinPath(g_folder, "in.dat"), image, 64, reader, 0);
  std::vector<uint8_t> block(160, 0);
  block[144] = '[';
  block[145] = '1';
  block[146] = ']';
  voskel::WriteAdfDat(plat::JoinPath(g_folder, "in.adf"), block, reader, 0);
  plat::WriteFileAtomically(plat::JoinPath(g_folder, "fw.syq"), std::string(300, 'F'));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteModelList();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // A fresh device per input: what one input sent must not pile up over a run.
  static tarnel::testing::FakeHidBackend backend;
  backend = tarnel::testing::FakeHidBackend();
  tarnel::SetHidBackendForTests(&backend);
  backend.devices = {{"fuzz", tarnel::HidDeviceId{}.vendorId, tarnel::HidDeviceId{}.productId}};
  const uint8_t choice = data[0], framing = data[1];
  // The rest as reports: a length byte (possibly a wrong one), then data.
  for (size_t pos = 2; pos < size;) {
    const int length = data[pos++];
    const size_t n = std::min<size_t>({63, size - pos, static_cast<size_t>(length)});
    backend.QueueReport(std::string(reinterpret_cast<const char*>(data + pos), n), length);
    pos += n;
  }

  plat::FakeClock clock(0, 500);
  voskel::Agent agent(voskel::AgentConfig{}, {g_folder, plat::JoinPath(g_folder, "usb")}, &clock);
  agent.Link().SetPollSliceMs(0);
  voskel::SetHeadTerm(agent.State(), framing & 1, (framing >> 1) & 3);
  agent.State().lengthPrefix = (framing >> 3) & 1;
  agent.State().silent = (framing >> 4) & 1;

  char a[8600], b[256], c[256], d[256], e[256], f[256];
  int count = 0;
  const auto at = [](const char* name) { return plat::JoinPath(g_folder, name); };
  switch (choice % 11) {
    case 0:
      agent.GetScannerInfo(a, b, c, d);
      break;
    case 1:
      agent.GetCradleInfo(a, b, c, d, e, f);
      break;
    case 2:
      agent.SendCommandWithResponse("VER", 3, a, &count, 3000);
      break;
    case 3:
      agent.GetModelInfoFromScanner(a, b, c, d, e);
      break;
    case 4:
      agent.CheckScannerConnection(a);
      break;
    case 5:
      agent.GetVersion(a);
      break;
    case 6:
      agent.GetConfigDatFromScanner(at("out.dat"));
      break;
    case 7:
      agent.GetAdfDatFromScanner(at("out.adf"));
      break;
    case 8:
      agent.UpdateScannerConfiguration(at("in.dat"));
      break;
    case 9:
      agent.UpdateScannerPellux(at("in.adf"));
      break;
    default:
      agent.UpdateScannerFirmwareNoCheck(at("fw.syq"));
      break;
  }
  return 0;
}
