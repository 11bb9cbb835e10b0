/*
 * Loops over write() and read() until the whole request is served, retrying calls a signal
 * interrupted (EINTR), so a caller sees one complete result or a failure with errno set.
 */
#include "posix_file.h"

#include <unistd.h>

#include <cerrno>

namespace tools {

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes makes no progress, so it ends the loop as a failure rather than
        // spinning forever.
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

ssize_t ReadFully(int descriptor, char* buffer, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = ::read(descriptor, buffer + filled, size - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return -1;
        // End of file: the count read so far, possibly short of size, is the result.
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(filled);
}

}  // namespace tools
