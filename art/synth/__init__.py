"""A small synthesiser: signals, instruments, a sequencer, and the step that turns a signal into a sound file."""
