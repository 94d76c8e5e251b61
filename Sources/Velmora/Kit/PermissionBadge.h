#pragma once

#include "PermissionDefinition.h"

#include <QWidget>
#include <optional>

namespace velmora {

// A permission's symbol on a small rounded tile; `glowing` is the raised look. Built from a
// definition, it also names the permission (its localised short title) as tooltip and
// accessible name, in the widget tree's language.
class PermissionBadge : public QWidget {
    Q_OBJECT
public:
    PermissionBadge(const QString &permissionID, const QString &fallbackSymbol, qreal size, bool glowing,
                    QWidget *parent = nullptr);
    // The fallback symbol is the definition's `symbolName()`.
    PermissionBadge(const PermissionDefinition &definition, qreal size, bool glowing, QWidget *parent = nullptr);

    void setPermission(const QString &permissionID, const QString &fallbackSymbol);
    void setDefinition(const PermissionDefinition &definition);
    void setBadgeSize(qreal size);
    void setGlowing(bool glowing);

    QString permissionID() const { return m_permissionID; }
    QString symbol() const;
    qreal badgeSize() const { return m_size; }
    bool isGlowing() const { return m_glowing; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateShadow();
    void updateTitle();
    void showSymbolOf(const QString &permissionID, const QString &fallbackSymbol);

    QString m_permissionID;
    QString m_fallbackSymbol;
    qreal m_size;
    bool m_glowing;
    std::optional<PermissionDefinition> m_definition;
};

} // namespace velmora
