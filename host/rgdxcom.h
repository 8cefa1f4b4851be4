// Automation servers of the RGDX programs: class and interface identifiers,
// and the COM calls that create an instance of one.
#pragma once

#include <cstdint>

using HRESULT = long;
enum : HRESULT { S_OK = 0, E_FAIL = static_cast<HRESULT>(0x80004005L) };
enum : unsigned { CLSCTX_INPROC_SERVER = 0x1 };
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

struct GUID {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::uint8_t data4[8];
};
using CLSID = GUID;
using IID = GUID;
bool operator==(const GUID& a, const GUID& b);

// The smallest interface: every created instance can be released.
struct IUnknown {
  virtual unsigned long Release() = 0;

 protected:
  ~IUnknown() = default;
};

// The shell-and-tube server, the plate-fin servers of versions 23.0 and
// 24.0, and the application interface they share.
extern const CLSID CLSID_RGDXSHTXApp;
extern const CLSID CLSID_RGDXPLFXApp23;
extern const CLSID CLSID_RGDXPLFXApp24;
extern const IID IID_IRGDXApp;

HRESULT CoInitialize(void* reserved);
void CoUninitialize();
// S_OK and `*instance` set when the class's server is installed; otherwise a
// failure code and `*instance` null.
HRESULT CoCreateInstance(const CLSID& class_id, IUnknown* outer, unsigned context, const IID& iid,
                         void** instance);
