// Writes the card library fuzzer's seeds: small resource DLLs, made at build time so no
// binary file is committed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "pe_writer.h"

namespace {

using dovapack::DllOptions;
using dovapack::DllResource;

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bitmap with a 40-byte header (or a 12-byte core header), its colour table and
// pixel rows padded to four bytes.
std::vector<std::uint8_t> Dib(int width, int height, int bits, bool core = false) {
    std::vector<std::uint8_t> dib;
    const int colours = bits <= 8 ? 1 << bits : 0;
    if (core) {
        Put(dib, 12, 4);
        Put(dib, static_cast<std::uint32_t>(width), 2);
        Put(dib, static_cast<std::uint32_t>(height), 2);
        Put(dib, 1, 2);
        Put(dib, static_cast<std::uint32_t>(bits), 2);
        for (int i = 0; i < colours; ++i)
            Put(dib, static_cast<std::uint32_t>(i * 0x010101), 3);
    } else {
        Put(dib, 40, 4);
        Put(dib, static_cast<std::uint32_t>(width), 4);
        Put(dib, static_cast<std::uint32_t>(height), 4);
        Put(dib, 1, 2);
        Put(dib, static_cast<std::uint32_t>(bits), 2);
        for (int i = 0; i < 6; ++i)
            Put(dib, 0, 4);
        for (int i = 0; i < colours; ++i)
            Put(dib, static_cast<std::uint32_t>(i * 0x010101), 4);
    }
    const int row = (width * bits + 31) / 32 * 4;
    dib.resize(dib.size() + static_cast<std::size_t>(row * height), 0x5A);
    return dib;
}

void Write(const std::filesystem::path& file, const std::vector<DllResource>& resources,
           DllOptions options = {}) {
    const auto image = dovapack::WriteResourceDll(resources, options);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.bytes.data()),
              static_cast<std::streamsize>(image.bytes.size()));
}

DllResource Bitmap(std::uint16_t id, std::vector<std::uint8_t> dib) {
    return {dovapack::kRtBitmap, id, dovapack::kLangEnglishUs, std::move(dib)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_dll_seeds FOLDER\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Write(folder / "three_bitmaps.dll",
          {Bitmap(1, Dib(2, 2, 24)), Bitmap(2, Dib(3, 1, 24)), Bitmap(3, Dib(1, 3, 32))});
    Write(folder / "pe32plus.dll", {Bitmap(53, Dib(2, 2, 8)), Bitmap(58, Dib(4, 2, 4))},
          {.pe32Plus = true});
    Write(
        folder / "core_and_mono.dll",
        {Bitmap(1, Dib(8, 2, 1, true)), Bitmap(52, Dib(2, 2, 24, true)), Bitmap(65, Dib(9, 1, 1))});
    Write(folder / "two_languages.dll", {Bitmap(1, Dib(1, 1, 24)),
                                         {dovapack::kRtBitmap, 1, 0x410, Dib(2, 1, 24)},
                                         {3, 1, dovapack::kLangEnglishUs, {1, 2, 3, 4}},
                                         Bitmap(13, {})});
    return 0;
}
