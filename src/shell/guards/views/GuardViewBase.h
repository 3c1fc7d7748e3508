#pragma once

#include <memory>
#include <string>

#include "core/guards/Guard.h"
#include "engine/Behaviour.h"
#include "util/views/IUpdateComponent.h"

namespace GameView {

// The shared part of the views that re-read a guard on every update post.
class GuardViewBase : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    std::string m_Tag;

protected:
    bool IsTagAvailable() const { return m_Guard && m_Guard->IsAvailable(m_Tag); }

    std::shared_ptr<GameCore::Guard> m_Guard;
};

}  // namespace GameView
