#pragma once

#include "ChromeButton.h"
#include "InstalledApp.h"

namespace velmora {

// One application of the roster popover: icon, name and a check mark while it is on the agent
// shelf. A click asks the popover to add or remove it; screen readers read it as a checked box.
class ManageRosterRow : public ChromeButton {
    Q_OBJECT
public:
    ManageRosterRow(const InstalledApp &app, bool included, QWidget *parent = nullptr);

    void setApp(const InstalledApp &app);
    void setIncluded(bool included);
    const InstalledApp &app() const { return m_app; }
    bool isIncluded() const { return isChecked(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    qreal outlineRadius() const override;
    void nextCheckState() override {}

private:
    InstalledApp m_app;
};

} // namespace velmora
