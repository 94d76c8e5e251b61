#pragma once

#include "AppChooser.h"

#include <QList>

namespace velmora {

// An open panel that gives the answers the test queued, one per showing; with none queued the
// user cancels. Records what each showing asked for.
class ScriptedAppChooser final : public AppChooser {
public:
    void enqueueAnswer(QStringList paths) { m_answers.append(std::move(paths)); }
    void enqueueCancel() { m_answers.append(QStringList()); }

    QStringList chooseApps(const AppChooserRequest &request) override
    {
        m_requests.append(request);
        return m_answers.isEmpty() ? QStringList() : m_answers.takeFirst();
    }

    const QList<AppChooserRequest> &requests() const { return m_requests; }

private:
    QList<QStringList> m_answers;
    QList<AppChooserRequest> m_requests;
};

} // namespace velmora
