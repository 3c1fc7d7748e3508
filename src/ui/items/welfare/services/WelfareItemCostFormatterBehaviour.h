/*
 * Shows what a service costs. SetItem reads the price once and gives it to the base's UpdateText,
 * and Format decides how it is written. The service itself is not kept, so a price that changes
 * later needs another SetItem.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "values/BigNumber.h"

namespace WelfareView {

// The service's price, or the free placeholder's text for 0.
class WelfareItemCostFormatterBehaviour final
    : public ProjectUtils::FormatterBehaviour<ProjectUtils::BigNumber>,
      public BaseItemsView::IItemComponent<IWelfareItem>,
      public ProjectUtils::Injectable<WelfareItemCostFormatterBehaviour> {
public:
    // The text stays empty until both are there.
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    // Hides the base's Init but passes both arguments on to it, after keeping the localization for
    // the placeholder.
    void Init(di::Optional<TextUtils::IFormatContext> formatContext,
              di::Optional<LocalizationUtils::Localization> localization);

    // Used only for a price of 0.
    LocalizationUtils::LocalizedText m_FreePlaceholder;

    void SetItem(std::shared_ptr<const IWelfareItem> item) override {
        // An empty cell is treated as a price of 0, so the last service's price does not stay on
        // the label.
        UpdateText(item != nullptr ? item->Cost() : ProjectUtils::BigNumber::Zero);
    }

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                       const ProjectUtils::BigNumber& arg) const override;

private:
    // Null when no localization is bound, which Format checks before it uses the placeholder.
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace WelfareView
