#include "app/card_pictures.h"

#include "app/bitmap_decoding.h"

namespace dovapack {

const QPixmap& CardPictures::For(const CardPicture& picture) {
    auto it = byNumber_.find(picture.number);
    if (it != byNumber_.end()) return it->second;
    QPixmap pixmap;
    if (picture.bitmap) pixmap = QPixmap::fromImage(DecodeBitmapFile(picture.bitmap->Bytes()));
    return byNumber_.emplace(picture.number, std::move(pixmap)).first->second;
}

}  // namespace dovapack
