#include "platform/image_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dovapack {

std::unique_ptr<ImageBytes> ImageBytes::FromVector(std::vector<std::uint8_t> bytes) {
    auto image = std::unique_ptr<ImageBytes>(new ImageBytes);
    image->size_ = bytes.size();
    image->owned_ = std::move(bytes);
    return image;
}

std::unique_ptr<ImageBytes> ImageBytes::FromFile(const std::filesystem::path& file,
                                                 std::uintmax_t maxSize) {
#if defined(__unix__)
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        static_cast<std::uintmax_t>(status.st_size) > maxSize) {
        ::close(fd);
        return nullptr;
    }
    auto image = std::unique_ptr<ImageBytes>(new ImageBytes);
    image->file_ = fd;
    image->size_ = static_cast<std::uint64_t>(status.st_size);
    return image;
#else
    // Without positioned reads the file is read whole.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > maxSize) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return nullptr;
    return FromVector(std::move(bytes));
#endif
}

ImageBytes::~ImageBytes() {
#if defined(__unix__)
    if (file_ >= 0) ::close(file_);
#endif
}

bool ImageBytes::Read(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (offset > size_ || out.size() > size_ - offset) return false;
    if (file_ < 0) {
        std::copy_n(owned_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
        return true;
    }
#if defined(__unix__)
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got =
            ::pread(file_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
#else
    return false;
#endif
}

}  // namespace dovapack
