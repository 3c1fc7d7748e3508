/*
 * Shows one reel symbol as a plain picture that fades into a blurred one, and builds the sprite
 * paths for both. The symbol and the blur are independent: changing one leaves the other as it
 * was.
 */
#include "minigames/slots/reels/SlotsSymbolIconBehaviour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "values/Assert.h"

namespace SlotsView {

namespace {

// Rounds to the nearest step, so 0.5 gives 128. The input must lie in 0 to 1 to fit the byte.
std::uint8_t AlphaOf(float alpha) {
    return static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
}

}  // namespace

void SlotsSymbolIconBehaviour::SetSymbol(std::uint32_t symbol) {
    // Kept before the atlas is checked, so GetSymbol answers even without pictures.
    m_Symbol = symbol;
    if (!m_Atlas) {
        return;
    }
    if (NormalIcon) {
        NormalIcon->SetSprite(m_Atlas->GetNormalIconSprite(symbol));
    }
    if (BlurredIcon) {
        BlurredIcon->SetSprite(m_Atlas->GetBlurredIconSprite(symbol));
    }
}

void SlotsSymbolIconBehaviour::SetBlurred(float alpha) {
    // With nothing to fade to, the plain picture keeps its alpha.
    if (!BlurredIcon) {
        return;
    }
    m_BlurRate = std::clamp(alpha, 0.0f, 1.0f);
    engine::Rgba blurred = BlurredIcon->GetColour();
    blurred.A = AlphaOf(m_BlurRate);
    BlurredIcon->SetColour(blurred);
    engine::GameObject& object = BlurredIcon->GetGameObject();
    // The blurred picture's object is switched off at zero, and SetActive is called only when that
    // state changes.
    if (object.IsActiveSelf() != (m_BlurRate > 0.0f)) {
        object.SetActive(m_BlurRate > 0.0f);
    }
    if (NormalIcon) {
        engine::Rgba normal = NormalIcon->GetColour();
        // The two alphas complement each other: a blur of 0.25 gives 64 for the blurred picture
        // and 191 for the plain one.
        normal.A = AlphaOf(1.0f - m_BlurRate);
        NormalIcon->SetColour(normal);
    }
}

SlotsSymbolIconSpriteAtlas::SlotsSymbolIconSpriteAtlas(std::string resourcesPath)
    : m_ResourcesPath(std::move(resourcesPath)) {
    DebugUtils::Assert::IsTrue(!m_ResourcesPath.empty());
}

std::string SlotsSymbolIconSpriteAtlas::GetNormalIconSprite(std::uint32_t symbol) const {
    return fmt::format("{}/Symbol{}", m_ResourcesPath, symbol + 1);
}

std::string SlotsSymbolIconSpriteAtlas::GetBlurredIconSprite(std::uint32_t symbol) const {
    return fmt::format("{}/BlurredSymbol{}", m_ResourcesPath, symbol + 1);
}

}  // namespace SlotsView
