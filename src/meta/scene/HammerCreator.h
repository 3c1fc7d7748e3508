#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "meta/activators/IHammerCreator.h"

namespace Meta::UI {

// The hammers over the parts that can be built: a pool under one container, more made on demand.
// Positions are points from the container's top-left corner, y down.
class HammerCreator final : public Meta::RocketLogic::IHammerCreator {
public:
    static constexpr int MadeInAdvance = 3;
    using Factory = std::function<engine::widgets::Button*(engine::GameObject& container)>;

    HammerCreator(engine::GameObject& container, Factory factory);

    HammerId Create(engine::Vector2 position, std::function<void()> onClick) override;
    void Remove(HammerId hammer) override;

    // The hammer's button while it stands, else none.
    engine::widgets::Button* Find(HammerId hammer) const;
    std::vector<engine::widgets::Button*> ActiveHammers() const;

private:
    struct Hammer {
        engine::widgets::Button* Button = nullptr;
        int Listener = 0;
    };

    engine::GameObject* m_Container;
    Factory m_Factory;
    std::vector<engine::widgets::Button*> m_Pool;
    std::map<HammerId, Hammer> m_Active;
    HammerId m_NextId = 1;
};

}  // namespace Meta::UI
