/*
 * Links each thread's notices into a stack through outer_, innermost first, so they must be
 * destroyed in reverse order of construction.
 */
#include "platform/LockWait.h"

#include <utility>

namespace menzar {
namespace {

thread_local TLockWaitNotice* innermost = nullptr;

} // namespace

TLockWaitNotice::TLockWaitNotice(std::function<void()> waiting)
    : waiting_(std::move(waiting)), outer_(innermost) {
    innermost = this;
}

TLockWaitNotice::~TLockWaitNotice() {
    innermost = outer_;
}

void NoteLockWait(std::chrono::steady_clock::duration waited) {
    TLockWaitNotice* notice = innermost;
    if (notice == nullptr || notice->noticed_ || waited < NoticedLockWait) return;
    // Set first, so a lock wait inside waiting_ cannot call it again.
    notice->noticed_ = true;
    notice->waiting_();
}

} // namespace menzar
