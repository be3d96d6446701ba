#include "dib.h"

namespace dovapack::cardgen {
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

std::vector<std::uint8_t> ToDib(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

    std::vector<std::uint8_t> dib;
    dib.reserve(40 + rowBytes * height);
    Put32(dib, 40);
    Put32(dib, width);
    Put32(dib, height);  // positive: bottom-up
    Put16(dib, 1);       // planes
    Put16(dib, 24);
    Put32(dib, 0);  // uncompressed
    Put32(dib, rowBytes * height);
    Put32(dib, kPixelsPerMetre);
    Put32(dib, kPixelsPerMetre);
    Put32(dib, 0);  // colours used
    Put32(dib, 0);  // important colours
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* row = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            dib.push_back(row[3 * x + 2]);  // blue, green, red
            dib.push_back(row[3 * x + 1]);
            dib.push_back(row[3 * x]);
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad)
            dib.push_back(0);
    }
    return dib;
}

}  // namespace dovapack::cardgen
