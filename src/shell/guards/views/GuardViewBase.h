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
    // The tag is looked up in the registry once, and again only when the tag or the registry change.
    bool IsTagAvailable() const {
        if (!m_Guard) {
            return false;
        }
        if (m_HandleOwner != m_Guard || m_HandleTag != m_Tag) {
            m_Handle = m_Guard->Handle(m_Tag);
            m_HandleOwner = m_Guard;
            m_HandleTag = m_Tag;
        }
        return m_Handle.IsAvailable();
    }

    std::shared_ptr<GameCore::Guard> m_Guard;

private:
    // Held, so that the handle stays valid.
    mutable std::shared_ptr<const GameCore::Guard> m_HandleOwner;
    mutable std::string m_HandleTag;
    mutable GameCore::GuardHandle m_Handle;
};

}  // namespace GameView
