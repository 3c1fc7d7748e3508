/*
 * Hands the first preferred language to the renderer, on load and on change alike; an empty list
 * leaves the renderer's language as it was.
 */
#include "app/RendererLanguageHandler.h"

namespace app {

void RendererLanguageHandler::OnLoaded(const std::vector<std::string>& preferredLanguages) {
    if (!preferredLanguages.empty()) {
        m_Renderer.SetTextLanguage(preferredLanguages.front());
    }
}

void RendererLanguageHandler::OnChanged(const std::vector<std::string>& preferredLanguages) {
    OnLoaded(preferredLanguages);
}

}  // namespace app
