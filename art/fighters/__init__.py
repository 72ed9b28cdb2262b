"""The fighters: their wardrobe, skeleton and animations, and everything else that is made from the catalogue."""
