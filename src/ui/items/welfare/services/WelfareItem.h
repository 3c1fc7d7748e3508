#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ui/items/model/Item.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "values/BigNumber.h"

namespace ItemsView {

// A health or happiness service as a cell shows it; the welfare services give the real ones.
class WelfareItem : public Item {
public:
    WelfareItem(std::string name, std::string category) : Item(std::move(name), std::move(category)) {}

    virtual std::shared_ptr<TimerView::ITimer> Cooldown() const { return nullptr; }
    virtual ProjectUtils::BigNumber Cost() const { return ProjectUtils::BigNumber::Zero; }
    virtual WelfareEffect GetEffect() const { return {Category(), 0.0}; }
};

}  // namespace ItemsView
