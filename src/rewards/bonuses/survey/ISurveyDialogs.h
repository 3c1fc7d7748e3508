#pragma once

#include <functional>
#include <memory>

#include "rewards/bonuses/survey/Question.h"

namespace SurveySystem {

// The survey's two dialogs as the session drives them: the start dialog, whose confirmation calls
// back, and the question dialog, which calls back once its answer is chosen.
class ISurveyDialogs {
public:
    virtual ~ISurveyDialogs() = default;
    virtual void OpenStart(std::function<void()> onConfirmed) = 0;
    virtual void OpenQuestion(std::shared_ptr<Question> question, std::function<void()> onCompleted) = 0;
    virtual void Close() = 0;
};

}  // namespace SurveySystem
