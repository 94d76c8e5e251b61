#pragma once

#include <QWidget>

namespace velmora {

// The icon of the application at `path` (an app identity) fitted into `size` points, from the
// shared icon cache, with a drop shadow when `shadowRadius` > 0. An icon not yet cached is asked
// for when the view is first painted (as it comes into view) and drawn once it is ready; the view
// stays empty until then rather than decoding on the main thread.
class AppIconView : public QWidget {
    Q_OBJECT
public:
    AppIconView(const QString &path, qreal size, qreal shadowRadius, QWidget *parent = nullptr);

    void setPath(const QString &path);
    void setIconSize(qreal size);
    void setShadowRadius(qreal shadowRadius);

    QString path() const { return m_path; }
    qreal iconSize() const { return m_size; }
    qreal shadowRadius() const { return m_shadowRadius; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateShadow();
    // Asks the cache for the icon and repaints once it is there.
    void waitForIcon();

    QString m_path;
    qreal m_size;
    qreal m_shadowRadius;
    QMetaObject::Connection m_waiting;
};

} // namespace velmora
