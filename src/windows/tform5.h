// TForm5, the info window: made at start-up with the product's details. Nothing ever
// shows it.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace dovapack {

class TForm5 : public QWidget {
public:
    explicit TForm5(QWidget* parent);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Shape1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
};

}  // namespace dovapack
