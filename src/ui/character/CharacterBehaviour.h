/*
 * Declares a character drawn from separate head, body and background parts, together with the
 * atlas interface that picks what they show. Each Set updates the stored portrait and redraws at
 * once, while Start draws the stored portrait even if no Set came first. Without an atlas nothing
 * is drawn, but the portrait is still kept.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "ui/character/ICharacterController.h"
#include "ui/character/portrait/Portrait.h"

namespace CharacterView {

// The static picture: a head, a body and a background shown for some clothes.
class CharacterBehaviour final : public engine::Behaviour,
                                 public ICharacterController,
                                 public ProjectUtils::Injectable<CharacterBehaviour> {
public:
    // Empty sprite names mean none.
    class ISpriteAtlas {
    public:
        virtual ~ISpriteAtlas() = default;
        virtual std::string GetBodySprite(const Portrait& portrait) const = 0;
        virtual std::string GetHeadSprite(const Portrait& portrait) const = 0;
        virtual bool IsBackgroundVisible(const Portrait& portrait) const = 0;
    };

    using Inject = di::Deps<di::Optional<ISpriteAtlas>>;
    // Only stores the atlas: a portrait set before this point is drawn by the next Set or by
    // Start.
    void Init(di::Optional<ISpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    // Not deleted by this class; a null part is skipped while the others are still drawn.
    engine::widgets::Image* m_Head = nullptr;
    engine::widgets::Image* m_Body = nullptr;
    engine::GameObject* m_Background = nullptr;
    Portrait m_Portrait;

    engine::RectTransform& GetAnchor() override { return GetRectTransform(); }
    void Set(const Portrait& portrait) override;
    void Set(Mood mood) override;
    void Set(const std::string& clothes) override;

protected:
    void Start() override { Redraw(); }

private:
    void Redraw();
    static void Show(engine::widgets::Image* image, const std::string& sprite);

    std::shared_ptr<ISpriteAtlas> m_Atlas;
};

}  // namespace CharacterView
