#pragma once
// The accessible names and descriptions the window gives its controls, through the system's
// accessibility property service: screen readers read them with the control's own name and value.
// The service (and the libraries it loads) starts once the window has been drawn: until then the
// notes are kept, and Start gives them to it.

#include <windows.h>

#include <string>
#include <vector>

struct IAccPropServices;

namespace menzar {

class TAccessibleNotes {
public:
    TAccessibleNotes() = default;
    ~TAccessibleNotes();
    TAccessibleNotes(const TAccessibleNotes&) = delete;
    TAccessibleNotes& operator=(const TAccessibleNotes&) = delete;

    // The control's accessible description becomes `note`; an empty note takes it away.
    // Without the service (no COM on the thread) controls keep their own.
    void Describe(HWND control, const std::wstring& note);
    // The control's accessible name becomes `name` (for controls without a label of their own).
    void Name(HWND control, const std::wstring& name);

    // Starts the service and gives it the notes kept so far; later notes go to it at once.
    void Start();

private:
    struct TNote {
        HWND Control;
        GUID Property;
        std::wstring Text;
    };
    void Set(const TNote& note);
    void Apply(const TNote& note);

    bool started_ = false;
    IAccPropServices* services_ = nullptr;
    std::vector<TNote> kept_; // the notes given before Start, in their order
};

} // namespace menzar
