#pragma once
// Tells Qt where the program's own plugins are: the folder "plugins" beside
// the executable, and no other. Plugins are code, so the program looks for
// them only where it was itself put, never in a folder named at build time
// that may not exist where it runs (and that anyone could then create). Call
// it once the application exists. Without the folder the program shows the
// same faces (faceiconplugin.h).

void addProgramPluginFolder();
