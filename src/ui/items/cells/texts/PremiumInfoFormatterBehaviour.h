#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The details line of a cell, which premium transport and accommodation replace with a
// comparison to the plain item they resemble.
class PremiumInfoFormatterBehaviour final : public engine::Behaviour,
                                            public IItemComponent,
                                            public ProjectUtils::Injectable<PremiumInfoFormatterBehaviour> {
public:
    class IFormatter {
    public:
        virtual ~IFormatter() = default;
        virtual std::string Format(const Item& item) const = 0;
    };

    using Inject = di::Deps<di::Optional<IFormatter>>;
    void Init(di::Optional<IFormatter> formatter) { m_Formatter = std::move(formatter); }

    engine::Event<std::string> m_OnValueChanged;

    void SetItem(ItemPtr item) override;

private:
    std::shared_ptr<const IFormatter> m_Formatter;
};

}  // namespace ItemsView
