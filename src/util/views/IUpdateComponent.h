#pragma once

#include "frame/IUpdateDispatcher.h"

namespace ProjectUtils {

// A screen component refreshed by an updater on its object instead of observing on its own.
class IUpdateComponent {
public:
    virtual ~IUpdateComponent() = default;
    virtual void UpdateView(bool animated) = 0;
    // Whether posts of the scope refresh this component (see IUpdateDispatcher::IObserver).
    virtual bool Follows(UpdateScope /*scope*/) const { return true; }
};

}  // namespace ProjectUtils
