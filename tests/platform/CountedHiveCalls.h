/*
 * Swaps the call table behind HiveCalls() for two counting wrappers that still do the real rename
 * and fsync, then puts the saved table back on destruction. The counters are static because the
 * static wrappers have no object to count in.
 */
#pragma once
// Counts the renames and flushes the settings file's changes make while it lives.

#include "platform/linux/RegistryHive.h"

#include <cstdio>

#include <unistd.h>

namespace menzar::test {

class CountedHiveCalls {
public:
    CountedHiveCalls() : saved_(HiveCalls()) {
        renames = fsyncs = 0;
        HiveCalls() = {&Rename, &Fsync};
    }
    CountedHiveCalls(const CountedHiveCalls&) = delete;
    CountedHiveCalls& operator=(const CountedHiveCalls&) = delete;
    ~CountedHiveCalls() { HiveCalls() = saved_; }

    static inline int renames = 0;
    static inline int fsyncs = 0;

private:
    static int Rename(const char* from, const char* to) {
        ++renames;
        return std::rename(from, to);
    }
    static int Fsync(int fd) {
        ++fsyncs;
        return ::fsync(fd);
    }
    THiveCalls saved_;
};

} // namespace menzar::test
