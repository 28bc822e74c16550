#pragma once
// A tmpfs of a few kilobytes mounted on a fresh folder, to make a device run
// full. Only root may mount; a test checks Mounted() and skips otherwise.

#include "support/TempDir.h"

#include <string>
#include <sys/mount.h>
#include <unistd.h>

class SmallTmpfs {
public:
    // Size as tmpfs takes it ("64k"); it is rounded up to whole pages.
    explicit SmallTmpfs(const std::string& size) : dir_("quorvel-tmpfs-") {
        if (!dir_.path().empty())
            mounted_ =
                mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallTmpfs() {
        if (mounted_)
            umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    // Host path of the mount point, without trailing slash.
    const std::string& path() const { return dir_.path(); }
    std::string operator/(const std::string& name) const { return dir_ / name; }

private:
    TempDir dir_;
    bool mounted_ = false;
};

// For the test's skip: root must manage the mount; others cannot.
#define QV_REQUIRE_TMPFS(fs)                                                                       \
    do {                                                                                           \
        if (!(fs).Mounted()) {                                                                     \
            if (geteuid() != 0)                                                                    \
                GTEST_SKIP() << "mounting a small tmpfs needs root";                               \
            FAIL() << "could not mount a small tmpfs as root";                                     \
        }                                                                                          \
    } while (0)
