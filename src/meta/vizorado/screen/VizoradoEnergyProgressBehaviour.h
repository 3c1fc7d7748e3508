#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "util/views/IUpdateComponent.h"

namespace VizoradoView {

// The energy bar: the share of taps left, set at once when the screen opens and slid to on taps.
class VizoradoEnergyProgressBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<VizoradoEnergyProgressBehaviour> {
public:
    // Shares of the bar per second while it slides.
    static constexpr float SlideSpeed = 2.0f;

    using Inject = di::Deps<di::Optional<Vizorado::VizoradoEnergy>>;
    void Init(di::Optional<Vizorado::VizoradoEnergy> energy) { m_Energy = std::move(energy); }

    engine::widgets::Image* Fill = nullptr;

    void UpdateView(bool animated) override;
    float GetTarget() const { return m_Target; }

protected:
    void OnEnable() override { UpdateView(false); }
    void Update(float deltaTime) override;

private:
    std::shared_ptr<const Vizorado::VizoradoEnergy> m_Energy;
    float m_Target = 0.0f;
};

}  // namespace VizoradoView
