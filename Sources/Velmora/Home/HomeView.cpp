#include "HomeView.h"

#include "AppModel.h"

namespace velmora {

HomeView::HomeView(AppModel &model, QWidget *parent)
    : PlaceholderScreen(model, false, parent)
{
}

void HomeView::fill()
{
    setTitle(QStringLiteral("Lumaret"));
    addButton(m_model.t(QStringLiteral("menu.byApp")), [this] { m_model.goToPickApp(); }, true);
    addButton(m_model.t(QStringLiteral("menu.byPermission")), [this] { m_model.goToPickPermission(); }, true);
}

} // namespace velmora
