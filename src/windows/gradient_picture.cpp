#include "windows/gradient_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <utility>

namespace dovapack {

GradientPicture::GradientPicture(Direction direction, QGradientStops stops, QWidget* parent)
    : QWidget(parent), direction_(direction), stops_(std::move(stops)) {}

void GradientPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = rect();
    QLinearGradient gradient(
        area.topLeft(), direction_ == Direction::kHorizontal ? area.topRight() : area.bottomLeft());
    gradient.setStops(stops_);
    painter.fillRect(area, gradient);
}

}  // namespace dovapack
