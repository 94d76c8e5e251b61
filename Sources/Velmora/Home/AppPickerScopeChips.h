#pragma once

#include "AppPickerScope.h"

#include <QList>
#include <QRectF>
#include <QWidget>

class QVariantAnimation;

namespace velmora {

class AppPickerScopeChip;

// The app picker's scope switch: a recessed capsule holding one chip per scope (agents, recent,
// all), with a light pill under the current one that slides when the scope changes.
class AppPickerScopeChips final : public QWidget {
    Q_OBJECT
public:
    explicit AppPickerScopeChips(QWidget *parent = nullptr);

    void setLabels(const QList<QString> &labels);  // in scope order
    void setCurrent(AppPickerScope scope);
    AppPickerScope current() const { return m_current; }
    AppPickerScopeChip *chip(AppPickerScope scope) const;

signals:
    void scopeChosen(AppPickerScope scope);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF targetPill() const;
    QRectF shownPill() const;

    QList<AppPickerScopeChip *> m_chips;
    AppPickerScope m_current = AppPickerScope::agents;
    QRectF m_pill;
    QRectF m_pillFrom;
    QVariantAnimation *m_slide;
};

} // namespace velmora
