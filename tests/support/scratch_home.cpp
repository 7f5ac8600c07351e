// Test support: a scratch folder, with HOME and the XDG variables given back as they were afterwards.
#include "support/scratch_home.h"
#include "support/files.h"

#include <cstdlib>
#include <stdexcept>

namespace {
const char* const NAMES[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
}

ScratchHome::ScratchHome(const char* name)
{
    std::string pattern = std::string("/tmp/duskdigger-") + name + "-XXXXXX";
    if (!mkdtemp(&pattern[0]))
        throw std::runtime_error("no scratch folder");
    folder = pattern;
    for (int v = 0; v < VARIABLES; ++v) {
        const char* value = std::getenv(NAMES[v]);
        was_set[v] = value != nullptr;
        was[v] = value ? value : "";
    }
}

ScratchHome::~ScratchHome()
{
    for (int v = 0; v < VARIABLES; ++v) {
        if (was_set[v])
            setenv(NAMES[v], was[v].c_str(), 1);
        else
            unsetenv(NAMES[v]);
    }
    run_shell("rm -rf '" + folder + "'");
}
