#include "platform/pe_resources.h"

#include <algorithm>

#include "platform/little_endian.h"

namespace dovapack {
namespace {

// A card library is a few megabytes at most; a far larger file is not worth reading whole.
constexpr std::uintmax_t kMaxImageSize = 256u * 1024 * 1024;

constexpr std::uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr std::uint32_t kNameIsStringFlag = 0x80000000u;
constexpr std::uint32_t kResourceDirectoryIndex = 2;

bool Fits(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
    return offset <= limit && size <= limit - offset;
}

}  // namespace

std::unique_ptr<PeResourceModule> PeResourceModule::Parse(std::vector<std::uint8_t> image) {
    return Parse(ImageBytes::FromVector(std::move(image)));
}

std::unique_ptr<PeResourceModule> PeResourceModule::Parse(std::unique_ptr<ImageBytes> bytes) {
    const std::uint64_t fileSize = bytes->Size();
    // The headers, read as far as each step needs them (the checks before each step keep
    // that within the file).
    std::vector<std::uint8_t> image;
    auto readTo = [&](std::uint64_t end) {
        if (end <= image.size()) return true;
        image.resize(static_cast<std::size_t>(end));
        return bytes->Read(0, image);
    };
    constexpr std::size_t kDosHeaderSize = 64;
    if (fileSize < kDosHeaderSize || !readTo(kDosHeaderSize) || image[0] != 'M' ||
        image[1] != 'Z') {
        return nullptr;
    }

    const std::uint64_t peOffset = ReadU32(image, 0x3C);
    constexpr std::uint64_t kCoffHeaderSize = 20;
    if (!Fits(peOffset, 4 + kCoffHeaderSize, fileSize)) return nullptr;
    if (!readTo(peOffset + 4 + kCoffHeaderSize)) return nullptr;
    if (image[peOffset] != 'P' || image[peOffset + 1] != 'E' || image[peOffset + 2] != 0 ||
        image[peOffset + 3] != 0) {
        return nullptr;
    }
    const std::uint64_t coff = peOffset + 4;
    const std::uint16_t sectionCount = ReadU16(image, coff + 2);
    const std::uint16_t optionalSize = ReadU16(image, coff + 16);

    const std::uint64_t optional = coff + kCoffHeaderSize;
    if (!Fits(optional, optionalSize, fileSize) || optionalSize < 2) return nullptr;
    if (!readTo(optional + optionalSize)) return nullptr;
    auto module = std::unique_ptr<PeResourceModule>(new PeResourceModule);
    std::uint64_t directories = 0;  // offset of the data directories in the optional header
    switch (ReadU16(image, optional)) {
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
    const std::uint32_t declaredDirectories = ReadU32(image, optional + directories - 4);
    const std::uint64_t directoryCount =
        std::min<std::uint64_t>(declaredDirectories, (optionalSize - directories) / 8);

    const std::uint64_t sectionTable = optional + optionalSize;
    constexpr std::uint64_t kSectionHeaderSize = 40;
    if (!Fits(sectionTable, sectionCount * kSectionHeaderSize, fileSize)) return nullptr;
    if (!readTo(sectionTable + sectionCount * kSectionHeaderSize)) return nullptr;
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        const std::uint64_t header = sectionTable + i * kSectionHeaderSize;
        const std::uint32_t virtualSize = ReadU32(image, header + 8);
        const std::uint32_t rva = ReadU32(image, header + 12);
        const std::uint32_t rawSize = ReadU32(image, header + 16);
        const std::uint32_t rawOffset = ReadU32(image, header + 20);
        // A loaded section shows its virtual size (the raw size when that is zero), of which
        // the file provides the raw data; the rest would be zeros that no resource may use.
        std::uint64_t extent = virtualSize != 0 ? std::min(virtualSize, rawSize) : rawSize;
        extent = rawOffset < fileSize ? std::min<std::uint64_t>(extent, fileSize - rawOffset) : 0;
        module->sections_.push_back({rva, static_cast<std::uint32_t>(extent), rawOffset});
    }

    if (directoryCount > kResourceDirectoryIndex) {
        const std::uint32_t resourceRva =
            ReadU32(image, optional + directories + kResourceDirectoryIndex * 8);
        for (const Section& s : module->sections_) {
            if (resourceRva != 0 && resourceRva >= s.rva && resourceRva - s.rva < s.extent) {
                module->resourceOffset_ = s.fileOffset + (resourceRva - s.rva);
                module->resourceSize_ = s.extent - (resourceRva - s.rva);
                break;
            }
        }
    }
    module->bytes_ = std::move(bytes);
    return module;
}

std::unique_ptr<PeResourceModule> PeResourceModule::Open(const std::filesystem::path& file) {
    auto bytes = ImageBytes::FromFile(file, kMaxImageSize);
    if (!bytes) return nullptr;
    return Parse(std::move(bytes));
}

// The OffsetToData of an entry of the directory at `directory` (relative to the tree):
// the integer id `id`, or the first entry of all when no id is given.
std::optional<std::uint32_t> PeResourceModule::FindDirectoryEntry(
    std::uint32_t directory, std::optional<std::uint32_t> id) const {
    constexpr std::uint64_t kHeaderSize = 16, kEntrySize = 8;
    if (!Fits(directory, kHeaderSize, resourceSize_)) return std::nullopt;
    const std::uint64_t base = resourceOffset_ + directory;
    const auto counts = TreeU32(base + 12);
    if (!counts) return std::nullopt;
    const std::uint32_t named = *counts & 0xFFFF;
    const std::uint32_t total = named + (*counts >> 16);
    if (!Fits(directory + kHeaderSize, total * kEntrySize, resourceSize_)) return std::nullopt;
    if (!id) {
        if (total == 0) return std::nullopt;
        return TreeU32(base + kHeaderSize + 4);
    }
    // Named entries come first; integer ids follow them.
    for (std::uint32_t i = named; i < total; ++i) {
        const std::uint64_t entry = base + kHeaderSize + i * kEntrySize;
        const auto name = TreeU32(entry);
        if (!name) return std::nullopt;
        if ((*name & kNameIsStringFlag) == 0 && *name == *id) return TreeU32(entry + 4);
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
    const std::uint64_t dataEntry = resourceOffset_ + *languageEntry;
    const auto dataRva = TreeU32(dataEntry);
    const auto size = TreeU32(dataEntry + 4);
    if (!dataRva || !size) return std::nullopt;
    return ResourceEntry{*dataRva, *size};
}

// The tree is read a page at a time and kept: its lookups come back to the same few pages.
std::optional<std::uint32_t> PeResourceModule::TreeU32(std::uint64_t at) const {
    std::uint8_t bytes[4];
    for (std::uint64_t i = 0; i < 4; ++i) {
        const std::uint64_t page = (at + i) / kTreePageSize;
        auto it = treePages_.find(page);
        if (it == treePages_.end()) {
            const std::uint64_t start = page * kTreePageSize;
            std::vector<std::uint8_t> bytesOfPage(static_cast<std::size_t>(
                std::min<std::uint64_t>(kTreePageSize, bytes_->Size() - start)));
            if (!bytes_->Read(start, bytesOfPage)) return std::nullopt;
            it = treePages_.emplace(page, std::move(bytesOfPage)).first;
        }
        const std::uint64_t within = (at + i) % kTreePageSize;
        if (within >= it->second.size()) return std::nullopt;
        bytes[i] = it->second[static_cast<std::size_t>(within)];
    }
    return ReadU32(bytes, 0);
}

std::optional<std::uint64_t> PeResourceModule::LocateResourceData(
    const ResourceEntry& entry) const {
    for (const Section& s : sections_) {
        if (entry.dataRva >= s.rva && Fits(entry.dataRva - s.rva, entry.size, s.extent)) {
            return static_cast<std::uint64_t>(s.fileOffset) + (entry.dataRva - s.rva);
        }
    }
    return std::nullopt;
}

bool PeResourceModule::ReadImage(std::uint64_t offset, std::span<std::uint8_t> out) const {
    return bytes_->Read(offset, out);
}

std::optional<std::vector<std::uint8_t>> PeResourceModule::LoadResourceData(
    const ResourceEntry& entry) const {
    const auto offset = LocateResourceData(entry);
    if (!offset) return std::nullopt;
    std::vector<std::uint8_t> data(entry.size);
    if (!ReadImage(*offset, data)) return std::nullopt;
    return data;
}

}  // namespace dovapack
