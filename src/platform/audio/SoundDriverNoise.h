#pragma once

namespace eng {

// The ALSA library writes its own lines to the terminal for every device it cannot find, which on a
// machine without a sound card is a screenful before the game's one warning. This hands the
// library a handler that drops them; it does nothing where the library is not present. Call it
// before the sound subsystem starts.
void quietSoundDriverMessages();

}  // namespace eng
