#pragma once

#include "shell/navigation/StoreSection.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"

namespace GameView {

// The store opened at one of its sections.
class StoreGameLocation final : public GameLocation {
public:
    explicit StoreGameLocation(StoreSection section) : GameLocation(GameLayer::Store), m_Section(section) {}
    StoreSection Section() const { return m_Section; }

private:
    StoreSection m_Section;
};

}  // namespace GameView
