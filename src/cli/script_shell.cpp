#include "cli/script_shell.h"

#include "cards/card_pool.h"
#include "cards/card_text.h"

namespace dovapack::cli {

void ScriptShell::ShowMessage(const std::string& text) {
    out_ << "message: " << text << '\n';
}

bool ScriptShell::RunChooser(ChooserModel&) {
    return chooserAnswer_;
}

void ScriptShell::ShowWinDialog(const WinDialog& dialog) {
    out_ << "win: " << dialog.label1 << " | " << dialog.label2 << " | " << dialog.buttonCaption
         << '\n';
}

void ScriptShell::SetCardCursor(const TCards* card) {
    if (card == nullptr || pool_ == nullptr) {
        cursor_ = "default";
    } else {
        cursor_ = "card " + CardText(*pool_, *card);
    }
}

}  // namespace dovapack::cli
