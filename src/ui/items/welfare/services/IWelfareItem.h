#pragma once

#include <memory>
#include <string>

#include "ui/items/baseviews/IItem.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "values/BigNumber.h"

namespace WelfareView {

// A welfare service as its cell shows and takes it; every answer is read live.
class IWelfareItem : public BaseItemsView::IItem {
public:
    // The title, in upper case.
    virtual std::string Title() const = 0;
    // The game days left before it can be taken again.
    virtual std::shared_ptr<TimerView::ITimer> Cooldown() const = 0;
    virtual ProjectUtils::BigNumber Cost() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual ItemsView::WelfareEffect GetEffect() const = 0;
    // Takes it without asking whether it is available.
    virtual void Activate() const = 0;
};

}  // namespace WelfareView
