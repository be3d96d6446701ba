#include "pe_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace dovapack {
namespace {

constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kPeHeaderOffset = 0x80;
constexpr std::uint32_t kResourceRva = kSectionAlignment;
constexpr std::uint32_t kDirectoryHeaderSize = 16;
constexpr std::uint32_t kDirectoryEntrySize = 8;
constexpr std::uint32_t kDataEntrySize = 16;
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000u;

std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void Seek(std::size_t position) { position_ = position; }
    std::size_t Position() const { return position_; }
    void U8(std::uint8_t value) {
        if (position_ >= bytes_.size()) bytes_.resize(position_ + 1);
        bytes_[position_++] = value;
    }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    void U64(std::uint64_t value) {
        U32(static_cast<std::uint32_t>(value));
        U32(static_cast<std::uint32_t>(value >> 32));
    }
    void Bytes(const std::uint8_t* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            U8(data[i]);
    }
    void Text(std::string_view text) {
        for (char c : text)
            U8(static_cast<std::uint8_t>(c));
    }
    void Zeros(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            U8(0);
    }

private:
    std::vector<std::uint8_t>& bytes_;
    std::size_t position_ = 0;
};

// The usual 16-bit stub: prints the message and exits when the file is run under DOS.
void WriteDosHeaderAndStub(ByteWriter& out) {
    out.Text("MZ");
    out.U16(0x90);  // bytes on the last page
    out.U16(3);     // pages
    out.U16(0);     // relocations
    out.U16(4);     // header size in paragraphs
    out.U16(0);     // minimum extra paragraphs
    out.U16(0xFFFF);
    out.U16(0);     // initial SS
    out.U16(0xB8);  // initial SP
    out.U16(0);     // checksum
    out.U16(0);     // initial IP
    out.U16(0);     // initial CS
    out.U16(0x40);  // relocation table offset
    out.U16(0);     // overlay
    out.Zeros(8);   // reserved
    out.U16(0);     // OEM id
    out.U16(0);     // OEM info
    out.Zeros(20);  // reserved
    out.U32(kPeHeaderOffset);
    static constexpr std::array<std::uint8_t, 14> kStubCode = {
        0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09, 0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
    out.Bytes(kStubCode.data(), kStubCode.size());
    out.Text("This program cannot be run in DOS mode.\r\r\n$");
    while (out.Position() < kPeHeaderOffset)
        out.U8(0);
}

struct Layout {
    std::vector<std::uint8_t> section;
    std::vector<std::uint32_t> dataEntryOffsets;  // inside the section, in input order
};

Layout BuildResourceSection(const std::vector<DllResource>& resources) {
    std::vector<std::size_t> order(resources.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto key = [&](std::size_t i) {
        return std::array<std::uint16_t, 3>{resources[i].type, resources[i].id,
                                            resources[i].language};
    };
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (key(order[i - 1]) == key(order[i])) {
            throw std::invalid_argument("two resources with the same type, id and language");
        }
    }

    // One node per distinct type, per distinct (type, id); languages are the leaves.
    struct IdNode {
        std::uint16_t id;
        std::vector<std::size_t> leaves;  // indexes into resources
    };
    struct TypeNode {
        std::uint16_t type;
        std::vector<IdNode> ids;
    };
    std::vector<TypeNode> types;
    for (std::size_t i : order) {
        const DllResource& r = resources[i];
        if (types.empty() || types.back().type != r.type) types.push_back({r.type, {}});
        auto& ids = types.back().ids;
        if (ids.empty() || ids.back().id != r.id) ids.push_back({r.id, {}});
        ids.back().leaves.push_back(i);
    }

    auto directorySize = [](std::size_t entries) {
        return kDirectoryHeaderSize + static_cast<std::uint32_t>(entries) * kDirectoryEntrySize;
    };
    // Offsets of every directory, then the data entries, then the data.
    std::uint32_t next = directorySize(types.size());
    std::vector<std::uint32_t> typeDirOffset;
    for (const TypeNode& t : types) {
        typeDirOffset.push_back(next);
        next += directorySize(t.ids.size());
    }
    std::vector<std::vector<std::uint32_t>> idDirOffset(types.size());
    for (std::size_t t = 0; t < types.size(); ++t) {
        for (const IdNode& n : types[t].ids) {
            idDirOffset[t].push_back(next);
            next += directorySize(n.leaves.size());
        }
    }
    Layout layout;
    layout.dataEntryOffsets.resize(resources.size());
    for (std::size_t i : order) {
        layout.dataEntryOffsets[i] = next;
        next += kDataEntrySize;
    }
    std::vector<std::uint32_t> dataOffset(resources.size());
    for (std::size_t i : order) {
        next = AlignUp(next, 8);
        dataOffset[i] = next;
        next += static_cast<std::uint32_t>(resources[i].data.size());
    }

    layout.section.assign(next, 0);
    ByteWriter out(layout.section);
    auto writeDirectoryHeader = [&](std::size_t idEntries) {
        out.U32(0);  // characteristics
        out.U32(0);  // time stamp: zero keeps the build reproducible
        out.U16(0);  // version
        out.U16(0);
        out.U16(0);  // named entries
        out.U16(static_cast<std::uint16_t>(idEntries));
    };
    out.Seek(0);
    writeDirectoryHeader(types.size());
    for (std::size_t t = 0; t < types.size(); ++t) {
        out.U32(types[t].type);
        out.U32(kSubdirectoryFlag | typeDirOffset[t]);
    }
    for (std::size_t t = 0; t < types.size(); ++t) {
        out.Seek(typeDirOffset[t]);
        writeDirectoryHeader(types[t].ids.size());
        for (std::size_t n = 0; n < types[t].ids.size(); ++n) {
            out.U32(types[t].ids[n].id);
            out.U32(kSubdirectoryFlag | idDirOffset[t][n]);
        }
        for (std::size_t n = 0; n < types[t].ids.size(); ++n) {
            const IdNode& node = types[t].ids[n];
            out.Seek(idDirOffset[t][n]);
            writeDirectoryHeader(node.leaves.size());
            for (std::size_t leaf : node.leaves) {
                out.U32(resources[leaf].language);
                out.U32(layout.dataEntryOffsets[leaf]);
            }
        }
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        out.Seek(layout.dataEntryOffsets[i]);
        out.U32(kResourceRva + dataOffset[i]);
        out.U32(static_cast<std::uint32_t>(resources[i].data.size()));
        out.U32(0);  // code page
        out.U32(0);
        out.Seek(dataOffset[i]);
        out.Bytes(resources[i].data.data(), resources[i].data.size());
    }
    return layout;
}

// The image checksum as the loader's checksum routine computes it: a 16-bit one's
// complement style sum of the file, skipping the checksum field, plus the file length.
std::uint32_t ImageChecksum(const std::vector<std::uint8_t>& bytes, std::size_t checksumOffset) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        if (i == checksumOffset || i == checksumOffset + 2) continue;
        std::uint32_t word = bytes[i];
        if (i + 1 < bytes.size()) word |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum + bytes.size());
}

}  // namespace

