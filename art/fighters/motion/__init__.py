"""The skeleton's animations, written pose by pose at 30 frames a second."""
