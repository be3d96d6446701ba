// Text from the engine is bytes as the game files hold them.
#pragma once

#include <QString>
#include <string>

namespace dovapack {

// UTF-8 when the bytes are valid UTF-8, else the Windows Western code page that older
// game files were written in.
QString ToQString(const std::string& text);

// The memo and label texts of game files break lines with CR LF.
QString WithLineBreaks(const QString& text);

}  // namespace dovapack
