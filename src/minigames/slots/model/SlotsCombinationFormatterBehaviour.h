#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/SpinSymbols.h"

namespace SlotsIntegration {

// One row of the pay table: its format filled with the row's first symbol ("Symbol", counted from
// 1), how many symbols equal it ("Count") and what the row pays ("Mult").
class SlotsCombinationFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<SlotsCombinationFormatterBehaviour> {
public:
    class ICombinationsInfo {
    public:
        virtual ~ICombinationsInfo() = default;
        // The multiplier of the first combination that accepts the symbols, 0 for none.
        virtual std::uint32_t GetMultiplier(const SlotsView::SpinSymbols& symbols) const = 0;
    };

    using Inject = di::Deps<di::Optional<ICombinationsInfo>>;
    void Init(di::Optional<ICombinationsInfo> info) { m_Info = std::move(info); }

    std::string Format;
    SlotsView::SpinSymbols Symbols;
    engine::EventListeners<std::string>& OnTextChanged() { return m_OnTextChanged; }

    std::string GetText() const;

protected:
    void Start() override { m_OnTextChanged.Invoke(GetText()); }

private:
    engine::Event<std::string> m_OnTextChanged;
    std::shared_ptr<const ICombinationsInfo> m_Info;
};

}  // namespace SlotsIntegration
