// The command --best prints to run this program: its bare name only when a shell's PATH lookup of it comes back here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "session/program_file.h"
#include "support/replay_runner.h"
#include "support/files.h"

namespace {

// PATH built of folders under a scratch root, each made as the case says:
// empty, a link to this program, a launcher beside a link in
// lib/games/duskdigger, another program, or a folder named duskdigger.
TEST(ProgramFile, TheBareNameOnlyWhenThePathLeadsToThisProgram)
{
    const std::string root = make_temp_dir();
    const std::string self = program_file();
    ASSERT_FALSE(self.empty());
    const auto run = [&](const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; };
    run("cd '" + root + "' && mkdir empty linked other folder prefix prefix/games prefix/lib prefix/lib/games "
        "prefix/lib/games/duskdigger folder/duskdigger");
    run("ln -s '" + self + "' '" + root + "/linked/duskdigger'");
    run("ln -s '" + self + "' '" + root + "/prefix/lib/games/duskdigger/duskdigger'");
    run("printf '#!/bin/sh\\n' > '" + root + "/prefix/games/duskdigger' && chmod +x '" + root + "/prefix/games/duskdigger'");
    run("cp /bin/true '" + root + "/other/duskdigger'");
    const struct {
        const char* path;  // folders under the root
        bool bare;
    } cases[] = {
        {"empty", false},
        {"empty:linked", true},
        {"prefix/games", true},
        {"other:linked", false},
        {"folder:linked", true},
    };
    const char* was = std::getenv("PATH");
    const std::string kept_path = was ? was : "";
    for (const auto& c : cases) {
        std::string path;
        for (std::string folders = c.path; !folders.empty();) {
            const size_t colon = folders.find(':');
            path += (path.empty() ? "" : ":") + root + "/" + folders.substr(0, colon);
            folders = colon == std::string::npos ? "" : folders.substr(colon + 1);
        }
        setenv("PATH", path.c_str(), 1);
        EXPECT_EQ(command_for_program(), c.bare ? "duskdigger" : self) << c.path;
    }
    setenv("PATH", kept_path.c_str(), 1);
    run_shell("rm -rf '" + root + "'");
}

}  // namespace
