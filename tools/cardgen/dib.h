// Card pictures as the library stores them: device-independent bitmaps.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace dovapack::cardgen {

// A BITMAPINFOHEADER, then 24-bit pixels, bottom row first, rows padded to four bytes:
// the form every bitmap reader knows, and no palette to lose the antialiased edges to.
std::vector<std::uint8_t> ToDib(const QImage& image);

}  // namespace dovapack::cardgen
