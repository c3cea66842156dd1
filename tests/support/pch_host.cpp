// Builds the precompiled header the test programs share; nothing of its own.
