#pragma once

#include "shell/scene/layers/GameLayer.h"

namespace GameView {

// Where to go: a layer, and in derived locations what to show inside it.
class GameLocation {
public:
    explicit GameLocation(GameLayer layer) : m_Layer(layer) {}
    virtual ~GameLocation() = default;

    GameLayer Layer() const { return m_Layer; }

private:
    GameLayer m_Layer;
};

}  // namespace GameView
