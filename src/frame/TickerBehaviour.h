#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "frame/ITicker.h"

namespace ProjectUtils {

// Forwards every frame's time to the bound tickers, in binding order.
class TickerBehaviour final : public engine::Behaviour {
public:
    void SetTickers(std::vector<std::shared_ptr<ITicker>> tickers) { m_Tickers = std::move(tickers); }

protected:
    void Update(float deltaTime) override;

private:
    std::vector<std::shared_ptr<ITicker>> m_Tickers;
};

}  // namespace ProjectUtils
