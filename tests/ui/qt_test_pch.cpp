// The translation unit that builds the window tests' precompiled header; it has no code of its own.
