#pragma once

#include "ChromeButton.h"
#include "PermissionDefinition.h"

#include <functional>

class QMenu;

namespace velmora {

// The last line of the overview: "Add a step", a menu of the permissions that are not yet steps of
// this guide. Their titles may come from the person's preset copy, so they show as plain text.
class ChecklistAddExtraMenu final : public ChromeButton {
    Q_OBJECT
public:
    explicit ChecklistAddExtraMenu(QWidget *parent = nullptr);

    void setOnSelect(std::function<void(const PermissionDefinition &)> onSelect) { m_onSelect = std::move(onSelect); }
    void setExtras(const QList<PermissionDefinition> &extras, const QString &title, AppLanguage language);

    QMenu *menu() const { return m_menu; }
    const QList<PermissionDefinition> &extras() const { return m_extras; }

    QSize sizeHint() const override;

protected:
    qreal outlineRadius() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<PermissionDefinition> m_extras;
    AppLanguage m_language = AppLanguage::en;
    QMenu *m_menu;
    std::function<void(const PermissionDefinition &)> m_onSelect;
};

} // namespace velmora
