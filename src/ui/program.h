#pragma once

#include <memory>

struct AppPaths;
class TForm1;

// Creates the program's three windows in their order: the main window, the word window and the
// colour picker. The main window owns the other two.
std::unique_ptr<TForm1> createWindows(const AppPaths &paths);
