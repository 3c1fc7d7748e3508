/*
 * Shows the character's icon on an image that is wired from outside. Init, m_Tag and m_Image must
 * all be in place before Start, which reads them once; later changes to the character or the tag
 * have no effect.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "ui/character/profile/CharacterIconAtlas.h"
#include "ui/character/profile/CharacterInfoProvider.h"

namespace GameView {

// A small picture of the character's model, set once at start.
class CharacterIconBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<CharacterIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<CharacterInfoProvider>, di::Optional<CharacterIconAtlas>>;
    void Init(di::Optional<CharacterInfoProvider> provider, di::Optional<CharacterIconAtlas> atlas) {
        m_CharacterInfoProvider = std::move(provider);
        m_Atlas = std::move(atlas);
    }

    // Model "M" with tag "T" gives "CharacterIcons/MT"; an empty tag gives the plain model.
    std::string m_Tag;
    // Not owned; Start does nothing while it is null.
    engine::widgets::Image* m_Image = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<CharacterInfoProvider> m_CharacterInfoProvider;
    std::shared_ptr<CharacterIconAtlas> m_Atlas;
};

}  // namespace GameView
