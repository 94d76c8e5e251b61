#include "AppPickerView.h"

#include "AppModel.h"

namespace velmora {

AppPickerView::AppPickerView(AppModel &model, QWidget *parent)
    : PlaceholderScreen(model, true, parent)
{
}

void AppPickerView::fill()
{
    setTitle(m_model.t(QStringLiteral("menu.byApp")));
    for (const InstalledApp &app : m_model.apps()) {
        const QString marker = m_model.isOnShelf(app.url) ? QStringLiteral("★ ") : QString();
        addButton(marker + app.name, [this, path = app.url] { m_model.openAppGuide(path); });
    }
}

} // namespace velmora
