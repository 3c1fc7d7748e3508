#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/animator/SpriteResolver.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "ui/character/Portrait.h"

class CharacterMoodAnimationBehaviour;

namespace CharacterView {

// One character on screen, static or animated.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;
    // The transform of the character's own object.
    virtual engine::RectTransform& GetAnchor() = 0;
    virtual void Set(const Portrait& portrait) = 0;
    virtual void Set(Mood mood) = 0;
    virtual void Set(const std::string& clothes) = 0;
};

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
    void Init(di::Optional<ISpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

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

// The static sprites by path: "Images/{Model}/Head/{Age}{Mood}" and "Images/{Model}/Body/{Clothes}".
class SpriteAtlas final : public CharacterBehaviour::ISpriteAtlas {
public:
    // Sprites: the built-in sprites, to tell a missing one; without them every path counts.
    SpriteAtlas(std::string defaultClothesName, std::vector<std::string> clothesWithBackground,
                std::shared_ptr<const engine::Sprites> sprites = nullptr);

    std::string GetBodySprite(const Portrait& portrait) const override;
    std::string GetHeadSprite(const Portrait& portrait) const override;
    bool IsBackgroundVisible(const Portrait& portrait) const override;

    static std::string HeadPath(const Portrait& portrait);
    static std::string BodyPath(const std::string& model, const std::string& clothes);

private:
    std::string Existing(std::string path) const;

    std::string m_DefaultClothesName;
    std::vector<std::string> m_ClothesWithBackground;
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

// A list of sprite resolvers relabelled together.
struct Skin {
    std::vector<engine::SpriteResolver*> m_SpriteResolvers;

    // Each resolver keeps its category. An inactive resolver's object is woken for the change
    // and put back to sleep.
    void SetLabel(const std::string& label) const;
};

// The rigged character of the art bundle: age and clothes by skin labels, mood by tweens.
class CharacterAnimatedBehaviour final : public engine::Behaviour, public ICharacterController {
public:
    static constexpr std::string_view ClothesDefaultLabel = "Entry";

    Skin m_Age;
    Skin m_Clothes;
    ::CharacterMoodAnimationBehaviour* m_Mood = nullptr;

    engine::RectTransform& GetAnchor() override { return GetRectTransform(); }
    void Set(const Portrait& portrait) override;
    void Set(Age age);
    void Set(Mood mood) override;
    void Set(const std::string& clothes) override;
};

}  // namespace CharacterView
