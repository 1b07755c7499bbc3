#pragma once
// Tells Qt where the program's own plugins are: the folder "plugins" beside
// the executable and the build's plugin folder. Call it once the application
// exists. A folder that is not there is passed over, and a program without
// its plugins shows the same faces (faceiconplugin.h).

void addPluginFolders();
