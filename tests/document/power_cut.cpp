// power_cut FOLDER: shuts down the ext4 file system holding FOLDER without flushing its
// log, as a power cut leaves it: what was not yet committed to the log is lost once the
// file system is mounted again. Used by durable_save.sh.
#include <cstdio>
#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // From the kernel's ext4 header, which is not installed for programs.
    constexpr unsigned long kExt4ShutdownRequest = _IOR('X', 125, __u32);
    __u32 flags = 0x2; // EXT4_GOING_FLAGS_NOLOGFLUSH
    if (argc != 2) {
        std::fprintf(stderr, "usage: power_cut FOLDER\n");
        return 2;
    }
    const int handle = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (handle < 0 || ioctl(handle, kExt4ShutdownRequest, &flags) != 0) {
        std::perror("power_cut");
        return 1;
    }
    close(handle);
    return 0;
}
