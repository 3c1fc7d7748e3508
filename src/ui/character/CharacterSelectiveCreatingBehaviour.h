/*
 * Declares the switch between two character creators; the template wires the creators, the
 * container supplies the optional bundle info.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/character/CharacterCreatingBehaviour.h"
#include "ui/character/ICharacterViewInfo.h"
#include "ui/character/portrait/Portrait.h"

namespace CharacterView {

// The animated character while the art bundle is loaded, the static one otherwise.
class CharacterSelectiveCreatingBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CharacterSelectiveCreatingBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ICharacterViewInfo>>;
    // Null when nobody provides the info, which Set treats as no bundle.
    void Init(di::Optional<ICharacterViewInfo> info) { m_Info = std::move(info); }

    // Not owned: both creators are components of child objects of the same template.
    CharacterCreatingBehaviour* m_AnimatedCharacter = nullptr;
    CharacterCreatingBehaviour* m_StaticCharacter = nullptr;

    void Set(const Portrait& portrait);

private:
    std::shared_ptr<ICharacterViewInfo> m_Info;
};

}  // namespace CharacterView
