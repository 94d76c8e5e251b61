#include "PermissionPickerView.h"

#include "AppModel.h"

namespace velmora {

PermissionPickerView::PermissionPickerView(AppModel &model, QWidget *parent)
    : PlaceholderScreen(model, true, parent)
{
}

void PermissionPickerView::fill()
{
    setTitle(m_model.t(QStringLiteral("menu.byPermission")));
    if (!m_model.config())
        return;
    for (const PermissionDefinition &definition : m_model.config()->permissions) {
        const QString title = QStringLiteral("%1  (%2)")
                                  .arg(definition.localizedTitle(m_model.language()))
                                  .arg(m_model.grantedCount(definition.id));
        addButton(title, [this, id = definition.id] { m_model.openPermissionStage(id); });
    }
}

} // namespace velmora
