#include "app/card_pictures.h"

#include <QImage>

namespace dovapack {

const QPixmap& CardPictures::For(const CardPicture& picture) {
    auto it = byNumber_.find(picture.number);
    if (it != byNumber_.end()) return it->second;
    QPixmap pixmap;
    if (picture.bitmap) {
        const auto& bytes = picture.bitmap->bytes;
        pixmap = QPixmap::fromImage(QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                     static_cast<int>(bytes.size()), "BMP"));
    }
    return byNumber_.emplace(picture.number, std::move(pixmap)).first->second;
}

}  // namespace dovapack
