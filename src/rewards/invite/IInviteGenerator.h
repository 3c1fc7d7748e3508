#pragma once

#include <functional>
#include <string>

namespace InviteSystem {

// Makes the invitation link for a user id.
class IInviteGenerator {
public:
    using Completion = std::function<void(const std::string& url)>;
    virtual ~IInviteGenerator() = default;
    virtual void GenerateInvite(const std::string& userID, Completion completion) = 0;
};

// Answers at once with the text it was given, whatever the user id; the game gives none, so no
// invitation link is made.
class InviteGeneratorStub final : public IInviteGenerator {
public:
    explicit InviteGeneratorStub(std::string result = {}) : m_Result(std::move(result)) {}
    void GenerateInvite(const std::string&, Completion completion) override {
        if (completion) {
            completion(m_Result);
        }
    }

private:
    std::string m_Result;
};

}  // namespace InviteSystem
