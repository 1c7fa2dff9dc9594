#pragma once
#include <string>

namespace eng {

class Engine;

// The folder that snapshots are saved to, always ending in "/":
// "/mnt/sdcard/BBQ/" on Android; elsewhere the `--snapshots` folder when one is given, else the
// user's pictures folder plus "BBQ/" (XDG_PICTURES_DIR of ~/.config/user-dirs.dirs when it is an
// absolute path, else ~/Pictures). Never the working folder: with no home folder, SDL's pref path
// plus "BBQ/", said in a line.
class SnapshotFolder {
 public:
  // For this engine: its platform and its options' snapshots folder.
  static std::string current(Engine& engine);
  // The rule above, with the facts passed in: `home` is the user's home folder ("" when unknown:
  // then "" unless Android or the option decide), `userDirs` the text of the user-dirs file ("" for none).
  static std::string choose(bool android, const std::string& snapshotsDir, const std::string& home,
                            const std::string& userDirs);
  // The pictures folder named by XDG_PICTURES_DIR in a user-dirs text ("$HOME" replaced by
  // `home`); empty when the text names none.
  static std::string picturesFromUserDirs(const std::string& userDirs, const std::string& home);
};

}  // namespace eng
