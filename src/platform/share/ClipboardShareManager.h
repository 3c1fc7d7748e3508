#pragma once

#include <functional>
#include <string>

#include "platform/share/IShareManager.h"

namespace platform {

// The desktop's share: the text goes to the clipboard, and the completion hears whether it got
// there. The log says that something was shared, never what.
class ClipboardShareManager final : public IShareManager {
public:
    // Puts the text on the clipboard; false when the desktop refused it.
    using Clipboard = std::function<bool(const std::string& text)>;

    // SDL's clipboard.
    ClipboardShareManager();
    explicit ClipboardShareManager(Clipboard clipboard);

    void ShareText(const std::string& text, Completion completion) override;

private:
    Clipboard m_Clipboard;
};

}  // namespace platform
