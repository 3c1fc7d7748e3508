#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ProjectUtils {

// Shows the objects that belong to a state and hides the others. An object named by several
// targets is shown when any of them matches.
template <class TState, class TFlags = void>
class BaseStateBehaviour : public engine::Behaviour {
public:
    struct Target {
        TFlags m_State{};
        engine::GameObject* m_Target = nullptr;
    };

    std::vector<Target> m_Targets;

protected:
    // Bit n of a mask (n the state's value, modulo 32) belongs to state n; the top bit never
    // matches, since the test asks for a positive result.
    void UpdateState(TState state) {
        HideAll();
        const auto bit =
            static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<std::int64_t>(state) & 31));
        for (const Target& target : m_Targets) {
            if (target.m_Target != nullptr && (bit & static_cast<std::int32_t>(target.m_State)) > 0) {
                target.m_Target->SetActive(true);
            }
        }
    }

private:
    void HideAll() {
        for (const Target& target : m_Targets) {
            if (target.m_Target != nullptr) {
                target.m_Target->SetActive(false);
            }
        }
    }
};

template <class TState>
class BaseStateBehaviour<TState, void> : public engine::Behaviour {
public:
    struct Target {
        TState m_State{};
        engine::GameObject* m_Target = nullptr;
    };

    std::vector<Target> m_Targets;

protected:
    void UpdateState(const TState& state) {
        for (const Target& target : m_Targets) {
            if (target.m_Target != nullptr) {
                target.m_Target->SetActive(false);
            }
        }
        for (const Target& target : m_Targets) {
            if (target.m_Target != nullptr && target.m_State == state) {
                target.m_Target->SetActive(true);
            }
        }
    }
};

}  // namespace ProjectUtils
