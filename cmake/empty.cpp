// A target needs a source even when all that it offers is a precompiled header.
