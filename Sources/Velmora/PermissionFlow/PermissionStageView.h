#pragma once

#include "PlaceholderScreen.h"
#include "PrimaryActionProvider.h"

namespace velmora {

class BatchHeroDragCard;

// One permission's stage (placeholder until the real screen lands): the agents and their marks,
// a drag card of the agents still to be granted, and opening the permission's pane as the primary action. The same view serves every permission.
class PermissionStageView final : public PlaceholderScreen, public PrimaryActionProvider {
    Q_OBJECT

public:
    PermissionStageView(AppModel &model, const QString &permissionID, QWidget *parent = nullptr);

    void setPermissionID(const QString &permissionID);
    const QString &permissionID() const { return m_permissionID; }
    BatchHeroDragCard *dragCard() const { return m_card; }
    bool performPrimaryAction() override;

protected:
    void fill() override;

private:
    void updateCard();

    QString m_permissionID;
    BatchHeroDragCard *m_card;
};

} // namespace velmora