DllImage WriteResourceDll(const std::vector<DllResource>& resources, const DllOptions& options) {
    Layout layout = BuildResourceSection(resources);
    const auto sectionSize = static_cast<std::uint32_t>(layout.section.size());
    const std::uint32_t rawSize = AlignUp(sectionSize, kFileAlignment);
    const std::uint32_t headersSize = kFileAlignment;
    const std::uint32_t imageSize =
        AlignUp(kResourceRva + std::max<std::uint32_t>(sectionSize, 1), kSectionAlignment);
    const std::uint16_t optionalHeaderSize = options.pe32Plus ? 240 : 224;

    DllImage image;
    image.bytes.assign(headersSize + rawSize, 0);
    ByteWriter out(image.bytes);
    WriteDosHeaderAndStub(out);

    out.Text(std::string_view("PE\0\0", 4));
    // COFF header.
    out.U16(options.pe32Plus ? 0x8664 : 0x014C);
    out.U16(1);  // sections
    out.U32(0);  // time stamp
    out.U32(0);  // symbol table
    out.U32(0);  // symbols
    out.U16(optionalHeaderSize);
    constexpr std::uint16_t kExecutable = 0x0002, kNoLineNumbers = 0x0004, kNoLocals = 0x0008,
                            kLargeAddressAware = 0x0020, k32BitMachine = 0x0100, kDll = 0x2000;
    out.U16(kExecutable | kNoLineNumbers | kNoLocals | kDll |
            (options.pe32Plus ? kLargeAddressAware : k32BitMachine));

    // Optional header. A resource-only DLL has no code and no entry point.
    out.U16(options.pe32Plus ? 0x20B : 0x10B);
    out.U8(14);  // linker version
    out.U8(0);
    out.U32(0);             // size of code
    out.U32(rawSize);       // size of initialised data
    out.U32(0);             // size of uninitialised data
    out.U32(0);             // entry point
    out.U32(kResourceRva);  // base of code
    if (options.pe32Plus) {
        out.U64(0x180000000ull);
    } else {
        out.U32(kResourceRva);  // base of data
        out.U32(0x10000000u);   // image base
    }
    out.U32(kSectionAlignment);
    out.U32(kFileAlignment);
    out.U16(options.pe32Plus ? 6 : 4);  // operating system version
    out.U16(0);
    out.U16(0);  // image version
    out.U16(0);
    out.U16(options.pe32Plus ? 6 : 4);  // subsystem version
    out.U16(0);
    out.U32(0);  // Win32 version value
    out.U32(imageSize);
    out.U32(headersSize);
    const std::size_t checksumOffset = out.Position();
    out.U32(0);
    out.U16(2);  // subsystem: windows GUI
    constexpr std::uint16_t kNxCompatible = 0x0100, kNoSeh = 0x0400;
    out.U16(kNxCompatible | kNoSeh);
    auto sizeField = [&](std::uint64_t value) {
        if (options.pe32Plus) {
            out.U64(value);
        } else {
            out.U32(static_cast<std::uint32_t>(value));
        }
    };
    sizeField(0x100000);  // stack reserve
    sizeField(0x1000);    // stack commit
    sizeField(0x100000);  // heap reserve
    sizeField(0x1000);    // heap commit
    out.U32(0);           // loader flags
    out.U32(16);          // data directories
    for (int d = 0; d < 16; ++d) {
        constexpr int kResourceDirectory = 2;
        out.U32(d == kResourceDirectory ? kResourceRva : 0);
        out.U32(d == kResourceDirectory ? sectionSize : 0);
    }

    // Section table.
    out.Text(std::string_view(".rsrc\0\0\0", 8));
    out.U32(sectionSize);  // virtual size
    out.U32(kResourceRva);
    out.U32(rawSize);
    out.U32(headersSize);  // pointer to raw data
    out.U32(0);            // relocations
    out.U32(0);            // line numbers
    out.U16(0);
    out.U16(0);
    constexpr std::uint32_t kInitialisedData = 0x00000040, kMemoryRead = 0x40000000;
    out.U32(kInitialisedData | kMemoryRead);

    std::copy(layout.section.begin(), layout.section.end(), image.bytes.begin() + headersSize);
    out.Seek(checksumOffset);
    out.U32(ImageChecksum(image.bytes, checksumOffset));

    image.resourceSectionOffset = headersSize;
    image.resourceSectionRva = kResourceRva;
    for (std::uint32_t offset : layout.dataEntryOffsets) {
        image.dataEntryOffsets.push_back(headersSize + offset);
    }
    return image;
}

}  // namespace dovapack
