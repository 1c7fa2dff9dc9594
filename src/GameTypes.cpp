// Anchors the game's object library so that it links even while a folder is still empty.
