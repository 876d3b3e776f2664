#pragma once

#include <string>
#include <vector>

namespace Game::Platform {

// Opens an address in the platform's browser or store application.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address is refused (not a web address) or could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

// Only web addresses are opened: "http://" or "https://" (any case) followed by a host, with
// no blanks or control characters, so an authored address can never start a local program
// or smuggle an option to the opener.
bool IsWebAddress(const std::string& url);

// The opener of a host that has no browser (the headless game, tests): it keeps the addresses
// it was asked to open, refusing what is not a web address as a real opener would.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        if (!IsWebAddress(url)) return false;
        Opened.push_back(url);
        return true;
    }
    std::vector<std::string> Opened;
};

// The desktop's opener: runs `xdg-open` with the address as its one argument, without a
// shell, and does not wait for it.
class XdgUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace Game::Platform
