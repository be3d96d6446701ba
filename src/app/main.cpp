#include <QApplication>
#include <filesystem>
#include <system_error>

#include "app/front_end.h"
#include "platform/card_library.h"
#include "windows/font_warm_up.h"

int main(int argc, char* argv[]) {
    dovapack::StartFontWarmUp();
    QApplication application(argc, argv);
    // The application title, "Tarvel DOVApack", is what message boxes carry (product.h);
    // as a display name Qt would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("dovapack"));
    std::error_code error;
    std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    return dovapack::RunPlayer(application, dovapack::CardLibrary::DefaultSearchDirectories(),
                               workingDirectory);
}
