/*
 * Lays out the scope pills, search field, select-all button and manage button in one row and
 * passes their signals on as its own. It holds no roster state: sync() pushes a full set of inputs
 * into the controls, and what the person does only goes out as signals, so the owner has to update
 * its state and call sync() again.
 */
#include "RosterControlBar.h"

#include "PlainText.h"
#include "RosterSearchField.h"
#include "ScopePillBar.h"
#include "SelectAllButton.h"
#include "StackLayout.h"
#include "TopChromeCapsuleButton.h"

#include <QHBoxLayout>

namespace velmora {

RosterControlBar::RosterControlBar(QWidget *parent)
    : QWidget(parent), m_pills(new ScopePillBar), m_search(new RosterSearchField(RosterSearchField::Style{11, 12, true})),
      m_selectAll(new SelectAllButton), m_manage(new TopChromeCapsuleButton(QStringLiteral("plus")))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QHBoxLayout *row = StackLayout::row(this, 8);
    row->addWidget(m_pills);
    // The field takes the room first, up to its widest; the spacer what is left.
    row->addStretch(0);
    row->addWidget(m_search, 1);
    row->addWidget(m_selectAll);
    row->addWidget(m_manage);
    // A click on the open popover's button only closes the popover.
    m_manage->setAttribute(Qt::WA_NoMouseReplay);

    connect(m_pills, &ScopePillBar::scopePressed, this, &RosterControlBar::scopePressed);
    connect(m_search, &RosterSearchField::textEdited, this, &RosterControlBar::searchEdited);
    connect(m_selectAll, &QAbstractButton::clicked, this, &RosterControlBar::selectAllPressed);
    connect(m_manage, &QAbstractButton::clicked, this, &RosterControlBar::managePressed);
}

void RosterControlBar::sync(const Inputs &inputs)
{
    m_pills->setTitles(inputs.agentsTitle, inputs.allAppsTitle);
    m_pills->setActive(inputs.scope);
    m_search->setText(inputs.searchText);
    m_search->setPlaceholder(inputs.searchPlaceholder);
    m_search->setClearHelp(inputs.clearSearchHelp);
    // The cap shrinks from 168 to 112 while pinned; room the field may not take goes to the spacer
    // before it.
    m_search->setMaximumWidth(inputs.pinned ? 112 : 168);
    // A hidden button takes no room in the row, so the search field can widen up to its cap.
    m_selectAll->setVisible(inputs.showsSelectAll);
    m_selectAll->setTitle(inputs.selectAllTitle);
    m_selectAll->setHasSelection(inputs.hasSelection);
    m_manage->setToolTip(PlainText::toolTip(inputs.manageHelp));
}

} // namespace velmora
