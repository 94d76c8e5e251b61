#pragma once

#include "ChecklistState.h"

#include "DarkScrollArea.h"
#include "TabOrderScope.h"

#include <functional>

namespace velmora {

class ChecklistAddExtraMenu;
class StepChecklistSection;

// The all-steps overview that replaces the stage while open: the drag steps and the trigger steps
// in two sections, then the menu that adds an extra step.
class GuideOverview final : public DarkScrollArea, public TabOrderScope {
    Q_OBJECT
public:
    explicit GuideOverview(QWidget *parent = nullptr);

    void setOnSelectStep(std::function<void(int offset)> onSelectStep);
    void setOnAddExtra(std::function<void(const PermissionDefinition &)> onAddExtra);
    void sync(const ChecklistState &state, bool isPinned, AppLanguage language);

    StepChecklistSection *dragSection() const { return m_drag; }
    StepChecklistSection *triggerSection() const { return m_trigger; }
    ChecklistAddExtraMenu *extraMenu() const { return m_extras; }
    bool showsSectionSeparator() const;
    // The rows in the order shown, then the menu.
    QList<QWidget *> tabOrder() const override;

private:
    QWidget *m_column;
    StepChecklistSection *m_drag;
    QWidget *m_sectionSeparator;
    StepChecklistSection *m_trigger;
    QWidget *m_extrasSeparator;
    ChecklistAddExtraMenu *m_extras;
};

} // namespace velmora
