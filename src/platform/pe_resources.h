// Our stand-in for the platform's module and resource functions: a reader of the resources
// of a PE32 (or PE32+) image. Nothing in it is executed and no section is laid out as a
// loader would; every offset the file declares is checked against the file before it is
// followed, so a damaged or hostile file makes a lookup fail and never reads outside the bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/image_bytes.h"

namespace dovapack {

inline constexpr std::uint32_t kResourceTypeBitmap = 2;

// A resource as its data entry declares it; what FindResourceEntry hands to LoadResourceData.
struct ResourceEntry {
    std::uint32_t dataRva = 0;
    std::uint32_t size = 0;
};

class PeResourceModule {
public:
    // The module of an image, or null when the bytes are not a PE image (what makes the
    // platform's library loader fail: no "MZ" or "PE" signature, an unknown optional header,
    // headers or section table cut off).
    static std::unique_ptr<PeResourceModule> Parse(std::vector<std::uint8_t> image);
    static std::unique_ptr<PeResourceModule> Parse(std::unique_ptr<ImageBytes> image);
    // Opens the file and parses it; null when it cannot be read or is not a PE image. The
    // file stays open for the module's lifetime.
    static std::unique_ptr<PeResourceModule> Open(const std::filesystem::path& file);

    bool IsPe32Plus() const { return pe32Plus_; }

    // The resource of integer type `type` and integer id `id` in its first language; none
    // when the image has no such resource or its resource tree is damaged on the way.
    std::optional<ResourceEntry> FindResourceEntry(std::uint32_t type, std::uint32_t id) const;

    // Where the resource's bytes start in the image; none when they do not lie wholly inside
    // the raw data of one section.
    std::optional<std::uint64_t> LocateResourceData(const ResourceEntry& entry) const;
    // The resource's bytes; none when they cannot be located or read.
    std::optional<std::vector<std::uint8_t>> LoadResourceData(const ResourceEntry& entry) const;
    // Bytes of the image from `offset` on, as ImageBytes::Read.
    bool ReadImage(std::uint64_t offset, std::span<std::uint8_t> out) const;

    static std::uint32_t ResourceSize(const ResourceEntry& entry) { return entry.size; }

private:
    struct Section {
        std::uint32_t rva = 0;
        std::uint32_t extent = 0;  // bytes of the section that the file actually holds
        std::uint32_t fileOffset = 0;
    };

    PeResourceModule() = default;
    std::optional<std::uint32_t> TreeU32(std::uint64_t at) const;
    std::optional<std::uint32_t> FindDirectoryEntry(std::uint32_t directory,
                                                    std::optional<std::uint32_t> id) const;

    static constexpr std::uint64_t kTreePageSize = 4096;

    std::unique_ptr<ImageBytes> bytes_;
    mutable std::unordered_map<std::uint64_t, std::vector<std::uint8_t>> treePages_;
    std::vector<Section> sections_;
    bool pe32Plus_ = false;
    // The resource tree: offsets inside it are relative to its start and must stay below
    // its end (the end of the raw data of the section holding it). Empty: no resources.
    std::uint64_t resourceOffset_ = 0;
    std::uint64_t resourceSize_ = 0;
};

}  // namespace dovapack
