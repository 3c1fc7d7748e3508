#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoValues.h"

namespace VizoradoView {

// The refill's bar: empty when the countdown starts, full when it ends.
class CooldownProgressBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<CooldownProgressBehaviour> {
public:
    // A change this share of the bar's length takes a second when animated.
    static constexpr float AnimatedSpeed = 1.0f;

    using Inject = di::Deps<di::Optional<Vizorado::VizoradoValues>>;
    void Init(di::Optional<Vizorado::VizoradoValues> values) { m_Values = std::move(values); }

    engine::widgets::Image* Fill = nullptr;

    void UpdateValues(platform::TimeSpan remaining, bool animate);
    float GetTarget() const { return m_Target; }

protected:
    void Update(float deltaTime) override;

private:
    std::shared_ptr<const Vizorado::VizoradoValues> m_Values;
    float m_Target = 0.0f;
};

}  // namespace VizoradoView
