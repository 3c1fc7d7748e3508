/*
 * Turns a question and its answers into the strings a dialog shows, mostly by looking up
 * localization keys put together from fixed parts and the question's own data. Each lookup goes
 * through Translate, so a key without a translation shows as the key itself, not as blank.
 */
#include "rewards/bonuses/survey/SurveyQuestionFormatter.h"

#include "util/text/CompositeFormat.h"

namespace SurveySystem {

std::string SurveyQuestionFormatter::Translate(std::string_view key) const {
    return m_Localization->Translate(key).value_or(std::string(key));
}

std::string SurveyQuestionFormatter::GetTitle(const Question& question) const {
    // Identifier "Gender" gives the key "GUI/SurveyGender", so a question's identifier is also
    // part of its translation key.
    return Translate(std::string(TitlePrefix) + question.Identifier);
}

std::string SurveyQuestionFormatter::GetDetails(const Question&) const {
    return Translate(DetailsKey);
}

std::string SurveyQuestionFormatter::GetActivationText(const Question& question) const {
    // Without a survey, the button reads as on a question that is not the last.
    return Translate(m_Survey && m_Survey->IsFinalQuestion(question.Identifier) ? SendKey : NextKey);
}

std::string SurveyQuestionFormatter::GetVariant(const Question& question, int index) const {
    const std::optional<Variant> variant = question.GetVariant(index);
    if (!variant) {
        return {};
    }
    if (const auto* gender = std::get_if<Gender>(&*variant)) {
        return Translate("GUI/" + std::string(GenderName(*gender)));
    }
    if (const auto* age = std::get_if<AgeRange>(&*variant)) {
        const TextUtils::IFormatProvider* provider = &m_Localization->GetFormatProvider();
        // An open range shows its start only, as "66+"; a closed one shows both ends, as "18-24".
        return age->IsNotLimited()
                   ? TextUtils::CompositeFormat::Format(provider, "{0}+", {age->StartAge})
                   : TextUtils::CompositeFormat::Format(provider, "{0}-{1}", {age->StartAge, age->MaxAge});
    }
    return Translate(SkipKey);
}

}  // namespace SurveySystem
