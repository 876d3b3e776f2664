#include "platform/url_opener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "temp_folder.h"

namespace Game::Platform {
namespace {

// PATH and the working folder set for one test, put back after it.
class PathAndFolder {
public:
    PathAndFolder(const std::string& path, const std::string& folder) : _folder(std::filesystem::current_path()) {
        if (const char* old = std::getenv("PATH")) _path = old;
        setenv("PATH", path.c_str(), 1);
        std::filesystem::current_path(folder);
    }
    ~PathAndFolder() {
        if (_path) setenv("PATH", _path->c_str(), 1); else unsetenv("PATH");
        std::filesystem::current_path(_folder);
    }

private:
    std::optional<std::string> _path;
    std::filesystem::path _folder;
};

TEST(XdgUrlOpenerTest, AnOpenerInARelativePathFolderNeverRuns) {
    Testing::TempFolder folder;
    const std::filesystem::path planted = std::filesystem::path(folder.Path()) / "xdg-open";
    std::ofstream(planted) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(planted, std::filesystem::perms::owner_all);
    XdgUrlOpener opener;
    {
        // Relative entries, the working folder holding the planted program: not found.
        PathAndFolder scope(".::bin", folder.Path());
        EXPECT_FALSE(opener.Open("https://example.com/"));
    }
    {
        // The same program in an absolute folder of PATH is the opener.
        PathAndFolder scope(folder.Path(), folder.Path());
        EXPECT_TRUE(opener.Open("https://example.com/"));
    }
}

}  // namespace
}  // namespace Game::Platform
