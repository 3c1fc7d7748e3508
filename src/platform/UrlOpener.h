#pragma once

#include <string>
#include <string_view>

namespace platform {

// Opens a web page, a store page or a mail draft in the program the desktop has for it.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed on; only http, https and mailto addresses are.
    virtual bool Open(std::string_view url) = 0;
};

// An address the game may hand to the desktop: http://, https:// or mailto:, with no control
// characters.
bool IsOpenableUrl(std::string_view url);

// Starts xdg-open with the address as its only argument, without a shell, detached from the
// game so it never waits for the browser.
class XdgUrlOpener final : public IUrlOpener {
public:
    static constexpr std::string_view DefaultProgram = "xdg-open";

    explicit XdgUrlOpener(std::string program = std::string(DefaultProgram));

    bool Open(std::string_view url) override;

private:
    std::string m_Program;
};

}  // namespace platform
