/*
 * Notes given before the service exists wait in kept_; Start tries once to create the service,
 * replays the waiting notes and empties the list, and later notes go straight to Apply. If the
 * service cannot be created, services_ stays null and Apply drops every note without an error.
 */
#include "window/win32/MenzarUnitAccessible.h"

#include <initguid.h>

#include <oleacc.h>

namespace menzar {

TAccessibleNotes::~TAccessibleNotes() {
    if (services_ != nullptr) services_->Release();
}

void TAccessibleNotes::Describe(HWND control, const std::wstring& note) {
    Set({control, PROPID_ACC_DESCRIPTION, note});
}

void TAccessibleNotes::Name(HWND control, const std::wstring& name) {
    Set({control, PROPID_ACC_NAME, name});
}

void TAccessibleNotes::Start() {
    if (started_) return;
    started_ = true;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
    // In the order given, so that a later note on the same property wins.
    for (const TNote& note : kept_)
        Apply(note);
    kept_.clear();
}

void TAccessibleNotes::Set(const TNote& note) {
    if (started_)
        Apply(note);
    else
        kept_.push_back(note);
}

void TAccessibleNotes::Apply(const TNote& note) {
    if (services_ == nullptr) return;
    GUID property = note.Property;
    // An empty text clears the property rather than storing an empty string, so the control's own
    // name or description shows again.
    if (note.Text.empty())
        services_->ClearHwndProps(note.Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  &property, 1);
    else
        services_->SetHwndPropStr(note.Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  property, note.Text.c_str());
}

} // namespace menzar
