#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "rewards/bonuses/rateus/Star.h"

namespace DialogPanel::RateUs {

struct StarInfo {
    std::string StarSprite;
    std::string EmptyStarSprite;
    engine::Rgba HighlightedStarColor{0xFF, 0xE0, 0x66, 0xFF};
};

// The row of stars: the pointer lights them up to itself, a tap selects them up to the tapped one
// and wakes the rate button.
class RateUsStars final : public engine::Behaviour {
public:
    static constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};

    engine::GameObject* GrayButton = nullptr;
    engine::GameObject* GreenButton = nullptr;
    StarInfo Info;
    std::vector<Star*> Stars;
    engine::GameObject* Animation = nullptr;

    // 1 + the last selected star; 0 before the first tap.
    int GetRate() const {
        int rate = 0;
        for (std::size_t i = 0; i < Stars.size(); ++i) {
            if (Stars[i]->IsSelected) {
                rate = static_cast<int>(i) + 1;
            }
        }
        return rate;
    }

    void OnStarClick(int index);
    void OnStarEnter(int index);
    void OnStarExit(int index);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Clicked = false;
};

}  // namespace DialogPanel::RateUs
