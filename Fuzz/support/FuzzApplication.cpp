// What every fuzz target sets up once before its first input: the application object that the
// core's bundle search and file paths need, English texts, and the standard paths of the test
// mode, so that no run touches the user's own files.
#include "AppLanguage.h"
#include "L10n.h"

#include <QCoreApplication>
#include <QStandardPaths>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    velmora::L10n::setCurrentLanguage(velmora::AppLanguage::en);
    return 0;
}
