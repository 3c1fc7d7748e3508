#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"

namespace SlotsView {

// One symbol on a reel: its picture, and the blurred picture over it that shows while the reel runs
// fast.
class SlotsSymbolIconBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<SlotsSymbolIconBehaviour> {
public:
    class ISpriteAtlas {
    public:
        virtual ~ISpriteAtlas() = default;
        virtual std::string GetNormalIconSprite(std::uint32_t symbol) const = 0;
        virtual std::string GetBlurredIconSprite(std::uint32_t symbol) const = 0;
    };

    using Inject = di::Deps<di::Optional<ISpriteAtlas>>;
    void Init(di::Optional<ISpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    // Set with the template; either may be absent.
    engine::widgets::Image* NormalIcon = nullptr;
    engine::widgets::Image* BlurredIcon = nullptr;

    void SetSymbol(std::uint32_t symbol);
    std::uint32_t GetSymbol() const { return m_Symbol; }
    // 0 shows the plain picture alone, 1 the blurred one alone.
    void SetBlurred(float alpha);
    float GetBlurRate() const { return BlurredIcon ? m_BlurRate : 0.0f; }

protected:
    void Awake() override { SetBlurred(0.0f); }

private:
    std::shared_ptr<const ISpriteAtlas> m_Atlas;
    std::uint32_t m_Symbol = 0;
    // Kept in full: the image's alpha has 8 bits, and a force stop fades from here.
    float m_BlurRate = 0.0f;
};

// The pictures "{path}/Symbol{n}" and "{path}/BlurredSymbol{n}", n counting from 1.
class SlotsSymbolIconSpriteAtlas final : public SlotsSymbolIconBehaviour::ISpriteAtlas {
public:
    explicit SlotsSymbolIconSpriteAtlas(std::string resourcesPath);

    std::string GetNormalIconSprite(std::uint32_t symbol) const override;
    std::string GetBlurredIconSprite(std::uint32_t symbol) const override;

private:
    std::string m_ResourcesPath;
};

}  // namespace SlotsView
