/*
 * Keeps the service and reads its effect again at each UpdateView, so points that change over time
 * reach the text. SetItem stores the service and runs the same update, so both ways give the same
 * result.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "util/localization/Localization.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace WelfareView {

// The points a service gives now, through the format; it follows the character's age.
class WelfareItemEffectFormatterBehaviour final
    : public ProjectUtils::FormatterBehaviour<ItemsView::WelfareEffect>,
      public BaseItemsView::IItemComponent<IWelfareItem>,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<WelfareItemEffectFormatterBehaviour> {
public:
    // The text stays empty until both are there.
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    // Passes both on and keeps neither: unlike the price text, this one has no placeholder that
    // needs the localization.
    void Init(di::Optional<TextUtils::IFormatContext> formatContext,
              di::Optional<LocalizationUtils::Localization> localization) {
        FormatterBehaviour<>::Init(std::move(formatContext), std::move(localization));
    }

    void SetItem(std::shared_ptr<const IWelfareItem> item) override;
    // The animated flag makes no difference; the text is replaced at once.
    void UpdateView(bool animated) override;

protected:
    // Takes the whole effect because that is the base's value type, though only its Value is
    // written.
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                       const ItemsView::WelfareEffect& effect) const override;

private:
    // Kept so that UpdateView can ask again; null when the cell has no service.
    std::shared_ptr<const IWelfareItem> m_Item;
};

}  // namespace WelfareView
