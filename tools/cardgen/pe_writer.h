// A writer of resource-only PE DLLs: DOS header and stub, PE headers and one ".rsrc"
// section holding the resource tree type -> id -> language -> data. Standard C++ only, so
// the card generator and the tests of the module reader share it.
#pragma once

#include <cstdint>
#include <vector>

namespace dovapack {

inline constexpr std::uint16_t kRtBitmap = 2;
inline constexpr std::uint16_t kLangEnglishUs = 0x409;

struct DllResource {
    std::uint16_t type = kRtBitmap;
    std::uint16_t id = 0;
    std::uint16_t language = kLangEnglishUs;
    std::vector<std::uint8_t> data;
};

struct DllOptions {
    // PE32+ (x86-64) instead of PE32 (i386).
    bool pe32Plus = false;
};

// The written file and where its parts lie, so tests can damage one part on purpose.
struct DllImage {
    std::vector<std::uint8_t> bytes;
    std::uint32_t resourceSectionOffset = 0;  // file offset of ".rsrc"
    std::uint32_t resourceSectionRva = 0;
    // File offset of each resource's data entry (RVA, size, code page, reserved), in the
    // order the resources were given.
    std::vector<std::uint32_t> dataEntryOffsets;
};

// Throws std::invalid_argument when two resources share type, id and language.
DllImage WriteResourceDll(const std::vector<DllResource>& resources,
                          const DllOptions& options = {});

}  // namespace dovapack
