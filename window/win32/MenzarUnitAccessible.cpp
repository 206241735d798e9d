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
    Set(control, PROPID_ACC_DESCRIPTION, note);
}

void TAccessibleNotes::Name(HWND control, const std::wstring& name) {
    Set(control, PROPID_ACC_NAME, name);
}

void TAccessibleNotes::Set(HWND control, GUID property, const std::wstring& text) {
    if (services_ == nullptr) return;
    if (text.empty())
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  &property, 1);
    else
        services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                  text.c_str());
}

} // namespace menzar
