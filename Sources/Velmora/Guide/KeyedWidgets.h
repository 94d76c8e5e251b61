#pragma once

#include <QHash>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace velmora {

// The widgets of a list, one per key (a permission id): a key kept from the last sync keeps its
// widget, a new key gets one from `make`, a key that went away has its widget deleted later.
template <typename W>
class KeyedWidgets {
public:
    QList<W *> update(const QStringList &keys, const std::function<W *(const QString &key)> &make)
    {
        QHash<QString, QPointer<W>> kept;
        QList<W *> ordered;
        for (const QString &key : keys) {
            QPointer<W> widget = m_byKey.take(key);
            if (!widget)
                widget = make(key);
            kept.insert(key, widget);
            ordered.append(widget);
        }
        for (const QPointer<W> &gone : std::as_const(m_byKey)) {
            if (gone) {
                gone->hide();
                gone->deleteLater();
            }
        }
        m_byKey = std::move(kept);
        return ordered;
    }

    // Puts `widgets` into `layout` in their order, after `firstIndex` items that stay in front.
    static void place(QLayout *layout, const QList<W *> &widgets, int firstIndex = 0)
    {
        while (layout->count() > firstIndex)
            delete layout->takeAt(firstIndex);
        for (W *widget : widgets)
            layout->addWidget(widget);
    }

private:
    QHash<QString, QPointer<W>> m_byKey;
};

} // namespace velmora
