#pragma once

#include "PermissionRosterScope.h"

#include <QWidget>

namespace velmora {

class AnimatedFlag;
class ScopePill;

// The stage's two roster scopes as pills in one dark capsule; the active pill's highlight slides
// between them. A press on a pill, even the active one, reports its scope.
class ScopePillBar : public QWidget {
    Q_OBJECT
public:
    explicit ScopePillBar(QWidget *parent = nullptr);

    void setTitles(const QString &agents, const QString &allApps);
    void setActive(PermissionRosterScope scope);
    PermissionRosterScope active() const { return m_active; }
    ScopePill *pill(PermissionRosterScope scope) const;

signals:
    void scopePressed(PermissionRosterScope scope);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScopePill *m_agents;
    ScopePill *m_allApps;
    AnimatedFlag *m_onAllApps;  // where the highlight stands, 0 under the first pill, 1 under the second
    PermissionRosterScope m_active = PermissionRosterScope::agents;
};

} // namespace velmora
