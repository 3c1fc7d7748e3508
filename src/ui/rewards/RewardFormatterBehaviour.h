/*
 * Turns the reward it is given into text through an optional formatter, leaving the base class to
 * pass that text to listeners.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "rewards/model/IReward.h"
#include "rewards/texts/RewardFormatter.h"
#include "ui/items/baseviews/ItemTextBehaviour.h"

namespace RewardSystem {

// A reward's text in the style its template sets, for any screen that lists rewards.
class RewardFormatterBehaviour final : public BaseItemsView::ItemTextBehaviour<IReward>,
                                       public ProjectUtils::Injectable<RewardFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RewardFormatter>>;
    void Init(di::Optional<RewardFormatter> formatter) { m_Formatter = std::move(formatter); }

    // Read each time the text is made; assigning it does not reprint by itself, so set it before
    // the item.
    std::string Style;

protected:
    std::string GetText(const IReward& item) const override {
        return m_Formatter ? m_Formatter->Print(item, Style) : std::string();
    }

private:
    std::shared_ptr<const RewardFormatter> m_Formatter;
};

}  // namespace RewardSystem
