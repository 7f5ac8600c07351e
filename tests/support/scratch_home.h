// Test support: a scratch folder, with HOME and the XDG variables given back as they were afterwards.
#pragma once

#include <string>

class ScratchHome {
public:
    // Makes /tmp/duskdigger-NAME-XXXXXX and notes the variables.
    explicit ScratchHome(const char* name);
    // Puts the variables back and removes the folder with all in it.
    ~ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::string& path() const { return folder; }

private:
    static constexpr int VARIABLES = 3;
    std::string folder;
    bool was_set[VARIABLES] = {};
    std::string was[VARIABLES];
};
