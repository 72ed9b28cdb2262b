"""Every sound effect and piece of music, synthesised."""
