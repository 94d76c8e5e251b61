#pragma once

#include "AppGuideStep.h"
#include "PlaceholderScreen.h"
#include "PrimaryActionProvider.h"

#include <optional>

namespace velmora {

class HeroAppDragCard;

// One application's guide (placeholder until the real screen lands): its steps, the drag card of
// the current step, and opening the current step's pane as the primary action.
class AppGuideView final : public PlaceholderScreen, public PrimaryActionProvider {
    Q_OBJECT

public:
    AppGuideView(AppModel &model, const QString &appURL, const QString &appPath, QWidget *parent = nullptr);

    const QString &appURL() const { return m_appURL; }
    const QString &appPath() const { return m_appPath; }
    HeroAppDragCard *dragCard() const { return m_card; }
    bool performPrimaryAction() override;

protected:
    void fill() override;

private:
    // None on the completion screen or when the app has no steps.
    std::optional<AppGuideStep> currentStep() const;
    QString appName() const;
    void updateCard();

    const QString m_appURL;
    const QString m_appPath;
    HeroAppDragCard *m_card;
    QString m_cardPermissionID;  // the step the card stands for
};

} // namespace velmora
