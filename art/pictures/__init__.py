"""One module per picture folder of the game."""
