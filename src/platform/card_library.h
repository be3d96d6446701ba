// The card library: the module "CARDS.DLL" with bitmap resources 1..52 (faces, clubs,
// diamonds, hearts, spades, each Ace to King) and 53..65 (thirteen backs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace dovapack {

class PeResourceModule;

// A bitmap as the card control holds it: the bitmap file in memory (14-byte file
// header, then the device-independent bitmap of the resource) and what its header says.
struct BitmapFile {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// A card's picture; copying a picture from one card to another shares it.
using Picture = std::shared_ptr<const BitmapFile>;

class CardLibrary {
public:
    // The module search looks in these directories, in order, matching the file name
    // without regard to case.
    explicit CardLibrary(std::vector<std::filesystem::path> searchDirectories);
    ~CardLibrary();
    CardLibrary(const CardLibrary&) = delete;
    CardLibrary& operator=(const CardLibrary&) = delete;

    // The player's search path: the executable's directory, the installed data
    // directory, then the current working directory.
    static std::vector<std::filesystem::path> DefaultSearchDirectories();

    // Loads bitmap resource `number` and frames it as a bitmap file. Throws
    // CardLibraryError with the library's messages. Opens the module at the first
    // call that finds it; once open it stays open.
    Picture LoadCardBitmap(int number);

    // How many times LoadCardBitmap was called, failed calls included.
    int LoadCount() const { return loadCount_; }

private:
    PeResourceModule* OpenModule();

    std::vector<std::filesystem::path> searchDirectories_;
    std::unique_ptr<PeResourceModule> module_;
    std::unordered_map<int, Picture> pictures_;
    int loadCount_ = 0;
};

}  // namespace dovapack
