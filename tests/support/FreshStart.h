#pragma once

/// Puts every singleton, cache and hook of the game and the engine back as a new process has them. A test binary
/// runs it before each test, so that no test meets what one before it left.
void freshStart();
