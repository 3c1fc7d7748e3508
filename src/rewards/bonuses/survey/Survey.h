/*
 * Keeps the run state of a survey together with its shared questions. Start clears the answers and
 * marks it running; Finish stops it and raises the count but leaves the answers for later readers.
 * Reset restores only the two state fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "rewards/bonuses/survey/Question.h"

namespace SurveySystem {

// The questions in order, whether the survey is running and how many times it was finished.
class Survey {
public:
    explicit Survey(std::vector<std::shared_ptr<Question>> questions) : m_Questions(std::move(questions)) {}

    std::int32_t AttemptsCount = 0;
    bool IsActive = false;

    // Running again, with every answer cleared.
    void Start() {
        IsActive = true;
        for (const auto& question : m_Questions) {
            question->Reset();
        }
    }
    // Returns null for an index outside the list, so a caller can step past the last question and
    // test the result.
    std::shared_ptr<Question> GetQuestion(int index) const {
        return index >= 0 && index < GetQuestionsCount() ? m_Questions[static_cast<std::size_t>(index)]
                                                         : nullptr;
    }
    std::shared_ptr<Question> GetQuestion(std::string_view identifier) const {
        for (const auto& question : m_Questions) {
            if (question->Identifier == identifier) {
                return question;
            }
        }
        return nullptr;
    }
    int GetQuestionsCount() const { return static_cast<int>(m_Questions.size()); }
    // Identifiers must be unique for this to work: with Gender then Age, only "Age" is final. An
    // empty survey has no final question.
    bool IsFinalQuestion(std::string_view identifier) const {
        return !m_Questions.empty() && m_Questions.back()->Identifier == identifier;
    }
    void Finish() {
        IsActive = false;
        ++AttemptsCount;
    }
    void Reset(bool isActive, std::int32_t attemptsCount) {
        IsActive = isActive;
        AttemptsCount = attemptsCount;
    }
    const std::vector<std::shared_ptr<Question>>& Questions() const { return m_Questions; }

private:
    std::vector<std::shared_ptr<Question>> m_Questions;
};

}  // namespace SurveySystem
