#include "platform/Extended.h"

namespace menzar::ext::detail {

// Out of line so that the inline checks stay small on the hot paths.
void RaiseOverflow() {
    throw EOverflow();
}
void RaiseInvalidOp() {
    throw EInvalidOp();
}
void RaiseZeroDivide() {
    throw EZeroDivide();
}

} // namespace menzar::ext::detail
