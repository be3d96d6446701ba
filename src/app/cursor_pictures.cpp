#include "app/cursor_pictures.h"

#include <array>
#include <string_view>

namespace dovapack {
namespace {

constexpr std::array<QRgb, 16> kStandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

using Glyph = std::array<std::string_view, 12>;

// Rank glyphs, 9 wide (the 10 takes all 11 columns), 12 high, two-pixel strokes so
// they read on a cursor.
constexpr std::array<Glyph, 13> kRanks = {{
    {"...###...", "..##.##..", "..##.##..", ".##...##.", ".##...##.", ".##...##.", ".#######.",
     "##.....##", "##.....##", "##.....##", "##.....##", "##.....##"},
    {"..#####..", ".##...##.", "##.....##", ".......##", "......##.", ".....##..", "....##...",
     "...##....", "..##.....", ".##......", "##.......", "#########"},
    {".#######.", "##.....##", ".......##", ".......##", "......##.", "...####..", "......##.",
     ".......##", ".......##", ".......##", "##.....##", ".#######."},
    {".....###.", "....####.", "...##.##.", "..##..##.", ".##...##.", "##....##.", "#########",
     "#########", "......##.", "......##.", "......##.", "......##."},
    {"#########", "##.......", "##.......", "##.......", "########.", ".......##", ".......##",
     ".......##", ".......##", ".......##", "##.....##", ".#######."},
    {"..######.", ".##......", "##.......", "##.......", "########.", "##.....##", "##.....##",
     "##.....##", "##.....##", "##.....##", "##.....##", ".#######."},
    {"#########", ".......##", "......##.", "......##.", ".....##..", ".....##..", "....##...",
     "....##...", "...##....", "...##....", "..##.....", "..##....."},
    {".#######.", "##.....##", "##.....##", "##.....##", ".##...##.", "..#####..", ".##...##.",
     "##.....##", "##.....##", "##.....##", "##.....##", ".#######."},
    {".#######.", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##", ".########",
     ".......##", ".......##", ".......##", "......##.", ".######.."},
    {"..##..####.", ".###.##..##", "####.##..##", "..##.##..##", "..##.##..##", "..##.##..##",
     "..##.##..##", "..##.##..##", "..##.##..##", "..##.##..##", "..##.##..##", "..##..####."},
    {"....#####", "......##.", "......##.", "......##.", "......##.", "......##.", "......##.",
     "......##.", "##....##.", "##....##.", ".##..##..", "..####..."},
    {"..#####..", ".##...##.", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
     "##.....##", "##..##.##", "##...####", ".##...##.", "..####.##"},
    {"##....##.", "##...##..", "##..##...", "##.##....", "####.....", "###......", "####.....",
     "##.##....", "##..##...", "##...##..", "##....##.", "##.....##"},
}};

using SuitGlyph = std::array<std::string_view, 13>;

// Suit glyphs, 13 x 13 inside their 15 x 15 cells: clubs, diamonds, hearts, spades.
constexpr std::array<SuitGlyph, 4> kSuits = {{
    {".....###.....", "....#####....", "....#####....", "....#####....", ".##..###..##.",
     "#####.#.#####", "#############", "#####.#.#####", ".##...#...##.", "......#......",
     ".....###.....", "....#####....", "............."},
    {"......#......", ".....###.....", "....#####....", "...#######...", "..#########..",
     ".###########.", "#############", ".###########.", "..#########..", "...#######...",
     "....#####....", ".....###.....", "......#......"},
    {"..###...###..", ".#####.#####.", "#############", "#############", "#############",
     "#############", ".###########.", "..#########..", "...#######...", "....#####....",
     ".....###.....", "......#......", "............."},
    {"......#......", ".....###.....", "....#####....", "...#######...", "..#########..",
     ".###########.", "#############", "#############", "#############", ".####.#.####.",
     "......#......", ".....###.....", "....#####...."},
}};

QImage NewPicture(int width, int height, PaletteIndex ground) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(kStandardPalette.begin(), kStandardPalette.end()));
    image.fill(static_cast<uint>(ground));
    return image;
}

template <typename Rows>
void Stamp(QImage& image, const Rows& rows, int left, int top, PaletteIndex ink) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[static_cast<std::size_t>(x)] == '#') image.setPixel(left + x, top + y, ink);
        }
    }
}

}  // namespace

QRgb PaletteColour(PaletteIndex index) {
    return kStandardPalette[static_cast<std::size_t>(index)];
}

QImage DrawNumbers() {
    QImage numbers = NewPicture(13 * kRankGlyphWidth, 2 * kRankGlyphHeight, kYellow);
    for (int rank = 0; rank < 13; ++rank) {
        const Glyph& glyph = kRanks[static_cast<std::size_t>(rank)];
        const int width = static_cast<int>(glyph[0].size());
        const int left = rank * kRankGlyphWidth + (kRankGlyphWidth - width + 1) / 2;
        Stamp(numbers, glyph, left, 1, kBlack);
        Stamp(numbers, glyph, left, kRankGlyphHeight + 1, kRed);
    }
    return numbers;
}

QImage DrawSuits() {
    QImage suits = NewPicture(4 * kSuitGlyphSize, kSuitGlyphSize, kYellow);
    constexpr std::array<PaletteIndex, 4> kInks = {kBlack, kRed, kRed, kBlack};
    for (int suit = 0; suit < 4; ++suit) {
        Stamp(suits, kSuits[static_cast<std::size_t>(suit)], suit * kSuitGlyphSize + 1, 1,
              kInks[static_cast<std::size_t>(suit)]);
    }
    return suits;
}

QImage DrawCursorcard() {
    QImage card = NewPicture(32, 32, kBlack);
    constexpr int kLeft = 4, kRight = 26, kTop = 0, kBottom = 30;
    for (int y = kTop; y <= kBottom; ++y) {
        for (int x = kLeft; x <= kRight; ++x) {
            const int dx = std::min(x - kLeft, kRight - x);
            const int dy = std::min(y - kTop, kBottom - y);
            if (dx + dy < 2) continue;  // the rounded corners
            const bool shadow = x == kRight || y == kBottom;
            card.setPixel(x, y, shadow ? kGrey : kYellow);
        }
    }
    return card;
}

}  // namespace dovapack
