#pragma once
// Test support for code that touches the user's files: a fresh temporary folder with HOME and
// XDG_CONFIG_HOME pointing into it, and ways to make writes in it fail.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace menzar::test {

namespace fs = std::filesystem;

inline std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline unsigned Mode(const fs::path& file) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets (or with no value unsets) an environment variable until destroyed.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }

    const char* name_;
    std::optional<std::string> old_;
};

// A fresh folder holding the home folder <root>/home; HOME points there and XDG_CONFIG_HOME is
// unset, so the hive is <root>/home/.config/Korvane/registry.reg. Removed when destroyed.
class TempHome {
public:
    TempHome()
        : root_(MakeRoot()), home_("HOME", (root_ / "home").string()),
          config_("XDG_CONFIG_HOME", std::nullopt) {
        fs::create_directories(root_ / "home");
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    ~TempHome() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    const fs::path& Root() const { return root_; }
    fs::path Home() const { return root_ / "home"; }
    fs::path ConfigFolder() const { return Home() / ".config" / "Korvane"; }
    fs::path Hive() const { return ConfigFolder() / "registry.reg"; }

private:
    static fs::path MakeRoot() {
        std::string pattern = (fs::temp_directory_path() / "menzar-test-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }

    fs::path root_;
    ScopedEnv home_;
    ScopedEnv config_;
};

// Makes a folder read-only until destroyed. The superuser ignores permissions through
// CAP_DAC_OVERRIDE, so it is lowered from the effective set meanwhile (it stays permitted and
// comes back).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        chmod(folder_.c_str(), 0500);
        if (syscall(SYS_capget, &header_, saved_) == 0) {
            __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
            lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
        chmod(folder_.c_str(), 0700);
    }

private:
    fs::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A full disk, as far as this process is concerned: files cannot grow beyond a few bytes until
// destroyed (the write fails with EFBIG instead of raising SIGXFSZ).
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved_;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace menzar::test
