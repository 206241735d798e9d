#include "platform/ReentrantRWLock.h"

#include "platform/Exception.h"

#include <bit>
#include <chrono>

namespace menzar {

// Why readers and writers never share the lock: a reader stores its mark and then loads writer_;
// a writer stores writer_ and then loads every mark; all four are sequentially consistent, so at
// least one of the two sees the other and stays out. A reader's release store and a writer's
// loads of the marks (and writer_'s release store and a reader's load of it) carry the
// happens-before edges for the guarded data. Sleepers test their condition under mutex_, and
// the changes that readers wait for are made under mutex_, so no wake-up is lost; writers also
// look again every kReaderPoll, since a reader's leaving is announced without a fence.

namespace {

constexpr auto kReaderPoll = std::chrono::milliseconds(1);

// Bit i set: reader slot i belongs to a running thread.
constinit std::atomic<std::uint64_t> usedThreadIndices{0};

} // namespace

struct ReentrantRWLock::ThreadIndexOwner {
    unsigned index = kReaderSlots;
    ~ThreadIndexOwner() {
        if (index < kReaderSlots)
            usedThreadIndices.fetch_and(~(std::uint64_t{1} << index), std::memory_order_relaxed);
        threadIndex_ = kReaderSlots; // whatever the thread still reads, it counts as shared
    }
};

unsigned ReentrantRWLock::AssignThreadIndex() {
    static_assert(kReaderSlots == 64, "one bit of usedThreadIndices per slot");
    std::uint64_t used = usedThreadIndices.load(std::memory_order_relaxed);
    unsigned index = kReaderSlots;
    while (used != ~std::uint64_t{0}) {
        const auto free = static_cast<unsigned>(std::countr_one(used));
        if (usedThreadIndices.compare_exchange_weak(used, used | (std::uint64_t{1} << free),
                                                    std::memory_order_relaxed)) {
            index = free;
            static thread_local ThreadIndexOwner owner;
            owner.index = index;
            break;
        }
    }
    threadIndex_ = index;
    return index;
}

ReentrantRWLock::Mode ReentrantRWLock::HeldMode() const noexcept {
    Mode held = Mode::None;
    for (const Hold* hold = holds_; hold != nullptr && held != Mode::Write; hold = hold->next)
        if (hold->lock == this) held = hold->mode;
    return held;
}

void ReentrantRWLock::AcquireHeld(Hold& hold, Mode mode) {
    const Mode held = HeldMode();
    if (held == Mode::None) {
        if (mode == Mode::Read)
            LockShared();
        else
            LockExclusive();
    } else if (held == Mode::Read && mode == Mode::Write) {
        throw Exception("A thread holding the read lock cannot take the write lock");
    }
    hold = {this, mode, holds_};
    holds_ = &hold;
}

void ReentrantRWLock::ReleaseHeld(Hold& hold) noexcept {
    Hold** link = &holds_;
    while (*link != &hold)
        link = &(*link)->next;
    *link = hold.next;

    // The lock stays write-held while the thread keeps a write hold, and read holds never come
    // before the first write hold, so only the last hold of a mode changes the lock.
    const Mode left = HeldMode();
    if (left == Mode::None) {
        if (hold.mode == Mode::Read)
            ExitRead();
        else
            UnlockExclusive();
    } else if (left == Mode::Read && hold.mode == Mode::Write) {
        EnterRead(); // no other thread reads or writes now
        UnlockExclusive();
    }
}

bool ReentrantRWLock::ReadersPresent() const noexcept {
    for (const ReaderSlot& slot : slots_)
        if (slot.reading.load(std::memory_order_seq_cst) != 0) return true;
    return sharedReaders_.load(std::memory_order_seq_cst) != 0;
}

void ReentrantRWLock::WakeWriter() noexcept {
    std::lock_guard lock(mutex_);
    readerLeft_.notify_all();
}

void ReentrantRWLock::LockShared() {
    if (TryEnterRead()) return;
    std::unique_lock lock(mutex_);
    readersMayEnter_.wait(lock, [this] {
        EnterRead();
        if (!writer_.load(std::memory_order_seq_cst)) return true;
        ClearRead();
        readerLeft_.notify_all();
        return false;
    });
}

void ReentrantRWLock::LockExclusive() {
    writerMutex_.lock();
    writer_.store(true, std::memory_order_seq_cst);
    std::unique_lock lock(mutex_);
    while (ReadersPresent())
        readerLeft_.wait_for(lock, kReaderPoll);
}

void ReentrantRWLock::UnlockExclusive() noexcept {
    {
        std::lock_guard lock(mutex_);
        writer_.store(false, std::memory_order_release);
        readersMayEnter_.notify_all();
    }
    writerMutex_.unlock();
}

} // namespace menzar
