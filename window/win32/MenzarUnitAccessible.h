#pragma once
// The accessible names and descriptions the window gives its controls, through the system's
// accessibility property service: screen readers read them with the control's own name and value.

#include <windows.h>

#include <string>

struct IAccPropServices;

namespace menzar {

class TAccessibleNotes {
public:
    TAccessibleNotes();
    ~TAccessibleNotes();
    TAccessibleNotes(const TAccessibleNotes&) = delete;
    TAccessibleNotes& operator=(const TAccessibleNotes&) = delete;

    // The control's accessible description becomes `note`; an empty note takes it away.
    // Without the service (no COM on the thread) controls keep their own.
    void Describe(HWND control, const std::wstring& note);
    // The control's accessible name becomes `name` (for controls without a label of their own).
    void Name(HWND control, const std::wstring& name);

private:
    void Set(HWND control, GUID property, const std::wstring& text);

    IAccPropServices* services_ = nullptr;
};

} // namespace menzar
