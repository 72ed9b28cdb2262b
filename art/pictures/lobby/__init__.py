"""The lobby, its windows, and the screens for one player."""
