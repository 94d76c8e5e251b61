#pragma once

#include "ChecklistState.h"
#include "KeyedWidgets.h"
#include "TabOrderScope.h"

#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace velmora {

class OneLineLabel;
class StepChecklistRow;

// One section of the overview: its title and done count, then one row per step, kept by
// permission id across syncs.
class StepChecklistSection final : public QWidget, public TabOrderScope {
    Q_OBJECT
public:
    explicit StepChecklistSection(QWidget *parent = nullptr);

    void setOnSelectStep(std::function<void(int offset)> onSelectStep) { m_onSelectStep = std::move(onSelectStep); }
    void sync(const ChecklistSectionState &section, AppLanguage language);

    QList<StepChecklistRow *> rows() const { return m_rowList; }
    QList<QWidget *> tabOrder() const override;
    OneLineLabel *countLabel() const { return m_count; }

private:
    OneLineLabel *m_title;
    OneLineLabel *m_count;
    QVBoxLayout *m_rowsLayout;
    KeyedWidgets<StepChecklistRow> m_rows;
    QList<StepChecklistRow *> m_rowList;
    std::function<void(int)> m_onSelectStep;
};

} // namespace velmora
