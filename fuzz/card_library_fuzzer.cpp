// The PE resource reader and LoadCardBitmap, with the input as the card library.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/card_library.h"
#include "platform/errors.h"
#include "platform/pe_resources.h"

namespace dovapack::fuzz {
namespace {

// Bitmap numbers the pool loads, and a few it never asks for.
constexpr int kNumbers[] = {1, 2, 3, 13, 52, 53, 58, 65, 0, 66, 0xFFFF, 0x10000, -1};

void ReadResources(std::vector<std::uint8_t> image) {
    const auto module = PeResourceModule::Parse(std::move(image));
    if (!module) return;
    for (int number : kNumbers) {
        const auto entry =
            module->FindResourceEntry(kResourceTypeBitmap, static_cast<std::uint32_t>(number));
        if (!entry) continue;
        const auto data = module->LoadResourceData(*entry);
        if (!data) continue;
        if (data->size() != entry->size) Fail("resource bytes of the wrong size");
        // Touch every byte, so a span outside the image shows.
        unsigned sum = 0;
        for (std::uint8_t byte : *data)
            sum += byte;
        volatile unsigned sink = sum;
        (void)sink;
    }
}

void LoadBitmaps(std::string_view bytes) {
    const auto folder = ScratchFolder() / "library";
    static const bool made = std::filesystem::create_directories(folder);
    (void)made;
    WriteFile(folder / "cards.dll", bytes);
    CardLibrary library({folder});
    for (int number : kNumbers) {
        try {
            const Picture picture = library.LoadCardBitmap(number);
            // Copying the whole file reads every byte the picture claims, inside the image.
            const std::vector<std::uint8_t> file = picture->Bytes();
            if (file.size() != picture->Size() || file.size() < 14 + 4 || file[0] != 'B' ||
                file[1] != 'M') {
                Fail("a loaded picture is not a bitmap file");
            }
            if (picture->width <= 0 || picture->height <= 0) Fail("a picture without pixels");
        } catch (const CardLibraryError&) {
            // One of the library's messages; the next load tries again.
        }
    }
}

}  // namespace
}  // namespace dovapack::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dovapack::fuzz;
    ReadResources(std::vector<std::uint8_t>(data, data + size));
    LoadBitmaps(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
