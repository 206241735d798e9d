#include "window/win32/MenzarUnitAccessible.h"

#include <initguid.h>

#include <oleacc.h>

namespace menzar {

TAccessibleNotes::TAccessibleNotes() {
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
}

TAccessibleNotes::~TAccessibleNotes() {
    if (services_ != nullptr) services_->Release();
}

void TAccessibleNotes::Describe(HWND control, const std::wstring& note) {
    if (services_ == nullptr) return;
    MSAAPROPID description = PROPID_ACC_DESCRIPTION;
    if (note.empty())
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  &description, 1);
    else
        services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  description, note.c_str());
}

} // namespace menzar
