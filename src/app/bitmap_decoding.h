// Bitmap files as the card widgets draw them. Uncompressed 24-bit bitmaps, what card
// libraries hold, are read directly; every other kind goes to Qt's BMP reader.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>

namespace dovapack {

// The picture of a bitmap file (14-byte file header, then the bitmap); a null image when
// it does not decode.
QImage DecodeBitmapFile(std::span<const std::uint8_t> file);

}  // namespace dovapack
