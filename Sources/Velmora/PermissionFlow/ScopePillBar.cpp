#include "ScopePillBar.h"

#include "AnimatedFlag.h"
#include "Blend.h"
#include "ScopePill.h"
#include "ShapePainter.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>

namespace velmora {

ScopePillBar::ScopePillBar(QWidget *parent)
    : QWidget(parent), m_agents(new ScopePill(this)), m_allApps(new ScopePill(this)),
      m_onAllApps(new AnimatedFlag(this, Motion::spring(Spring{0.26, 0.84})))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);  // 2.5 points around the pills
    row->setSpacing(2);
    row->addWidget(m_agents);
    row->addWidget(m_allApps);
    m_agents->setActive(true);
    connect(m_agents, &QAbstractButton::clicked, this, [this] { emit scopePressed(PermissionRosterScope::agents); });
    connect(m_allApps, &QAbstractButton::clicked, this, [this] { emit scopePressed(PermissionRosterScope::allApps); });
}

ScopePill *ScopePillBar::pill(PermissionRosterScope scope) const
{
    return scope == PermissionRosterScope::agents ? m_agents : m_allApps;
}

void ScopePillBar::setTitles(const QString &agents, const QString &allApps)
{
    m_agents->setTitle(agents);
    m_allApps->setTitle(allApps);
}

void ScopePillBar::setActive(PermissionRosterScope scope)
{
    m_active = scope;
    m_agents->setActive(scope == PermissionRosterScope::agents);
    m_allApps->setActive(scope == PermissionRosterScope::allApps);
    m_onAllApps->set(scope == PermissionRosterScope::allApps);
}

void ScopePillBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF bar = rect();
    const qreal radius = ShapePainter::capsuleRadius(bar);
    ShapePainter::fill(painter, bar, radius, VT::black(0.24));
    ShapePainter::strokeInside(painter, bar, radius, VT::white(0.065), 0.6);

    const qreal t = m_onAllApps->value();
    const QRectF from = m_agents->geometry();
    const QRectF to = m_allApps->geometry();
    const QRectF highlight(Blend::mix(from.left(), to.left(), t), from.top(), Blend::mix(from.width(), to.width(), t),
                           from.height());
    const qreal pillRadius = ShapePainter::capsuleRadius(highlight);
    ShapePainter::fill(painter, highlight, pillRadius, VT::white(0.13));
    ShapePainter::strokeInside(painter, highlight, pillRadius, VT::specularRim(false), 0.55);
}

} // namespace velmora
