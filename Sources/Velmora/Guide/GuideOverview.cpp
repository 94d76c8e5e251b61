/*
 * Stacks two step sections and the extras menu in one scrolling column that is built once, with
 * separators between them. Each sync then decides from the checklist state which parts are visible
 * and refreshes them. The callbacks are handed straight on to the sections and the menu.
 */
#include "GuideOverview.h"

#include "BottomScrollFadeMask.h"
#include "ChecklistAddExtraMenu.h"
#include "FocusOrder.h"
#include "L10n.h"
#include "StepChecklistSection.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {

// A hairline between the overview's parts.
QWidget *separator(qreal opacity, const QMargins &margins)
{
    // The line sits in a holder that carries the margins, so hiding the holder removes the gap
    // together with the line.
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margins);
    auto *line = new QWidget;
    line->setFixedHeight(1);
    // A plain QWidget paints no background by itself; without this the palette's Window colour
    // would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, VT::white(opacity));
    line->setPalette(palette);
    layout->addWidget(line);
    return holder;
}

} // namespace

GuideOverview::GuideOverview(QWidget *parent)
    : DarkScrollArea(parent)
    , m_column(new QWidget)
    , m_drag(new StepChecklistSection)
    , m_sectionSeparator(separator(0.065, QMargins(10, 12, 10, 12)))
    , m_trigger(new StepChecklistSection)
    , m_extrasSeparator(separator(0.055, QMargins(10, 12, 10, 6)))
    , m_extras(new ChecklistAddExtraMenu)
{
    auto *holder = new QWidget;
    auto *centring = new QHBoxLayout(holder);
    centring->setContentsMargins(0, 0, 0, 0);
    // The column grows up to its maximum width and stays centred.
    centring->addStretch(1);
    // With 1000 against 1 on each side the column takes nearly all the width. Once it reaches its
    // maximum, 580 when not pinned, the two side stretches share the rest equally.
    centring->addWidget(m_column, 1000);
    centring->addStretch(1);
    auto *column = new QVBoxLayout(m_column);
    column->setSpacing(0);
    for (QWidget *part : {static_cast<QWidget *>(m_drag), m_sectionSeparator, static_cast<QWidget *>(m_trigger),
                          m_extrasSeparator, static_cast<QWidget *>(m_extras)})
        column->addWidget(part);
    column->addStretch(1);
    setContentWidget(holder);
    BottomScrollFadeMask::apply(viewport(), 16);
}

void GuideOverview::setOnSelectStep(std::function<void(int offset)> onSelectStep)
{
    // The drag section gets a copy because the callback is still needed for the trigger section,
    // which may take it by move.
    m_drag->setOnSelectStep(onSelectStep);
    m_trigger->setOnSelectStep(std::move(onSelectStep));
}

void GuideOverview::setOnAddExtra(std::function<void(const PermissionDefinition &)> onAddExtra)
{
    m_extras->setOnSelect(std::move(onAddExtra));
}

QList<QWidget *> GuideOverview::tabOrder() const
{
    return FocusOrder::tabStops(m_drag) + FocusOrder::tabStops(m_trigger) + QList<QWidget *>{m_extras};
}

bool GuideOverview::showsSectionSeparator() const
{
    // isHidden reads the separator's own flag, so the answer holds even while the overview itself
    // is not on screen; isVisible would be false then.
    return !m_sectionSeparator->isHidden();
}

void GuideOverview::sync(const ChecklistState &state, bool isPinned, AppLanguage language)
{
    m_column->setMaximumWidth(isPinned ? QWIDGETSIZE_MAX : 580);
    const int side = isPinned ? 8 : 20;
    m_column->layout()->setContentsMargins(side, 12, side, 20);

    const ChecklistSectionState *drag = nullptr;
    const ChecklistSectionState *trigger = nullptr;
    // Any key other than the drag one counts as the trigger section, and of two sections for the
    // same slot the later wins. The pointers refer into state.sections and must not be kept after
    // this call.
    for (const ChecklistSectionState &section : state.sections)
        (section.title.key == QLatin1String("guide.sectionDrag") ? drag : trigger) = &section;
    // A null pointer hides the section, and its widget is then left as it was last synced.
    m_drag->setVisible(drag);
    if (drag)
        m_drag->sync(*drag, language);
    m_trigger->setVisible(trigger);
    if (trigger)
        m_trigger->sync(*trigger, language);
    m_sectionSeparator->setVisible(drag && trigger);
    m_extrasSeparator->setVisible(!state.extras.isEmpty());
    m_extras->setVisible(!state.extras.isEmpty());
    m_extras->setExtras(state.extras, L10n::tr(QStringLiteral("guide.addExtraStep"), language), language);
}

} // namespace velmora
