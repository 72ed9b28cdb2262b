"""The board, the screens round a battle, and their effects."""
