#pragma once

#include "PlaceholderScreen.h"
#include "PrimaryActionProvider.h"

namespace velmora {

// One application's guide (placeholder until the real screen lands): its steps, and opening the
// current step's pane as the primary action.
class AppGuideView final : public PlaceholderScreen, public PrimaryActionProvider {
    Q_OBJECT

public:
    AppGuideView(AppModel &model, const QString &appURL, const QString &appPath, QWidget *parent = nullptr);

    const QString &appURL() const { return m_appURL; }
    const QString &appPath() const { return m_appPath; }
    bool performPrimaryAction() override;

protected:
    void fill() override;

private:
    const QString m_appURL;
    const QString m_appPath;
};

} // namespace velmora
