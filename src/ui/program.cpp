#include "program.h"

#include "ui/mainunit.h"

std::unique_ptr<TForm1> createWindows(const AppPaths &paths)
{
    return std::make_unique<TForm1>(paths);
}
