"""Versus, leagues, contests and friends."""
