// Loaded into nimbora-cli with LD_PRELOAD by durable_save.sh, to play a failing disk and
// a power cut in the middle of a save.
//
//   DISK_FAULTS_FAIL_SYNC=1   every fsync and fdatasync fails with EIO, as a failing disk or
//                             a full thin volume reports a write-back error;
//   DISK_FAULTS_CUT_AT=N      before the Nth file-system step (a sync, link, rename or
//   DISK_FAULTS_CUT_FOLDER=D  unlink) the file system holding D is shut down without
//                             flushing its log (what a power cut leaves on the disk), and
//                             the process ends at once with status 99.
//
// Plain C library calls only: it runs inside another program's calls.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// From the kernel's ext4 header, which is not installed for programs.
constexpr unsigned long kExt4ShutdownRequest = _IOR('X', 125, __u32);
constexpr __u32 kShutdownWithoutLogFlush = 0x2;
constexpr int kCutStatus = 99;

long g_steps = 0;

template <typename Function> Function Real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void PowerCut()
{
    const char *folder = std::getenv("DISK_FAULTS_CUT_FOLDER");
    const int handle = folder ? open(folder, O_RDONLY | O_DIRECTORY) : -1;
    __u32 flags = kShutdownWithoutLogFlush;
    if (handle < 0 || ioctl(handle, kExt4ShutdownRequest, &flags) != 0) {
        std::perror("disk_faults: the file system cannot be shut down");
        _exit(kCutStatus + 1);
    }
    _exit(kCutStatus);
}

// Counts a step and cuts the power before the one asked for.
void Step()
{
    ++g_steps;
    const char *cutAt = std::getenv("DISK_FAULTS_CUT_AT");
    if (cutAt && std::atol(cutAt) == g_steps)
        PowerCut();
}

bool SyncFails()
{
    const char *fail = std::getenv("DISK_FAULTS_FAIL_SYNC");
    return fail && fail[0] == '1';
}

} // namespace

extern "C" {

int fsync(int fd)
{
    Step();
    if (SyncFails()) {
        errno = EIO;
        return -1;
    }
    return Real<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    Step();
    if (SyncFails()) {
        errno = EIO;
        return -1;
    }
    return Real<int (*)(int)>("fdatasync")(fd);
}

int link(const char *from, const char *to)
{
    Step();
    return Real<int (*)(const char *, const char *)>("link")(from, to);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    Step();
    return Real<int (*)(int, const char *, int, const char *, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}

int rename(const char *from, const char *to)
{
    Step();
    return Real<int (*)(const char *, const char *)>("rename")(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    Step();
    return Real<int (*)(int, const char *, int, const char *)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    Step();
    return Real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(fromFolder, from, toFolder,
                                                                                          to, flags);
}

int unlink(const char *path)
{
    Step();
    return Real<int (*)(const char *)>("unlink")(path);
}

int unlinkat(int folder, const char *path, int flags)
{
    Step();
    return Real<int (*)(int, const char *, int)>("unlinkat")(folder, path, flags);
}

} // extern "C"
