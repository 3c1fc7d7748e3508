#pragma once

namespace SurveySystem {

// Told when the player has answered the last question.
class ISurveyHandler {
public:
    virtual ~ISurveyHandler() = default;
    virtual void OnCompleted() = 0;
};

}  // namespace SurveySystem
