#pragma once

#include <QWidget>

namespace velmora {

// A permission's symbol on a small rounded tile; `glowing` is the raised look.
class PermissionBadge : public QWidget {
    Q_OBJECT
public:
    PermissionBadge(const QString &permissionID, const QString &fallbackSymbol, qreal size, bool glowing,
                    QWidget *parent = nullptr);

    void setPermission(const QString &permissionID, const QString &fallbackSymbol);
    void setBadgeSize(qreal size);
    void setGlowing(bool glowing);

    QString permissionID() const { return m_permissionID; }
    QString symbol() const;
    qreal badgeSize() const { return m_size; }
    bool isGlowing() const { return m_glowing; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateShadow();

    QString m_permissionID;
    QString m_fallbackSymbol;
    qreal m_size;
    bool m_glowing;
};

} // namespace velmora
