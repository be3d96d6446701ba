// A picture control that shows a colour gradient stretched over its whole area, as the
// banners and dialog backgrounds are drawn.
#pragma once

#include <QColor>
#include <QGradientStops>
#include <QWidget>

namespace dovapack {

class GradientPicture : public QWidget {
public:
    enum class Direction { kHorizontal, kVertical };

    GradientPicture(Direction direction, QGradientStops stops, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
    QGradientStops stops_;
};

}  // namespace dovapack
