#include <cstdlib>
#include <optional>

#include "platform/files/FileSystem.h"
#include "platform/files/PrefsFolder.h"
#include "platform/services/Prefs.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Sets an environment variable for the life of the object (none: unset), then puts it back.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied at once, because a later setenv or unsetenv may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~EnvironmentVariable() { set(old_); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    // An empty string is set as an empty variable, which differs from an unset one; the test needs
    // both.
    if (value) setenv(name_, value->c_str(), 1);
    else unsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

class PrefsFolderTest : public EngineTest {};

// Only an absolute XDG_DATA_HOME counts; an empty or relative one falls back to the home folder's
// data folder, never the root or the working folder.
TEST_F(PrefsFolderTest, TheEngineKeepsSettingsInTheDataFolderOfTheXdgRules) {
  const std::string home = (dir / "home").string(), data = (dir / "data").string();
  const std::string fallback = home + "/.local/share/Sizzle/Sizzle/settings.json";
  const struct {
    std::optional<std::string> xdgDataHome;
    std::string file;
  } cases[] = {
      {std::nullopt, fallback},
      {"", fallback},
      {"relative/data", fallback},
      {data, data + "/Sizzle/Sizzle/settings.json"},
  };
  engine.reset();
  const EnvironmentVariable homeVar("HOME", home);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
    // Declared before the Engine and therefore destroyed after it, so the variable holds for the
    // engine's whole life and is put back before the next case.
    const EnvironmentVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
    EngineOptions options;
    options.headless = true;
    Engine running(options);
    EXPECT_EQ(running.prefs().path(), c.file);
  }
}

// With HOME unset the settings go to the data folder of the account's home, said in a line, and
// never to the working folder.
TEST_F(PrefsFolderTest, WithoutHomeTheAccountsHomeFolderStandsIn) {
  const EnvironmentVariable homeVar("HOME", std::nullopt);
  const EnvironmentVariable xdg("XDG_DATA_HOME", std::nullopt);
  logLines.clear();
  const std::string file = PrefsFolder::settingsFile();
  ASSERT_FALSE(FileSystem::homeFolder().empty());
  EXPECT_EQ(file, FileSystem::homeFolder() + "/.local/share/Sizzle/Sizzle/settings.json");
  EXPECT_TRUE(loggedContaining(Log::Level::Warn, "HOME is not set"));
}

TEST_F(PrefsFolderTest, DataHomeFollowsTheXdgRules) {
  const struct {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/data", "/home/kid", "/data"},
      {nullptr, "/home/kid", "/home/kid/.local/share"},
      {"", "/home/kid", "/home/kid/.local/share"},
      {"data", "/home/kid", "/home/kid/.local/share"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {nullptr, "kid", ""},
  };
  // Without an absolute data path or an absolute home the result is empty, as for home "kid",
  // rather than a path relative to the working folder.
  for (const auto& c : cases)
    EXPECT_EQ(PrefsFolder::dataHome(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " | " << (c.home ? c.home : "(unset)");
}
