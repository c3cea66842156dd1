// The agent library against a reader that answers arbitrary bytes over the
// HID link: identification, cradle identification and the raw commands must
// end with a result code, never a fault or an over-read.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "agent/agent.h"
#include "platform/files.h"
#include "tests/settings/link/fake_hid_backend.h"

namespace {

std::string g_folder;

void WriteModelList() {
  std::string pattern = std::filesystem::temp_directory_path() / "voskel-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) abort();
  g_folder = pattern;
  plat::MakeFolders(plat::JoinPath(g_folder, "ini"));
  plat::WriteFileAtomically(plat::JoinPath(g_folder, "ini/model.dat"),
                            "1\tD\tA\tB\tQX50R07\tN\tC7\tC8\tQX50R  :QX50R07\tR\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  WriteModelList();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static tarnel::testing::FakeHidBackend backend;
  tarnel::SetHidBackendForTests(&backend);
  backend.devices = {{"fuzz", tarnel::HidDeviceId{}.vendorId, tarnel::HidDeviceId{}.productId}};
  backend.reports.clear();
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
  switch (choice % 6) {
    case 0:
      agent.GetScannerInfo(a, b, c, d);
      break;
    case 1:
      agent.GetCradleInfo(a, b, c, d, e, f);
      break;
    case 2: {
      const uint8_t command[] = {'V', 'E', 'R'};
      agent.SendCommandWithResponse(command, a, &count, 3000);
      break;
    }
    case 3:
      agent.GetModelInfoFromScanner(a, b, c, d, e);
      break;
    case 4:
      agent.CheckScannerConnection(a);
      break;
    default:
      agent.GetVersion(a);
      break;
  }
  return 0;
}
