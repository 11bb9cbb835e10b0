// The POSIX file calls the tools share, with EINTR and short counts handled once.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <string_view>

namespace tools {

// Owns a POSIX descriptor; closing it is part of the write and is checked by Close().
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int Get() const noexcept { return descriptor_; }
    bool Close() noexcept {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// Writes all of `content`; false, with errno set, when it cannot.
bool WriteAll(int descriptor, std::string_view content);

// Fills `buffer` from the descriptor as far as it goes; the count read, or -1 with errno set.
ssize_t ReadFully(int descriptor, char* buffer, std::size_t size);

}  // namespace tools
