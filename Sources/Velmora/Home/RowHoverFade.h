#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

namespace velmora {

class AnimatedFlag;

// The hover look of painted list rows, eased in and out per row (keyed by app path): the row
// under the pointer fades in while the one it left fades out. Only rows in motion or hovered hold
// a flag, so a long list costs nothing at rest.
class RowHoverFade final : public QObject {
    Q_OBJECT
public:
    // Each step repaints `viewport`.
    explicit RowHoverFade(QWidget *viewport);

    // The row under the pointer; empty when none is.
    void setHovered(const QString &appPath);
    QString hovered() const { return m_hovered; }
    // 0 at rest, 1 fully hovered.
    qreal value(const QString &appPath) const;

private:
    QWidget *m_viewport;
    QString m_hovered;
    QHash<QString, AnimatedFlag *> m_flags;
};

} // namespace velmora
