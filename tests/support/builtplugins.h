#pragma once
// Lets a test or benchmark use the program's plugins as built: they sit
// beside kx-travix, which is where the program looks, not beside the test.

void useBuiltPlugins();
