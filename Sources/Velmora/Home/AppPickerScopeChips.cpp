/*
 * Builds one chip per scope and paints the track and the pill beneath them. The shown scope
 * changes only in setCurrent, which marks the chips and starts the slide from wherever the pill is
 * now. A click merely restores the old marks and emits scopeChosen; the receiver moves the pill by
 * calling setCurrent. The animation supplies time from 0 to 1, which slideMotion turns into
 * progress.
 */
#include "AppPickerScopeChips.h"

#include "AppPickerScopeChip.h"
#include "Blend.h"
#include "Motion.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

namespace {
const Motion slideMotion = Motion::spring(Spring{0.26, 0.84, 0});

QRectF mix(const QRectF &from, const QRectF &to, qreal t)
{
    return QRectF(Blend::mix(from.left(), to.left(), t), Blend::mix(from.top(), to.top(), t),
                  Blend::mix(from.width(), to.width(), t), Blend::mix(from.height(), to.height(), t));
}
} // namespace

AppPickerScopeChips::AppPickerScopeChips(QWidget *parent) : QWidget(parent), m_slide(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);  // 2.5 points, on whole pixels
    row->setSpacing(2);
    for (AppPickerScope scope : AppPickerScope::allCases()) {
        auto *chip = new AppPickerScopeChip(scope, this);
        connect(chip, &QAbstractButton::clicked, this, [this, scope] {
            // A click toggles a checkable button; the chips show the screen's scope only.
            setCurrent(m_current);
            emit scopeChosen(scope);
        });
        row->addWidget(chip);
        m_chips.append(chip);
    }
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setDuration(int(slideMotion.seconds * 1000));
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &time) {
        // The target is read anew on each tick, so the pill still lands on its chip if the layout
        // changes during the slide.
        m_pill = mix(m_pillFrom, targetPill(), slideMotion.progress(time.toReal()));
        update();
    });
    // The scope is unchanged here, so no slide starts; this only marks the opening chip.
    setCurrent(m_current);
}

AppPickerScopeChip *AppPickerScopeChips::chip(AppPickerScope scope) const
{
    for (AppPickerScopeChip *chip : m_chips) {
        if (chip->scope() == scope)
            return chip;
    }
    return nullptr;
}

void AppPickerScopeChips::setLabels(const QList<QString> &labels)
{
    // Surplus labels are ignored, and chips beyond the end of the list keep their text.
    for (int i = 0; i < m_chips.size() && i < labels.size(); ++i)
        m_chips.at(i)->setLabel(labels.at(i));
    update();
}

void AppPickerScopeChips::setCurrent(AppPickerScope scope)
{
    const bool moved = scope != m_current;
    // Read before m_current changes; afterwards targetPill would already give the new chip and the
    // slide would start at its end.
    const QRectF from = shownPill();
    m_current = scope;
    for (AppPickerScopeChip *chip : m_chips)
        chip->setCurrent(chip->scope() == scope);
    if (moved && isVisible()) {
        m_pillFrom = from;
        m_pill = from;
        // start() does nothing on a running animation, so a change in mid-slide has to stop it
        // first.
        m_slide->stop();
        m_slide->start();
    }
    update();
}

QRectF AppPickerScopeChips::shownPill() const
{
    return m_slide->state() == QAbstractAnimation::Running ? m_pill : targetPill();
}

QRectF AppPickerScopeChips::targetPill() const
{
    const AppPickerScopeChip *current = chip(m_current);
    return current ? QRectF(current->geometry()) : QRectF();
}

void AppPickerScopeChips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    const qreal radius = ShapePainter::capsuleRadius(track);
    ShapePainter::fill(painter, track, radius, VT::black(0.24));
    ShapePainter::strokeInside(painter, track, radius, VT::white(0.065), 0.6);
    const QRectF pill = shownPill();
    if (!pill.isEmpty()) {
        const qreal pillRadius = ShapePainter::capsuleRadius(pill);
        ShapePainter::fill(painter, pill, pillRadius, VT::white(0.13));
        ShapePainter::strokeInside(painter, pill, pillRadius, VT::specularRim(false), 0.55);
    }
}

} // namespace velmora
