/*
 * Checks how the snapshot folder is picked, first through the pure choice function with made-up
 * inputs, then through a running engine whose options feed the same decision. The order is
 * Android's fixed folder, the option, the user's configured pictures folder, and last Pictures
 * under home.
 */
#include "platform/files/SnapshotFolder.h"
#include "support/EngineTest.h"

using namespace eng;

class SnapshotFolderTest : public EngineTest {};

TEST_F(SnapshotFolderTest, ChoosesAndroidThenTheOptionThenThePicturesFolder) {
  const std::string dirs =
      "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // The option gets a closing slash only if it lacks one and no BBQ subfolder. A commented-out
  // entry is ignored, and an entry that is just the home folder counts as not configured.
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
  };
  for (const auto& c : cases)
    EXPECT_EQ(SnapshotFolder::choose(c.android, c.option, c.home, c.userDirs), c.folder)
        << c.option << " | " << c.userDirs;
}

TEST_F(SnapshotFolderTest, TheRunningEngineUsesItsSnapshotsOption) {
  EngineOptions options;
  options.snapshotsDir = (dir / "shots").string();
  startEngine(options);
  EXPECT_EQ(SnapshotFolder::current(*engine), (dir / "shots").string() + "/");
  // The snapshots option stays set, so this shows that the platform outranks it.
  options.platformName = "Android";
  startEngine(options);
  EXPECT_EQ(SnapshotFolder::current(*engine), "/mnt/sdcard/BBQ/");
}
