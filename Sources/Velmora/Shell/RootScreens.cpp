/*
 * Turns a route into a new, unparented screen widget and decides when a route change may keep the
 * one on show. The caller asks keepsScreen first, then calls either reuse or build.
 */
#include "RootScreens.h"

#include "AppGuideView.h"
#include "AppPath.h"
#include "AppPickerView.h"
#include "HomeView.h"
#include "PermissionPickerView.h"
#include "PermissionStageView.h"

namespace velmora {

bool RootScreens::keepsScreen(const AppRoute &shown, const AppRoute &next)
{
    if (shown.kind() != next.kind())
        return false;
    // Both paths are standardized first, so two spellings that standardize alike keep the guide
    // and its view state.
    if (shown.kind() == AppRoute::Kind::appGuide)
        return standardizedPath(shown.appPath()) == standardizedPath(next.appPath());
    return true;
}

QWidget *AppScreens::build(const AppRoute &route)
{
    switch (route.kind()) {
    case AppRoute::Kind::home:
        return new HomeView(m_model);
    case AppRoute::Kind::pickApp:
        return new AppPickerView(m_model);
    case AppRoute::Kind::appGuide:
        return new AppGuideView(m_model, route.appPath(), standardizedPath(route.appPath()));
    case AppRoute::Kind::pickPermission:
        return new PermissionPickerView(m_model);
    case AppRoute::Kind::permissionStage:
        return new PermissionStageView(m_model, route.permissionID());
    }
    // Fallback for a kind with no case above, so the caller still gets a widget.
    return new HomeView(m_model);
}

void AppScreens::reuse(QWidget *screen, const AppRoute &route)
{
    // The stage is kept across permissions, so it must be told the new one; other kept screens
    // need nothing here.
    if (route.kind() == AppRoute::Kind::permissionStage) {
        if (auto *stage = qobject_cast<PermissionStageView *>(screen))
            stage->setPermissionID(route.permissionID());
    }
}

} // namespace velmora
