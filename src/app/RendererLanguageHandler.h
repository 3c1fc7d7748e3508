#pragma once

#include <string>
#include <vector>

#include "render/Renderer.h"
#include "util/localization/ILanguageHandler.h"

namespace app {

// Tells the renderer the game's language, so Chinese, Japanese and Korean texts are drawn in the
// forms their readers expect.
class RendererLanguageHandler final : public LocalizationUtils::ILanguageHandler {
public:
    // The renderer must outlive this.
    explicit RendererLanguageHandler(engine::render::Renderer& renderer) : m_Renderer(renderer) {}

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override;
    void OnChanged(const std::vector<std::string>& preferredLanguages) override;

private:
    engine::render::Renderer& m_Renderer;
};

}  // namespace app
