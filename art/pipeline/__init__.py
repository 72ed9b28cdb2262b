"""Finds the assets that the art modules describe, renders them through a cache and installs them."""
