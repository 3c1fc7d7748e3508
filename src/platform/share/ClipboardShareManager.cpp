#include "platform/share/ClipboardShareManager.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

ClipboardShareManager::ClipboardShareManager()
    : ClipboardShareManager([](const std::string& text) {
          // The video subsystem owns the clipboard; without it there is nothing to put the text on.
          return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
      }) {}

ClipboardShareManager::ClipboardShareManager(Clipboard clipboard) : m_Clipboard(std::move(clipboard)) {}

void ClipboardShareManager::ShareText(const std::string& text, Completion completion) {
    bool shared = false;
    try {
        shared = m_Clipboard && m_Clipboard(text);
    } catch (const std::exception&) {
        shared = false;  // a failure still completes, so no caller waits for ever
    }
    if (shared) {
        engine::Log::Info("[Share] A text of " + std::to_string(text.size()) + " bytes is on the clipboard");
    } else {
        engine::Log::Warning("[Share] The clipboard did not take the text");
    }
    if (completion) {
        completion(shared);
    }
}

}  // namespace platform
