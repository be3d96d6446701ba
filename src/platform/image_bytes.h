// The bytes of a module image, read where they are needed: a file stays open and each read
// takes only the bytes asked for, so a card library's pictures cost memory only once a
// card is drawn. A file replaced under its name keeps being read as it was opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace dovapack {

class ImageBytes {
public:
    static std::unique_ptr<ImageBytes> FromVector(std::vector<std::uint8_t> bytes);
    // The open file; null when it cannot be opened, is no regular file or is larger than
    // `maxSize`.
    static std::unique_ptr<ImageBytes> FromFile(const std::filesystem::path& file,
                                                std::uintmax_t maxSize);

    ~ImageBytes();
    ImageBytes(const ImageBytes&) = delete;
    ImageBytes& operator=(const ImageBytes&) = delete;

    std::uint64_t Size() const { return size_; }
    // Fills `out` with the bytes from `offset` on; false when they lie past the end or
    // cannot be read (a file cut short since it was opened).
    bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const;

private:
    ImageBytes() = default;

    std::vector<std::uint8_t> owned_;
    int file_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace dovapack
