#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/animator/AnimatorController.h"
#include "engine/animator/AnimatorStateInfo.h"

namespace engine {

// A state machine on an object: layers that each play one state of the controller, and bool
// parameters for the screens that read them. Time follows the engine's scaled frame time.
class Animator : public Behaviour {
public:
    static constexpr int AnyLayer = -1;

    // The hash states are known by: 32-bit FNV-1a of the name.
    static std::int32_t StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return m_Controller; }

    // Starts the state on the layer at normalizedTime (0 = its beginning). An unknown state
    // plays nothing and leaves the layer as it was, with a log line.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(std::int32_t stateHash, int layer = 0, float normalizedTime = 0.0f);

    int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }
    void SetLayerCount(int count);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // How fast every layer's clip runs: 1 is its own pace.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);

    // Raised when a state starts: the layer and the state's name.
    Event<int, const std::string&> StateStarted;

protected:
    void Update(float deltaTime) override;

private:
    struct Layer {
        const AnimatorState* State = nullptr;
        float Time = 0.0f;  // seconds since the start of the clip
    };

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<Layer> m_Layers = std::vector<Layer>(1);
    std::map<std::string, bool, std::less<>> m_Bools;
    float m_Speed = 1.0f;
};

}  // namespace engine
