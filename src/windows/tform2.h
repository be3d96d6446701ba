// TForm2, the game chooser: a fixed dialog with the sorted list of the catalogue's games.
// Made once at start-up and only hidden between showings, so its selection stays.
#pragma once

#include <QDialog>

#include "flow/shell.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace dovapack {

class GradientPicture;

class TForm2 : public QDialog {
public:
    explicit TForm2(const ChooserModel& chooser, QWidget* parent);

    // Shows the dialog modally with the model's entries and selection, and writes the
    // selection back. True when it closed with OK.
    bool Run(ChooserModel& chooser);

    GradientPicture* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* Gamelist = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill(const ChooserModel& chooser);

    std::vector<std::string> entries_;
};

}  // namespace dovapack
