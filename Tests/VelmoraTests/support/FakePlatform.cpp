#include "FakePlatform.h"

namespace velmora {

FakePlatform::FakePlatform()
{
    Workspace::setShared(&workspace);
    scheduler.installAsMainQueue();
}

FakePlatform::~FakePlatform()
{
    scheduler.uninstallAsMainQueue();
    Workspace::setShared(nullptr);
}

PlatformServices FakePlatform::services(Executor *chosenExecutor)
{
    return PlatformServices{
        .workspace = &workspace,
        .accessibility = &accessibility,
        .appLauncher = &appLauncher,
        .pasteboard = &pasteboard,
        .appChooser = &appChooser,
        .scheduler = &scheduler,
        .executor = chosenExecutor ? chosenExecutor : &executor,
    };
}

} // namespace velmora
