/*
 * Keeps the injected bequest and dispatcher, and asks the bequest anew on each request; without
 * one the answer is a default BigNumber.
 */
#include "ui/balances/BequestProviderBehaviour.h"

#include <utility>

namespace GameView {

void BequestProviderBehaviour::Init(di::Optional<IBequest> bequest,
                                    std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_Bequest = std::move(bequest);
    m_Dispatcher = std::move(dispatcher);
}

ProjectUtils::BigNumber BequestProviderBehaviour::GetValue() {
    return m_Bequest ? m_Bequest->Value() : ProjectUtils::BigNumber();
}

}  // namespace GameView
