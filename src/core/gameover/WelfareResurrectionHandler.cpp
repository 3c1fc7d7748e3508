/*
 * Tops up health and happiness together on resurrection, by an amount that depends on the source.
 */
#include "core/gameover/WelfareResurrectionHandler.h"

#include <memory>
#include <stdexcept>

#include "core/gameover/ResurrectionSource.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"

namespace GameCore {

WelfareResurrectionHandler::WelfareResurrectionHandler(std::shared_ptr<WelfareGroup> welfare,
                                                       double restoringValue)
    : m_Welfare(std::move(welfare)), m_RestoringValue(restoringValue) {
    if (!m_Welfare) {
        throw std::invalid_argument("WelfareResurrectionHandler: the welfare is required");
    }
}

void WelfareResurrectionHandler::OnResurrection(ResurrectionSource source) {
    // One empty value is enough to raise both: with health empty, happiness at 40 and a restoring
    // value of 30, a video adds 30 to each.
    if (!m_Welfare->Health()->IsEmpty() && !m_Welfare->Happiness()->IsEmpty()) {
        return;
    }
    const double value = source == ResurrectionSource::InApp ? Welfare::MaxValue : m_RestoringValue;
    m_Welfare->Health()->Add(value);
    m_Welfare->Happiness()->Add(value);
}

}  // namespace GameCore
