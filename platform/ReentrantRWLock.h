#pragma once
// A re-entrant multi-reader, single-writer lock. Any number of threads may read at once; a writer
// has the lock alone. Re-entrancy is per thread: a thread that holds the write lock may take the
// read or the write lock again without blocking, and a thread that holds the read lock may take
// the read lock again, even while a writer waits. A writer that wants the lock keeps new readers
// out, so writers are not starved. A thread that holds only the read lock and asks for the write
// lock would wait for itself forever; that request is refused with an Exception instead.
//
// The lock is held through the guards only. Each guard must be released on the thread that took
// it; guards of one thread may be released in any order (releasing the write guard while a read
// guard of the same thread remains turns the write lock into a read lock).
//
// Reading is the fast path: a thread that holds nothing enters by marking its own reader slot and
// checking that no writer wants the lock, and leaves by clearing the slot again: one fenced store
// and one plain store, no shared counter. A writer announces itself and waits until every slot is
// clear. Each of the first 64 running threads that use these locks owns a slot in every lock;
// further threads count in one shared counter instead.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace menzar {

class ReentrantRWLock {
public:
    ReentrantRWLock() = default;
    ReentrantRWLock(const ReentrantRWLock&) = delete;
    ReentrantRWLock& operator=(const ReentrantRWLock&) = delete;

    class ReadGuard;
    class WriteGuard;

private:
    enum class Mode : std::uint8_t { None, Read, Write };

    // One taken guard, linked into its thread's list of holds (innermost first). The list is the
    // thread's ownership record: re-entering a lock changes no shared state.
    struct Hold {
        const ReentrantRWLock* lock;
        Mode mode;
        Hold* next;
    };

    static constexpr unsigned kReaderSlots = 64;
    static constexpr unsigned kNoThreadIndex = ~0u;

    static inline thread_local constinit Hold* holds_ = nullptr;
    // The running thread's reader slot, the same in every lock; kReaderSlots: it has none.
    static inline thread_local constinit unsigned threadIndex_ = kNoThreadIndex;
    static unsigned AssignThreadIndex();
    struct ThreadIndexOwner; // gives the slot back when its thread ends

    // Inline: reading when the thread holds nothing, and re-entering or leaving the lock that
    // the thread took last.
    void Acquire(Hold& hold, Mode mode) {
        if (mode == Mode::Read && (holds_ == nullptr ? TryEnterRead() : holds_->lock == this))
            [[likely]] {
            hold = {this, mode, holds_};
            holds_ = &hold;
            return;
        }
        AcquireHeld(hold, mode);
    }

    void Release(Hold& hold) noexcept {
        if (holds_ == &hold && hold.mode == Mode::Read) [[likely]] {
            if (hold.next == nullptr) {
                holds_ = nullptr;
                ExitRead();
                return;
            }
            if (hold.next->lock == this) { // still held through the hold below
                holds_ = hold.next;
                return;
            }
        }
        ReleaseHeld(hold);
    }

    // The general cases: re-entry, writing, waiting, releasing out of order.
    void AcquireHeld(Hold& hold, Mode mode);
    void ReleaseHeld(Hold& hold) noexcept;
    Mode HeldMode() const noexcept;

    std::atomic<std::uint32_t>* OwnSlot() noexcept {
        unsigned index = threadIndex_;
        if (index == kNoThreadIndex) [[unlikely]]
            index = AssignThreadIndex();
        return index < kReaderSlots ? &slots_[index].reading : nullptr;
    }

    // Marks this thread as a reader; true when no writer wants the lock, else it unmarks again.
    bool TryEnterRead() noexcept {
        if (writer_.load(std::memory_order_relaxed)) return false;
        EnterRead();
        if (!writer_.load(std::memory_order_seq_cst)) [[likely]]
            return true;
        ExitRead();
        return false;
    }

    void EnterRead() noexcept {
        if (std::atomic<std::uint32_t>* slot = OwnSlot()) [[likely]]
            slot->store(1, std::memory_order_seq_cst);
        else
            sharedReaders_.fetch_add(1, std::memory_order_seq_cst);
    }

    void ClearRead() noexcept {
        if (std::atomic<std::uint32_t>* slot = OwnSlot()) [[likely]]
            slot->store(0, std::memory_order_release);
        else
            sharedReaders_.fetch_sub(1, std::memory_order_release);
    }

    // A writer that wants the lock waits for the readers to leave; this store needs no fence,
    // because the writer also looks again at short intervals.
    void ExitRead() noexcept {
        ClearRead();
        if (writer_.load(std::memory_order_relaxed)) [[unlikely]]
            WakeWriter();
    }

    void WakeWriter() noexcept;
    bool ReadersPresent() const noexcept;
    void LockShared();
    void LockExclusive();
    void UnlockExclusive() noexcept;

    struct alignas(64) ReaderSlot {
        std::atomic<std::uint32_t> reading{0};
    };
    ReaderSlot slots_[kReaderSlots];
    alignas(64) std::atomic<std::uint32_t> sharedReaders_{0};
    // Set from the moment a writer wants the lock until it lets go; new readers stay out.
    alignas(64) std::atomic<bool> writer_{false};
    std::mutex writerMutex_; // held by the writer for the length of its hold
    std::mutex mutex_;       // for the two wake-ups
    std::condition_variable readersMayEnter_;
    std::condition_variable readerLeft_;
};

class ReentrantRWLock::ReadGuard {
public:
    explicit ReadGuard(ReentrantRWLock& lock) : lock_(lock) { lock_.Acquire(hold_, Mode::Read); }
    ~ReadGuard() { lock_.Release(hold_); }
    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;

private:
    ReentrantRWLock& lock_;
    Hold hold_;
};

class ReentrantRWLock::WriteGuard {
public:
    explicit WriteGuard(ReentrantRWLock& lock) : lock_(lock) { lock_.Acquire(hold_, Mode::Write); }
    ~WriteGuard() { lock_.Release(hold_); }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

private:
    ReentrantRWLock& lock_;
    Hold hold_;
};

} // namespace menzar
