#pragma once

#include "AppRoute.h"

class QWidget;

namespace velmora {

class AppModel;

// Builds the screen of each route. The root view asks for a new screen when the route changes,
// except where a screen keeps its identity across routes (see keepsScreen).
class RootScreens {
public:
    virtual ~RootScreens() = default;

    // A guide belongs to one application (a new one gets fresh view state); the permission stage
    // stays the same view across permissions; the other screens are one view each.
    static bool keepsScreen(const AppRoute &shown, const AppRoute &next);

    virtual QWidget *build(const AppRoute &route) = 0;
    // The route changed but keepsScreen said to keep `screen`.
    virtual void reuse(QWidget *screen, const AppRoute &route) = 0;
};

// The application's screens.
class AppScreens final : public RootScreens {
public:
    explicit AppScreens(AppModel &model) : m_model(model) {}

    QWidget *build(const AppRoute &route) override;
    void reuse(QWidget *screen, const AppRoute &route) override;

private:
    AppModel &m_model;
};

} // namespace velmora
