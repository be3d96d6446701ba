#include "app/card_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace dovapack {

const QPixmap& CardPictures::For(const CardPicture& picture) {
    auto it = byNumber_.find(picture.number);
    if (it != byNumber_.end()) return it->second;
    QPixmap pixmap;
    if (picture.bitmap) {
        const std::vector<std::uint8_t> bytes = picture.bitmap->Bytes();
        QBuffer buffer;
        buffer.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        pixmap = QPixmap::fromImage(reader.read());
    }
    return byNumber_.emplace(picture.number, std::move(pixmap)).first->second;
}

}  // namespace dovapack
