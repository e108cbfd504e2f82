#include "program.h"

#include "ui/kleurunit.h"
#include "ui/mainunit.h"
#include "ui/woordenunit.h"

std::unique_ptr<TForm1> createWindows(const AppPaths &paths)
{
    auto form1 = std::make_unique<TForm1>(paths);
    auto *fmWoorden = new TfmWoorden(form1.get());
    auto *fmKleur = new TfmKleur(form1.get());
    form1->attachWindows(fmWoorden, fmKleur);
    return form1;
}
