#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "values/BigNumber.h"
#include "values/RangeDictionary.h"

namespace GameView {

// The coins icon by amount: the name of the greatest amount not above the asked one.
class CoinsRewardIconSpriteAtlas {
public:
    CoinsRewardIconSpriteAtlas(
        std::string path, std::string defaultSpriteName,
        const std::vector<std::pair<ProjectUtils::BigNumber, std::string>>& spriteNames);

    // The sprite path; the amount is above 0.
    std::string GetIconSprite(ProjectUtils::BigNumber amount) const;

    // "Icons/Premium": Coins1 from 0, Coins2 from 10,000, ..., Coins5 from 1,000,000.
    static std::shared_ptr<CoinsRewardIconSpriteAtlas> CreateDefault();

private:
    std::string m_Path;
    ProjectUtils::RangeDictionary<ProjectUtils::BigNumber, std::string> m_SpriteNames;
};

}  // namespace GameView
