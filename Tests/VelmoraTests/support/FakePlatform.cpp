/*
 * Installs the fake workspace and the manual clock process-wide, and removes both on destruction.
 */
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

} // namespace velmora
