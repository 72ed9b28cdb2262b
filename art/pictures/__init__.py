"""The game's pictures, by area. A module draws one folder, or the folders of one screen."""
