#pragma once
// Telling the user that the program waits for another one: a lock on the settings is held by
// its writer for about a millisecond, so a wait long enough to notice is rare. The one who would
// show it (a wait cursor) registers here for the time of an operation; a lock taken meanwhile
// calls it once when its wait passes NoticedLockWait, and never when the lock is free at once.
// One thread's notices: a wait on another thread calls none of them.

#include <chrono>
#include <functional>

namespace menzar {

inline constexpr std::chrono::milliseconds NoticedLockWait{100};

class TLockWaitNotice {
public:
    explicit TLockWaitNotice(std::function<void()> waiting);
    ~TLockWaitNotice();
    TLockWaitNotice(const TLockWaitNotice&) = delete;
    TLockWaitNotice& operator=(const TLockWaitNotice&) = delete;

    // Whether a wait has been noticed while this notice was registered.
    bool Noticed() const { return noticed_; }

private:
    friend void NoteLockWait(std::chrono::steady_clock::duration waited);
    std::function<void()> waiting_;
    bool noticed_ = false;
    TLockWaitNotice* outer_;
};

// Called by a lock while it waits: the innermost notice of this thread hears of a wait past
// NoticedLockWait, once.
void NoteLockWait(std::chrono::steady_clock::duration waited);

} // namespace menzar
