// The RGDX automation servers (rgdxcom.h): an instance can be created when
// the installation settings list its program as installed.
#include "host/rgdxcom.h"

#include <cstring>
#include <string>

#include "host/standin/install.h"
#include "host/standin/store.h"

// Stands in for COM creation of the RGDX automation servers. CoInitialize and CoUninitialize keep
// a per-thread count. CoCreateInstance hands out an instance only if that count is nonzero, the
// class maps to a program the current install settings list, no outer object is given, the
// in-process bit is set and the shared application interface is asked for. The instance can only
// release itself.
const CLSID CLSID_RGDXSHTXApp = {0x5d0c2a11, 0x7e41, 0x4b8a, {0x91, 0x2f, 0x3c, 0x55, 0x10, 0x6e, 0xa1, 0x01}};
const CLSID CLSID_RGDXPLFXApp23 = {0x5d0c2a12, 0x7e41, 0x4b8a, {0x91, 0x2f, 0x3c, 0x55, 0x10, 0x6e, 0xa1, 0x23}};
const CLSID CLSID_RGDXPLFXApp24 = {0x5d0c2a12, 0x7e41, 0x4b8a, {0x91, 0x2f, 0x3c, 0x55, 0x10, 0x6e, 0xa1, 0x24}};
const IID IID_IRGDXApp = {0x5d0c2a20, 0x7e41, 0x4b8a, {0x91, 0x2f, 0x3c, 0x55, 0x10, 0x6e, 0xa1, 0x00}};

bool operator==(const GUID& a, const GUID& b) {
  return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
         std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
}

namespace {

// A created server instance; it only has to be released.
class ServerInstance final : public IUnknown {
 public:
  unsigned long Release() override {
    delete this;
    return 0;
  }

 private:
  // Private, so an instance can only be destroyed through Release, which deletes it; instances
  // must therefore be made with new.
  ~ServerInstance() = default;
};

// The program a server class belongs to.
const char* ProgramOf(const CLSID& class_id) {
  if (class_id == CLSID_RGDXSHTXApp) return "SHTX";
  // Both plate-fin versions map to one program, so either is created once PLFX is installed.
  if (class_id == CLSID_RGDXPLFXApp23 || class_id == CLSID_RGDXPLFXApp24) return "PLFX";
  return nullptr;
}

thread_local int t_com_initialised = 0;

}  // namespace

HRESULT CoInitialize(void*) {
  ++t_com_initialised;
  return S_OK;
}

void CoUninitialize() {
  // Extra calls past the matching CoInitialize leave the count at zero instead of going negative.
  if (t_com_initialised > 0) --t_com_initialised;
}

HRESULT CoCreateInstance(const CLSID& class_id, IUnknown* outer, unsigned context, const IID& iid,
                         void** instance) {
  // `*instance` is cleared before any other check, so every later failure returns it null.
  if (instance == nullptr) return E_FAIL;
  *instance = nullptr;
  const standin::InstallSettings* settings = standin::CurrentInstallSettings();
  const char* program = ProgramOf(class_id);
  if (t_com_initialised == 0 || settings == nullptr || program == nullptr || outer != nullptr ||
      (context & CLSCTX_INPROC_SERVER) == 0 || !(iid == IID_IRGDXApp))
    return E_FAIL;
  bool installed = false;
  for (const std::string& name : settings->installed) installed = installed || name == program;
  if (!installed) return E_FAIL;
  *instance = static_cast<IUnknown*>(new ServerInstance);
  return S_OK;
}
