#include "test_files.h"

#include <fstream>
#include <stdexcept>

namespace dovapack::testing {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(GetU16(bytes, at)) |
           static_cast<std::uint32_t>(GetU16(bytes, at + 2)) << 16;
}

std::uint16_t GetU16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

std::vector<std::uint8_t> MakeDib(const DibFields& fields) {
    std::vector<std::uint8_t> dib;
    Put32(dib, fields.headerSize);
    const bool core = fields.headerSize == 12;
    if (core) {
        Put16(dib, static_cast<std::uint16_t>(fields.width));
        Put16(dib, static_cast<std::uint16_t>(fields.height));
        Put16(dib, fields.planes);
        Put16(dib, fields.bitsPerPixel);
    } else {
        Put32(dib, static_cast<std::uint32_t>(fields.width));
        Put32(dib, static_cast<std::uint32_t>(fields.height));
        Put16(dib, fields.planes);
        Put16(dib, fields.bitsPerPixel);
        Put32(dib, fields.compression);
        Put32(dib, 0);  // image size
        Put32(dib, 2835);
        Put32(dib, 2835);
        Put32(dib, fields.coloursUsed);
        Put32(dib, 0);
        // Later headers carry masks and colour space data; zeros will do.
        while (dib.size() < fields.headerSize)
            dib.push_back(0);
    }
    if (fields.compression == 3 && fields.headerSize == 40) {
        Put32(dib, 0xF800);
        Put32(dib, 0x07E0);
        Put32(dib, 0x001F);
    }
    int entries = fields.tableEntries;
    if (entries < 0) {
        entries = static_cast<int>(fields.coloursUsed);
        if (entries == 0 && fields.bitsPerPixel <= 8) entries = 1 << fields.bitsPerPixel;
    }
    const int entrySize = core ? 3 : 4;
    for (int i = 0; i < entries * entrySize; ++i)
        dib.push_back(static_cast<std::uint8_t>(i));
    const long long rowBytes =
        (static_cast<long long>(fields.width) * fields.bitsPerPixel + 31) / 32 * 4;
    const long long rows =
        fields.height < 0 ? -static_cast<long long>(fields.height) : fields.height;
    const long long pixels =
        fields.pixelBytes ? *fields.pixelBytes : rowBytes * rows + fields.pixelSlack;
    for (long long i = 0; i < pixels; ++i)
        dib.push_back(static_cast<std::uint8_t>(0x40 + i % 64));
    return dib;
}

DllResource Bitmap(std::uint16_t id, int width) {
    DibFields fields;
    fields.width = width;
    fields.height = 2;
    return {kRtBitmap, id, kLangEnglishUs, MakeDib(fields)};
}

DllImage WriteDll(const fs::path& file, const std::vector<DllResource>& resources) {
    DllImage image = WriteResourceDll(resources);
    WriteBytes(file, image.bytes);
    return image;
}

}  // namespace dovapack::testing
