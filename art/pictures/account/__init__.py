"""The title screen, the sign-up and the settings."""
