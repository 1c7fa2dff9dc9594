/*
 * Pins the order in which the snapshot folder is chosen. A table feeds choose() plain values, then
 * two tests ask current() for the folder of a running engine with its own options. A chosen folder
 * ends in a slash, and an empty result means that no place was found.
 */
#include <cstdlib>

#include "platform/files/FileSystem.h"
#include "platform/files/SnapshotFolder.h"
#include "support/EngineTest.h"

using namespace eng;

class SnapshotFolderTest : public EngineTest {};

TEST_F(SnapshotFolderTest, ChoosesAndroidThenTheOptionThenThePicturesFolder) {
  // The pictures entry follows a comment and another folder's entry, so the right line has to be
  // picked. With home /home/kid, "$HOME/Bilder" becomes /home/kid/Bilder/BBQ/.
  const std::string dirs =
      "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const struct {
    bool android;
    std::string option, home, userDirs, folder;
  } cases[] = {
      {true, "/tmp/shots", "/home/kid", dirs, "/mnt/sdcard/BBQ/"},
      {false, "/tmp/shots", "/home/kid", dirs, "/tmp/shots/"},
      {false, "/tmp/shots/", "/home/kid", dirs, "/tmp/shots/"},
      {false, "", "/home/kid", dirs, "/home/kid/Bilder/BBQ/"},
      {false, "", "/home/kid", "XDG_PICTURES_DIR=\"/data/pics\"\n", "/data/pics/BBQ/"},
      {false, "", "/home/kid", "", "/home/kid/Pictures/BBQ/"},
      {false, "", "/home/kid", "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", "/home/kid/Pictures/BBQ/"},
      {false, "", "/home/kid", "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/kid/Pictures/BBQ/"},
      // Never the working folder: a relative pictures folder, or no home at all.
      {false, "", "/home/kid", "XDG_PICTURES_DIR=\"pics\"\n", "/home/kid/Pictures/BBQ/"},
      {false, "", "", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SnapshotFolder::choose(c.android, c.option, c.home, c.userDirs), c.folder)
        << c.option << " | " << c.userDirs;
}

// With HOME unset the snapshots go below the home folder of the user's account, said in a line.
TEST_F(SnapshotFolderTest, WithoutHomeTheAccountsHomeFolderStandsIn) {
  const char* old = std::getenv("HOME");
  // Copied because the pointer from getenv may not outlive the unsetenv below.
  const std::string kept = old ? old : "";
  unsetenv("HOME");
  EngineOptions options;  // no snapshots folder given
  options.headless = true;
  options.prefsPath = (dir / "settings.json").string();
  engine.reset();
  std::string folder;
  {
    // Lives in its own block so that it is gone before HOME is put back.
    Engine running(options);
    folder = SnapshotFolder::current(running);
  }
  // Asked while HOME is still unset, so the account's folder answers. HOME is restored before the
  // ASSERT, which would otherwise leave the test early with HOME missing for later tests.
  const std::string home = FileSystem::homeFolder();
  if (old) setenv("HOME", kept.c_str(), 1);
  ASSERT_FALSE(home.empty());
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(folder.rfind(home + "/", 0), 0u) << folder;
}

TEST_F(SnapshotFolderTest, TheRunningEngineUsesItsSnapshotsOption) {
  EngineOptions options;
  options.snapshotsDir = (dir / "shots").string();
  startEngine(options);
  EXPECT_EQ(SnapshotFolder::current(*engine), (dir / "shots").string() + "/");
  // The snapshots option stays set, so this shows the platform winning over it.
  options.platformName = "Android";
  startEngine(options);
  EXPECT_EQ(SnapshotFolder::current(*engine), "/mnt/sdcard/BBQ/");
}
