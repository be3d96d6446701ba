#include "platform/pe_resources.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace dovapack {
namespace {

// A card library is a few megabytes at most; a far larger file is not worth reading whole.
constexpr std::uintmax_t kMaxImageSize = 256u * 1024 * 1024;

constexpr std::uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr std::uint32_t kNameIsStringFlag = 0x80000000u;
constexpr std::uint32_t kResourceDirectoryIndex = 2;

// Little-endian reads; the caller has checked the range.
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2))
                                                        << 16;
}

bool Fits(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
    return offset <= limit && size <= limit - offset;
}

}  // namespace

std::unique_ptr<PeResourceModule> PeResourceModule::Parse(std::vector<std::uint8_t> image) {
    const std::uint64_t fileSize = image.size();
    constexpr std::size_t kDosHeaderSize = 64;
    if (fileSize < kDosHeaderSize || image[0] != 'M' || image[1] != 'Z') return nullptr;

    const std::uint64_t peOffset = U32(image, 0x3C);
    constexpr std::uint64_t kCoffHeaderSize = 20;
    if (!Fits(peOffset, 4 + kCoffHeaderSize, fileSize)) return nullptr;
    if (image[peOffset] != 'P' || image[peOffset + 1] != 'E' || image[peOffset + 2] != 0 ||
        image[peOffset + 3] != 0) {
        return nullptr;
    }
    const std::uint64_t coff = peOffset + 4;
    const std::uint16_t sectionCount = U16(image, coff + 2);
    const std::uint16_t optionalSize = U16(image, coff + 16);

    const std::uint64_t optional = coff + kCoffHeaderSize;
    if (!Fits(optional, optionalSize, fileSize) || optionalSize < 2) return nullptr;
    auto module = std::unique_ptr<PeResourceModule>(new PeResourceModule);
    std::uint64_t directories = 0;  // offset of the data directories in the optional header
    switch (U16(image, optional)) {
        case 0x10B:
            directories = 96;
            break;
        case 0x20B:
            module->pe32Plus_ = true;
            directories = 112;
            break;
        default:
            return nullptr;
    }
    if (optionalSize < directories) return nullptr;
    const std::uint32_t declaredDirectories = U32(image, optional + directories - 4);
    const std::uint64_t directoryCount =
        std::min<std::uint64_t>(declaredDirectories, (optionalSize - directories) / 8);

    const std::uint64_t sectionTable = optional + optionalSize;
    constexpr std::uint64_t kSectionHeaderSize = 40;
    if (!Fits(sectionTable, sectionCount * kSectionHeaderSize, fileSize)) return nullptr;
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        const std::uint64_t header = sectionTable + i * kSectionHeaderSize;
        const std::uint32_t virtualSize = U32(image, header + 8);
        const std::uint32_t rva = U32(image, header + 12);
        const std::uint32_t rawSize = U32(image, header + 16);
        const std::uint32_t rawOffset = U32(image, header + 20);
        // A loaded section shows its virtual size (the raw size when that is zero), of which
        // the file provides the raw data; the rest would be zeros that no resource may use.
        std::uint64_t extent = virtualSize != 0 ? std::min(virtualSize, rawSize) : rawSize;
        extent = rawOffset < fileSize ? std::min<std::uint64_t>(extent, fileSize - rawOffset) : 0;
        module->sections_.push_back({rva, static_cast<std::uint32_t>(extent), rawOffset});
    }

    if (directoryCount > kResourceDirectoryIndex) {
        const std::uint32_t resourceRva =
            U32(image, optional + directories + kResourceDirectoryIndex * 8);
        for (const Section& s : module->sections_) {
            if (resourceRva != 0 && resourceRva >= s.rva && resourceRva - s.rva < s.extent) {
                module->resourceOffset_ = s.fileOffset + (resourceRva - s.rva);
                module->resourceSize_ = s.extent - (resourceRva - s.rva);
                break;
            }
        }
    }
    module->image_ = std::move(image);
    return module;
}

std::unique_ptr<PeResourceModule> PeResourceModule::Open(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxImageSize) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return nullptr;
    return Parse(std::move(bytes));
}

// The OffsetToData of an entry of the directory at `directory` (relative to the tree):
// the integer id `id`, or the first entry of all when no id is given.
std::optional<std::uint32_t> PeResourceModule::FindDirectoryEntry(
    std::uint32_t directory, std::optional<std::uint32_t> id) const {
    constexpr std::uint64_t kHeaderSize = 16, kEntrySize = 8;
    if (!Fits(directory, kHeaderSize, resourceSize_)) return std::nullopt;
    const std::size_t base = resourceOffset_ + directory;
    const std::uint32_t named = U16(image_, base + 12);
    const std::uint32_t total = named + U16(image_, base + 14);
    if (!Fits(directory + kHeaderSize, total * kEntrySize, resourceSize_)) return std::nullopt;
    if (!id) {
        if (total == 0) return std::nullopt;
        return U32(image_, base + kHeaderSize + 4);
    }
    // Named entries come first; integer ids follow them.
    for (std::uint32_t i = named; i < total; ++i) {
        const std::size_t entry = base + kHeaderSize + i * kEntrySize;
        const std::uint32_t name = U32(image_, entry);
        if ((name & kNameIsStringFlag) == 0 && name == *id) return U32(image_, entry + 4);
    }
    return std::nullopt;
}

std::optional<ResourceEntry> PeResourceModule::FindResourceEntry(std::uint32_t type,
                                                                 std::uint32_t id) const {
    // The tree has exactly three levels, so a damaged tree that loops back on itself ends
    // the walk at the third step instead of hanging it.
    const auto typeEntry = FindDirectoryEntry(0, type);
    if (!typeEntry || (*typeEntry & kSubdirectoryFlag) == 0) return std::nullopt;
    const auto idEntry = FindDirectoryEntry(*typeEntry & ~kSubdirectoryFlag, id);
    if (!idEntry || (*idEntry & kSubdirectoryFlag) == 0) return std::nullopt;
    const auto languageEntry = FindDirectoryEntry(*idEntry & ~kSubdirectoryFlag, std::nullopt);
    if (!languageEntry || (*languageEntry & kSubdirectoryFlag) != 0) return std::nullopt;
    constexpr std::uint64_t kDataEntrySize = 16;
    if (!Fits(*languageEntry, kDataEntrySize, resourceSize_)) return std::nullopt;
    const std::size_t dataEntry = resourceOffset_ + *languageEntry;
    return ResourceEntry{U32(image_, dataEntry), U32(image_, dataEntry + 4)};
}

std::optional<std::size_t> PeResourceModule::FileOffsetOf(std::uint32_t rva,
                                                          std::uint32_t size) const {
    for (const Section& s : sections_) {
        if (rva >= s.rva && Fits(rva - s.rva, size, s.extent)) {
            return static_cast<std::size_t>(s.fileOffset) + (rva - s.rva);
        }
    }
    return std::nullopt;
}

std::optional<std::span<const std::uint8_t>> PeResourceModule::LoadResourceData(
    const ResourceEntry& entry) const {
    const auto offset = FileOffsetOf(entry.dataRva, entry.size);
    if (!offset) return std::nullopt;
    return std::span<const std::uint8_t>(image_.data() + *offset, entry.size);
}

}  // namespace dovapack
