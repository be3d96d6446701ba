// Small fixtures for the card library tests: device-independent bitmaps of any shape, and
// resource DLLs built from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pe_writer.h"

namespace dovapack::testing {

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);

// The fields of a bitmap header, for building bitmaps the reader must accept or refuse.
struct DibFields {
    std::uint32_t headerSize = 40;
    std::int32_t width = 4;
    std::int32_t height = 3;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    // Colour table entries actually written; -1: as many as the header calls for.
    int tableEntries = -1;
    // Bytes to add to (or, negative, take from) the pixel data the header calls for.
    int pixelSlack = 0;
    // Pixel data of exactly this many bytes instead, whatever the header calls for.
    std::optional<long long> pixelBytes;
};

std::vector<std::uint8_t> MakeDib(const DibFields& fields);

// A bitmap resource of the given width (height 2, 24 bits): a DLL's resource 1 made with
// it tells which DLL a load came from.
DllResource Bitmap(std::uint16_t id, int width = 4);

// Writes a DLL of these resources as `file`.
DllImage WriteDll(const std::filesystem::path& file, const std::vector<DllResource>& resources);

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);
std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at);
std::uint16_t GetU16(const std::vector<std::uint8_t>& bytes, std::size_t at);

}  // namespace dovapack::testing
