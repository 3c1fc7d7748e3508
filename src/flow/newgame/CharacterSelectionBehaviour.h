#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "flow/newgame/SelectionAnimation.h"

namespace NewGame {

// The character buttons: one variant per model, the chosen one shown selected.
class CharacterSelectionBehaviour final : public engine::Behaviour {
public:
    static constexpr int NotFound = -1;

    struct Variant {
        std::string Model;
        SelectionAnimation* Animation = nullptr;
    };

    std::vector<Variant> m_Variants;
    // A hint shown until the first choice.
    engine::GameObject* m_SelectHands = nullptr;

    // A model no variant has clears the choice.
    void Select(const std::string& model);
    std::optional<std::string> GetSelectedCharacterModel() const;

protected:
    void Start() override;

private:
    std::optional<int> m_SelectedVariantIndex;
};

}  // namespace NewGame
