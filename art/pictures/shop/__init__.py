"""The shops and what they sell."""
